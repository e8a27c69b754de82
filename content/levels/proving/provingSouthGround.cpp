/*
 * Lays one slab whose top is at y 0 (centre -0.5, height 1); an object already bearing its name
 * makes later calls return without a second one.
 */
#include "content/levels/proving/provingSouthGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "South Ground";
}  // namespace

void provingSouthGround() {
    if (engine::SceneObject::find(kGround)) return;
    provingBlock(kGround, engine::Vector3(0, -0.5f, -68), engine::Vector3(80, 1, 36),
                 engine::Color(0.44f, 0.43f, 0.4f, 1));
}

}  // namespace content
