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
    if (SceneObject::find(kGround)) return;
    provingBlock(kGround, Vector3(-142.5f, -0.5f, 10), Vector3(35, 1, 60),
                 engine::Color(0.42f, 0.38f, 0.33f, 1));
}

}  // namespace content
