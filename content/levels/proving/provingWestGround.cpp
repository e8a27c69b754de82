#include "content/levels/proving/provingWestGround.h"

#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

void provingWestGround() {
    // The bank's station lays it under this name when it is built first.
    if (engine::SceneObject::find("Bank Ground")) return;
    provingBlock("Bank Ground", engine::Vector3(-70, -0.5f, 45), engine::Vector3(40, 1, 30),
                 engine::Color(0.45f, 0.43f, 0.4f, 1));
}

}  // namespace content
