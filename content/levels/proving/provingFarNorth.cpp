#include "content/levels/proving/provingFarNorth.h"

#include "content/levels/proving/provingNorthGround.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "Far North Ground";
// The lane's line, east of the climbing wall and the hook yard.
constexpr float kLaneX = 42;
constexpr float kNorthEdgeZ = 47;
}  // namespace

void provingFarNorthGround() {
    provingNorthGround();
    if (engine::SceneObject::find(kGround)) return;
    // Both tops are the level ground's; each overlaps the ground it meets by a metre so that
    // nothing walking or rolling across drops through a seam.
    const engine::Color grey(0.45f, 0.45f, 0.43f, 1);
    provingBlock(kGround, engine::Vector3(7.5f, -0.5f, 104.5f), engine::Vector3(75, 1, 41), grey);
    provingBlock("Far North Lane", engine::Vector3(kLaneX, -0.5f, 65.5f), engine::Vector3(6, 1, 41),
                 grey);
}

void FarNorthStation::walkOut() {
    walk(NorthWay::strip, "walk east along the strip");
    walk(NorthWay::between, "walk north between the recharger and the lift");
    walk(NorthWay::southEast, "walk east south of the lab");
    walk(NorthWay::northEast, "walk north past the lab");
    walk(engine::Vector3(kLaneX, 0, kNorthEdgeZ), "walk east along the north ground's edge");
    walk(kFarNorthCorner, "walk north up the lane to the far north");
}

void FarNorthStation::walkBack() {
    walk(kFarNorthCorner, "walk to the far north's south-east corner");
    walk(engine::Vector3(kLaneX, 0, kNorthEdgeZ), "walk south down the lane");
    walk(NorthWay::northEast, "walk west along the north ground's edge");
    walk(NorthWay::southEast, "walk south past the lab");
    walk(NorthWay::between, "walk west south of the lab");
    walk(NorthWay::strip, "walk south to the strip");
    walkBackToStrip(kProvingStrip, "walk back along the strip");
}

}  // namespace content
