/*
 * Lays the deep south ground with its lane and adds the leg between them to a station's walks. The
 * way out runs the far south walk to the lane's end first and then the last stretch; the way back
 * takes the same two legs in reverse.
 */
#include "content/levels/proving/deepSouthGround/provingDeepSouth.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "Deep South Ground";
}  // namespace

void provingDeepSouthGround() {
    provingFarSouthGround();
    // Each station's build may call this; finding the block by its name ends a later call here, so
    // slab and lane are not laid twice.
    if (engine::SceneObject::find(kGround)) return;
    provingBlock(kGround, engine::Vector3(0, -0.5f, -160), engine::Vector3(80, 1, 30),
                 engine::Color(0.42f, 0.4f, 0.37f, 1));
    // The lane from the far south ground's south edge, 4 m wide about x -9.
    provingBlock("Deep South Lane", engine::Vector3(kFarSouthLaneX, -0.5f, -127.5f),
                 engine::Vector3(4, 1, 35), engine::Color(0.38f, 0.38f, 0.36f, 1));
}

void DeepSouthStation::goTo(engine::Vector3 spot, const char* what) {
    FarSouthStation::goTo(engine::Vector3(kFarSouthLaneX, 0, kDeepSouthEdge),
                          "walk on south down the lane to the deep south ground");
    walk(spot, what);
}

void DeepSouthStation::backToTheStrip() {
    walk(engine::Vector3(kFarSouthLaneX, 0, kDeepSouthEdge), "walk back to the deep south lane");
    FarSouthStation::backToTheStrip();
}

}  // namespace content
