#include "content/levels/proving/eastYard/provingEastYard.h"

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingLookoutGround.h"
#include "engine/core/sceneObject.h"

namespace content {

using engine::Vector3;

namespace {

constexpr const char* kGround = "East Yard Ground";
const Vector3 kStripEast(15, 0, -2.5f);
// The lookout ground's west edge and the yard's west edge, on a line clear of the lookout's
// desk (z -3) and beacon (z 2) and of the photo spot's mark.
const Vector3 kLookoutWest(50, 0, 0.2f);
const Vector3 kYardWest(84, 0, 0.2f);
const Vector3 kStrip(14, 0, -2.5f);

}  // namespace

void provingEastYardGround() {
    // The way there crosses the lookout's ground.
    provingLookoutGround();
    if (engine::SceneObject::find(kGround)) return;
    provingBlock(kGround, Vector3(98, -0.5f, -7.5f), Vector3(36, 1, 37),
                 engine::Color(0.47f, 0.43f, 0.36f, 1));
}

void EastYardStation::walkToYard(Vector3 spot) {
    walk(kStripEast, "walk east along the strip");
    walk(kLookoutWest, "walk on to the lookout ground");
    walk(kYardWest, "walk east across it to the yard");
    walk(spot, "walk into the yard");
}

void EastYardStation::walkHome() {
    walk(kYardWest, "walk back to the yard's west edge");
    walk(kLookoutWest, "walk west across the lookout ground");
    walkBackToStrip(kStrip);
}

}  // namespace content
