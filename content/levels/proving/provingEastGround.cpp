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
    using engine::Vector3;
    // The ground round the dive pool's pit (x 122..132, z -39..-27, in its south-west corner):
    // the main piece east of it, a strip north of it, and narrow rims west and south.
    provingBlock(kGround, Vector3(166, -0.5f, 10), Vector3(68, 1, 100), stone);
    provingBlock("East Ground North Of The Pool", Vector3(126, -0.5f, 16.5f), Vector3(12, 1, 87),
                 stone);
    provingBlock("East Ground West Of The Pool", Vector3(121, -0.5f, -33), Vector3(2, 1, 12),
                 stone);
    provingBlock("East Ground South Of The Pool", Vector3(126, -0.5f, -39.5f), Vector3(12, 1, 1),
                 stone);
    // The walkway and the causeway lie a hair below the grounds they touch, so that a ground's
    // own surface is the one seen where they meet.
    provingBlock("East Walkway", engine::Vector3(kEastWalkwayX, -0.505f, 9.5f),
                 engine::Vector3(3, 1, 27), stone);
    provingBlock("East Causeway", engine::Vector3(85, -0.505f, kEastCausewayZ),
                 engine::Vector3(71, 1, 6), stone);
}

}  // namespace content
