#include "content/levels/proving/provingEastGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "East Ground";
}  // namespace

void provingEastGround() {
    if (engine::SceneObject::find(kGround)) return;
    const engine::Color stone(0.4f, 0.42f, 0.38f, 1);
    provingBlock(kGround, engine::Vector3(160, -0.5f, 10), engine::Vector3(80, 1, 100), stone);
    // The walkway and the causeway lie a hair below the grounds they touch, so that a ground's
    // own surface is the one seen where they meet.
    provingBlock("East Walkway", engine::Vector3(kEastWalkwayX, -0.505f, 9.5f),
                 engine::Vector3(3, 1, 27), stone);
    provingBlock("East Causeway", engine::Vector3(85, -0.505f, kEastCausewayZ),
                 engine::Vector3(71, 1, 6), stone);
}

}  // namespace content
