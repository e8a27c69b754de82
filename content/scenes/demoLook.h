// A temporary third-person view of the demo: a camera that trails the player, a little above
// and behind it, looking at its chest. It only draws (it is not the main camera the game's
// screen-point queries use) and follows smoothly in late update. The camera rig replaces it.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Camera;
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

class DemoLook : public engine::Behaviour {
  public:
    // A "Player View" camera drawn over the whole screen after the level's own cameras.
    static DemoLook& follow(engine::SceneObject& player);

    engine::Ref<engine::Transform> target;
    float distance = 4.5f;
    float height = 2.2f;
    float lookHeight = 1.2f;
    // Fraction of the way to the wanted pose covered per 1/60 s.
    float smoothing = 0.15f;

    void start() override;
    void lateUpdate() override;

  private:
    void place(float blend);
};

}  // namespace content
