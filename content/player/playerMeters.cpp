/*
 * Builds the meters canvas and hands its bars and texts to the player's health and powers; nothing
 * here updates them afterwards. The canvas is built even when a component is missing: without
 * powers the energy row is switched off, while the health row stays as built.
 */
#include "content/player/playerMeters.h"

#include "content/ui/playerMetersCanvas.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {

void addPlayerMeters(engine::SceneObject& player) {
    const PlayerMetersCanvas meters = buildPlayerMetersCanvas();
    if (auto* life = player.getComponent<health>()) {
        life->healthSlider = meters.healthBar;
        life->healthSliderText = meters.healthAmount;
    }
    if (auto* powers = player.getComponent<otherPowers>()) {
        powers->settings.powerBar = meters.energyBar;
        powers->settings.powerBarText = meters.energyAmount;
    } else {
        meters.energyRow->setActive(false);
    }
}

}  // namespace content
