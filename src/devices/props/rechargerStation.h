// A station that refills the player's health and energy while he stands in it: its button
// starts the healing (with the station's animation and a looping sound), which stops once both
// are full or the player leaves; the button can be used again only when something is missing.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}
class health;
class otherPowers;

class rechargerStation : public engine::Behaviour {
  public:
    // ---- settings ----
    float healSpeed = 0;
    std::string animationName;
    Ref<AudioClip> sound;
    Trelvik::Audio::AudioElement soundAudioElement;
    Ref<SceneObject> button;
    Ref<Collider> buttonCollider;
    Ref<AudioSource> mainAudioSource;
    Ref<engine::Animation> mainAnimation;

    // ---- run-time state ----
    bool healing = false;
    bool fullyHealed = false;
    bool inside = false;
    Ref<SceneObject> player;
    bool playingAnimationForward = false;
    float healthAmount = 0;
    float maxHealthAmount = 0;
    float powerAmount = 0;
    float maxPowerAmount = 0;
    Ref<otherPowers> powerManager;
    Ref<health> currentHealth;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void healPlayer();
    void stopHeal();

    const engine::MessageTable* messageTable() const override;

  private:
    void readAmounts();
};
