/*
 * Lays a single block, its top at y 0 (centre -0.5, height 1), and looks it up by name first so
 * that repeated calls add nothing.
 */
#include "content/levels/proving/provingSpellGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

void provingSpellGround() {
    constexpr const char* kGround = "Spell Ground";
    if (engine::SceneObject::find(kGround)) return;
    provingBlock(kGround, engine::Vector3(-70, -0.5f, 2.5f), engine::Vector3(42, 1, 47),
                 engine::Color(0.4f, 0.38f, 0.42f, 1));
}

}  // namespace content
