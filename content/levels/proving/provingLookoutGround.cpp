/*
 * Lays one named slab, unless an object of that name is found.
 */
#include "content/levels/proving/provingLookoutGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "Lookout Ground";
}  // namespace

void provingLookoutGround() {
    if (engine::SceneObject::find(kGround)) return;
    // Centre y -0.5 and height 1 put the top at 0.
    provingBlock(kGround, engine::Vector3(65, -0.5f, 0), engine::Vector3(30, 1, 32),
                 engine::Color(0.42f, 0.45f, 0.4f, 1));
}

}  // namespace content
