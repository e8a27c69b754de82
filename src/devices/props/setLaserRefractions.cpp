// The shield ability belongs to the powers code; without it the slider only shows its value.
#include "src/devices/props/setLaserRefractions.h"

#include <cmath>
#include <string>

#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#if __has_include("src/powers/abilities/playerShieldSystem.h")
#include "src/character/playerComponentsManager.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerShieldSystem.h"
#define LASER_HAS_SHIELD 1
#else
#define LASER_HAS_SHIELD 0
#endif

void setLaserRefractions::getSliderValue(engine::Slider* slider) {
    if (!slider) return;
    const int limit = static_cast<int>(slider->value());
#if LASER_HAS_SHIELD
    if (auto* shield = currentPlayerShieldSystem.get()) shield->setLaserRefractionLimit(limit);
#endif
    // The number format "#": the slider's value rounded to a whole number.
    if (engine::Text* text = textValue.get())
        text->text = std::to_string(static_cast<long>(std::lround(slider->value())));
    (void)limit;
}

void setLaserRefractions::setCurrentPlayer(SceneObject* player) {
    objectToChange = player;
#if LASER_HAS_SHIELD
    if (!player) return;
    if (auto* registry = player->getComponent<playerComponentsManager>())
        if (playerAbilitiesSystem* abilities = registry->getPlayerAbilitiesSystem())
            currentPlayerShieldSystem =
                dynamic_cast<::playerShieldSystem*>(abilities->getAbilityByName(shieldAbilityName));
#endif
}
