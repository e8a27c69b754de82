// A menu control that sets how often the player's reflecting beam may bounce.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine
class playerShieldSystem;

class setLaserRefractions : public engine::Behaviour {
  public:
    Ref<SceneObject> objectToChange;
    Ref<engine::Text> textValue;
    std::string shieldAbilityName = "Shield";
    Ref<::playerShieldSystem> currentPlayerShieldSystem;

    // The slider's value cut to a whole number becomes the shield's refraction limit.
    void getSliderValue(engine::Slider* slider);
    void setCurrentPlayer(SceneObject* player);
};
