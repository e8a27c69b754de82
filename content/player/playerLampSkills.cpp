#include "content/player/playerLampSkills.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "src/combat/special/flashlight.h"

namespace content {

void PlayerLampSkills::addExtraReach(float metres) {
    setExtraReach(extraReach + metres);
}

void PlayerLampSkills::setExtraReach(float metres) {
    extraReach = std::max(0.0f, metres);
    for (Lamp& lamp : lamps) apply(lamp);
}

void PlayerLampSkills::setHighBeam(bool state) {
    highBeam = state;
    for (Lamp& lamp : lamps) apply(lamp);
}

// A flashlight is a tool an area or the inventory puts in the player's hands at any time: the
// hands are looked over now and then, each new flashlight's beam taking the skills' values.
void PlayerLampSkills::lateUpdate() {
    const float now = engine::Time::unscaledTime();
    if (now < nextLook) return;
    nextLook = now + lookInterval;
    findLamps();
}

void PlayerLampSkills::findLamps() {
    lamps.erase(std::remove_if(lamps.begin(), lamps.end(),
                               [](const Lamp& lamp) { return !lamp.torch || !lamp.beam; }),
                lamps.end());
    for (flashlight* torch : sceneObject().getComponentsInChildren<flashlight>(true)) {
        const bool known = std::any_of(lamps.begin(), lamps.end(), [torch](const Lamp& lamp) {
            return lamp.torch.get() == torch;
        });
        if (known) continue;
        engine::Light* beam = torch->mainFlashlight.get();
        if (!beam && torch->mainLight) beam = torch->mainLight->getComponent<engine::Light>();
        if (!beam) continue;
        Lamp lamp{torch, beam, beam->range, beam->intensity};
        apply(lamp);
        lamps.push_back(lamp);
    }
}

void PlayerLampSkills::apply(Lamp& lamp) const {
    engine::Light* beam = lamp.beam.get();
    if (!beam) return;
    beam->range = lamp.reach + extraReach;
    beam->intensity = lamp.brightness * (highBeam ? 2.0f : 1.0f);
}

}  // namespace content
