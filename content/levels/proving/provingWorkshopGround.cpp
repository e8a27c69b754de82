/*
 * Lays the workshop ground's floor and queues the walks there and back. Both walks take the same
 * WorkshopWay points in opposite order, so a new route is set in those constants, while the spoken
 * lines here must be kept in step.
 */
#include "content/levels/proving/provingWorkshopGround.h"

#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

void provingWorkshopGround() {
    constexpr const char* kGround = "Workshop Ground";
    // The way there crosses the ability ground.
    provingAbilityGround();
    // Looked up by name, so a second station's call adds no second block.
    if (SceneObject::find(kGround)) return;
    // Centre and size: 35 wide about x -142.5 gives -160..-125, and 1 high about y -0.5 puts the
    // top at y 0.
    provingBlock(kGround, Vector3(-142.5f, -0.5f, 10), Vector3(35, 1, 60),
                 engine::Color(0.42f, 0.38f, 0.33f, 1));
}

void WorkshopGroundStation::walkToWorkshopGround() {
    walk(WorkshopWay::stripEnd, "walk to the strip's west end");
    walk(WorkshopWay::wayWest, "walk south-west off the strip");
    walk(WorkshopWay::laneEast, "walk west to the spell ground's east side");
    walk(WorkshopWay::northEast, "walk north past the spell circle");
    walk(WorkshopWay::groundEdge, "walk west across the ability ground");
}

void WorkshopGroundStation::walkHomeFromWorkshopGround(const char* toEdge) {
    walk(WorkshopWay::groundEdge, toEdge);
    walk(WorkshopWay::northEast, "walk east across the ability ground");
    walk(WorkshopWay::laneEast, "walk south to the spell ground's east side");
    walk(WorkshopWay::wayWest, "walk east toward the strip");
    walkBackToStrip(WorkshopWay::stripEnd, "walk back onto the strip");
}

}  // namespace content
