// Plays one clip of a clip animation player forward or backward, with events when a play is
// requested and when it ends. Turrets and the gravity gun drive their clips through it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class simpleAnimationSystem : public engine::Behaviour {
  public:
    // Empty until set, and the two methods that take a new name receive it as a parameter.
    std::string animationName;
    float forwardSpeed = 1;
    float backwardSpeed = 1;
    bool resetAnimationOnEnable = false;
    bool resetAnimationOnDisable = false;
    bool playAnimation = false;
    bool playingAnimation = false;
    // False is also the starting value, so false alone does not tell a backward play from no play
    // yet; read it together with playingAnimation.
    bool playingAnimationForward = false;
    bool mainAnimationLocated = false;
    Ref<engine::Animation> mainAnimation;
    bool useEventOnPlayAnimationForward = false;
    // Carries no arguments, as do the other three events, so a listener knows the direction and
    // moment only from which event it was attached to.
    Event<> eventOnPlayAnimationForward;
    bool useEventOnEndOfAnimationForward = false;
    Event<> eventOnEndOfAnimationForward;
    bool useEventOnPlayAnimationBackward = false;
    Event<> eventOnPlayAnimationBackward;
    bool useEventOnEndOfAnimationBackward = false;
    Event<> eventOnEndOfAnimationBackward;

    void start() override;
    void update() override;
    void onEnable() override;
    void onDisable() override;

    void playForwardAnimation();
    void playBackwardAnimation();
    void playForwardNewAnimation(const std::string& newName);
    void playBackwardNewAnimation(const std::string& newName);
    void playAnimationForwardIfAlreadyInProcess();
    void playAnimationBackwardIfAlreadyInProcess();
    void rewindAnimation();
    void checkEventOnPlayAnimationForward();
    void checkEventOnPlayAnimationBackward();
    void checkEventOnEndOfAnimationForward();
    void checkEventOnEndOfAnimationBackward();

    const engine::MessageTable* messageTable() const override;

  private:
    // The method is const but returns a pointer to a non-const player, so even const code can
    // change playback through it.
    engine::Animation* player() const;
};
