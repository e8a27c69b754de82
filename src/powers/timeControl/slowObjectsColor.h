// Times one slow-down on the slowed object: sends the reduced-speed messages, tints its
// materials toward the slow colour, fades them back over the last fifth of the duration, sends
// the normal-speed messages and removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Renderer;
}
class slowObject;

class slowObjectsColor : public engine::Behaviour {
  public:
    Color slowColor;
    bool changeToSlow = true;
    bool changeToNormal = false;
    float slowDownDuration = 0;
    float timer = 0;
    std::string setNormalVelocityString = "setNormalVelocity";
    std::string setReducedVelocityString = "setReducedVelocity";
    std::string setCanMoveAIStateString = "setCanMoveAIState";
    std::string setOverrideAnimationSpeedActiveStateString = "setOverrideAnimationSpeedActiveState";
    // One entry per tinted material: its renderer and slot, its own colour, its target colour.
    std::vector<Ref<engine::Renderer>> rendererParts;
    std::vector<int> rendererMaterialSlots;
    std::vector<Color> originalColor;
    std::vector<Color> transistionColor;
    bool renderPartsStored = false;
    float slowValue = 1;
    Ref<slowObject> slowObjectManager;
    Ref<SceneObject> objectToCallFunction;
    bool useSlowObjectColor = false;

    // Starts or restarts a slow-down with these values.
    void startSlowObject(bool useSlowObjectColorValue, Color newSlowColor, float newSlowValue,
                         float newSlowDownDuration, slowObject* newSlowObjectComponent);
    void update() override;

  private:
    void storeRendererParts();
    void setColors(const std::vector<Color>& colors, float t);
    void broadcastSpeedState(bool reduced);
};
