#include "content/levels/proving/provingNorthGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "North Ground";
}  // namespace

void provingNorthGround() {
    if (engine::SceneObject::find(kGround)) return;
    // Its top is the level ground's, and it overlaps that ground by a metre so nothing rolling
    // north drops through a seam.
    provingBlock(kGround, engine::Vector3(0, -0.5f, 67), engine::Vector3(80, 1, 36),
                 engine::Color(0.44f, 0.46f, 0.42f, 1));
}

}  // namespace content
