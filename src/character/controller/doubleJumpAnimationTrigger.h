// Animator triggers for the ground jump (in place or moving) and the double jump; with the
// ground-jump animation on, the controller delays the take-off so the animation can play first.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class headTrack;
class playerController;

class doubleJumpAnimationTrigger : public engine::Behaviour {
  public:
    bool groundJumpAnimationEnabled = false;
    // Handed to the controller in start; writing the field afterwards does not send it again.
    float delayToEnterOnAirStateOnGroundJump = 0.3f;
    std::string groundJumpInPlaceAnimationTriggerName = "Ground Jump In Place";
    std::string groundJumpMovingAnimationTriggerName = "Ground Jump Moving";
    bool doubleJumpAnimationEnabled = true;
    std::string doubleJumpAnimationTriggerName = "Double Jump";
    float headTrackCanLookPauseDuration = 0.5f;
    bool useMinWaitToUseAnimationAfterDoubleJump = false;
    // Counted from the last trigger that fired, and applied when
    // useMinWaitToUseAnimationAfterDoubleJump is on.
    float minWaitToUseAnimationAfterDoubleJump = 0.5f;
    // Checked before anything else in the ground jump, so it wins over groundJumpAnimationEnabled;
    // the double jump does not look at it.
    bool ignoreGroundJumpAnimationActive = false;
    bool showDebugPrint = false;
    Ref<playerController> mainPlayerController;
    Ref<headTrack> mainHeadTrack;
    int doubleJumpAnimationTriggerID = 0;
    int groundJumpInPlaceAnimationTriggerID = 0;
    int groundJumpMovingAnimationTriggerID = 0;
    float lastTimeDoubleJump = 0;

    void start() override;

    void activateGroundJumpAnimation();
    void activateDoubleJumpAnimation();
    void setIgnoreGroundJumpAnimationActiveState(bool state);
    void setGroundJumpAnimationEnabledState(bool state);
    void setDoubleJumpAnimationEnabledState(bool state) { doubleJumpAnimationEnabled = state; }
    // Goes through the plain setter, so a change made this way is logged like any other.
    void setGroundJumpAnimationEnabledStateFromEditor(bool state) {
        setGroundJumpAnimationEnabledState(state);
    }
    void setDoubleJumpAnimationEnabledStateFromEditor(bool state) {
        setDoubleJumpAnimationEnabledState(state);
    }
    void updateComponent() {}

  private:
    void print(const std::string& message) const;
    // Tells a real time in lastTimeDoubleJump from its starting 0; set by the first double jump
    // that fires and not cleared afterwards.
    bool doubleJumped_ = false;
};
