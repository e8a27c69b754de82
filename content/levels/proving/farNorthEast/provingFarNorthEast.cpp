#include "content/levels/proving/farNorthEast/provingFarNorthEast.h"

#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "Far North East Ground";
// The lane's line north of the far north, and the walkway's line east of it.
constexpr float kLaneX = 42;
constexpr float kWalkwayZ = 133;
}  // namespace

void provingFarNorthEastGround() {
    provingFarNorthGround();
    if (engine::SceneObject::find(kGround)) return;
    // Tops at the level ground's height; each piece overlaps the one it meets by a metre so that
    // nothing walking across drops through a seam.
    const engine::Color grey(0.45f, 0.45f, 0.43f, 1);
    provingBlock(kGround, engine::Vector3(75, -0.5f, 150), engine::Vector3(50, 1, 40), grey);
    provingBlock("Far North Lane North", engine::Vector3(kLaneX, -0.5f, 130),
                 engine::Vector3(6, 1, 12), grey);
    provingBlock("Far North East Walkway", engine::Vector3(47.5f, -0.5f, kWalkwayZ),
                 engine::Vector3(7, 1, 6), grey);
}

void FarNorthEastStation::walkOutFarther() {
    walkOut();
    walk(engine::Vector3(kLaneX, 0, kWalkwayZ), "walk north up the lane past the far north");
    walk(kFarNorthEastCorner, "walk east along the walkway to the far north-east");
}

void FarNorthEastStation::walkBackFarther() {
    walk(kFarNorthEastCorner, "walk to the far north-east's south-west corner");
    walk(engine::Vector3(kLaneX, 0, kWalkwayZ), "walk west along the walkway");
    walkBack();
}

}  // namespace content
