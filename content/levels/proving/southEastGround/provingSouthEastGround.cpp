#include "content/levels/proving/southEastGround/provingSouthEastGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "South-East Ground";
}  // namespace

void provingSouthEastGround() {
    // The way there runs over the south ground.
    provingSouthGround();
    if (engine::SceneObject::find(kGround)) return;
    provingBlock(kGround, engine::Vector3(60, -0.5f, -68), engine::Vector3(40, 1, 36),
                 engine::Color(0.46f, 0.44f, 0.38f, 1));
}

}  // namespace content
