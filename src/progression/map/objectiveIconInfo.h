// Names the parts of an on-screen objective marker template: the icon shown over an object on
// screen, the edge arrow shown while it is off screen, and the distance text.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}  // namespace engine

class objectiveIconInfo : public engine::Behaviour {
  public:
    Ref<SceneObject> onScreenIcon;
    Ref<SceneObject> offScreenIcon;
    Ref<engine::Text> iconText;
};
