/*
 * Lays the far west ground and queues the pilot's walks to it and home, both by way of the
 * workshop ground and through the same two points in opposite order.
 */
#include "content/levels/proving/farWestGround/provingFarWestGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

void provingFarWestGround() {
    constexpr const char* kGround = "Far West Ground";
    // The way there crosses the workshop ground, which it meets at x -160.
    provingWorkshopGround();
    // Found by name, so later stations calling this add no second block.
    if (SceneObject::find(kGround)) return;
    // The top is at y -0.5 + 0.5 = 0, and the east edge at x -180 + 20 = -160.
    provingBlock(kGround, Vector3(-180, -0.5f, 0), Vector3(40, 1, 40),
                 engine::Color(0.4f, 0.4f, 0.36f, 1));
}

void FarWestStation::walkToFarWest() {
    walkToWorkshopGround();
    walk(FarWestWay::laneEast, "walk south-west on the workshop ground");
    walk(FarWestWay::groundEdge, "walk west to the far west ground");
}

void FarWestStation::walkHomeFromFarWest(const char* toEdge) {
    walk(FarWestWay::groundEdge, toEdge);
    walk(FarWestWay::laneEast, "walk east on the workshop ground");
    walkHomeFromWorkshopGround("walk north-east to the workshop ground's edge");
}

}  // namespace content
