/*
 * Lays the far south ground and queues the walks between it and the strip. Both walks use the same
 * corners in opposite order, so a changed corner must change in both.
 */
#include "content/levels/proving/provingFarSouth.h"

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

namespace content {

namespace {
constexpr const char* kGround = "Far South Ground";
}  // namespace

void provingFarSouthGround() {
    provingSouthGround();
    if (engine::SceneObject::find(kGround)) return;
    // Centred at z -98 and 24 deep, it spans z -110..-86, with its top at height 0.
    provingBlock(kGround, engine::Vector3(0, -0.5f, -98), engine::Vector3(80, 1, 24),
                 engine::Color(0.4f, 0.41f, 0.38f, 1));
}

// Each leg after the first changes only x or z until the lane's end; from there the last leg heads
// straight for the spot.
void FarSouthStation::goTo(engine::Vector3 spot, const char* what) {
    walk(engine::Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
    walk(engine::Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1),
         "walk south past the tower stations");
    walk(engine::Vector3(kFarSouthLaneX, 0, kSouthGroundEdge - 1), "walk east to the lane");
    walk(engine::Vector3(kFarSouthLaneX, 0, kFarSouthEdge), "walk south down the lane");
    walk(spot, what);
}

// Expects the player where the lane's end can be reached directly, since that is the first leg.
void FarSouthStation::backToTheStrip() {
    walk(engine::Vector3(kFarSouthLaneX, 0, kFarSouthEdge), "walk back to the lane");
    walk(engine::Vector3(kFarSouthLaneX, 0, kSouthGroundEdge - 1), "walk north up the lane");
    walk(engine::Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west along the edge");
    walk(engine::Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
    walkBackToStrip(kProvingStrip);
}

}  // namespace content
