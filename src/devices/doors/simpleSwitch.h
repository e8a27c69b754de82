// A usable button or lever. "setCurrentUser" stores the using character and "activateDevice"
// presses it: the press plays the switch's clip and sound, then raises callback lists or sends
// `activeFunctionName` to `objectToActive`, optionally passing the user on to the target first.
// A single switch does the same on every press; a dual switch alternates on and off, plays its
// clip forward or backward and shows its prompt's secondary text while on.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class deviceStringAction;

class simpleSwitch : public engine::Behaviour {
  public:
    bool buttonEnabled = true;
    Ref<AudioClip> pressSound;
    Trelvik::Audio::AudioElement pressAudioElement;
    bool sendCurrentUser = false;
    bool notUsableWhileAnimationIsPlaying = true;
    bool useSingleSwitch = true;
    bool buttonUsesAnimation = true;
    std::string switchAnimationName = "simpleSwitch";
    float animationSpeed = 1;
    bool useCallbackEvents = true;
    Event<> objectToCallFunctions;
    Event<> turnOnEvent;
    Event<> turnOffEvent;
    Ref<SceneObject> objectToActive;
    std::string activeFunctionName;
    bool sendThisButton = false;
    bool switchTurnedOn = false;
    Ref<AudioSource> audioSource;
    Ref<engine::Animation> buttonAnimation;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<SceneObject> currentPlayer;

    void start() override;

    void activateDevice();
    void setCurrentUser(SceneObject* newUser) { currentPlayer = newUser; }
    void setCurrentPlayer(SceneObject* newPlayer) { currentPlayer = newPlayer; }
    void turnSwitchOn();
    void turnSwitchOff();
    void setButtonEnabledState(bool state) { buttonEnabled = state; }
    void playSingleAnimation();
    void playDualAnimation(bool playForward);
    void setDeviceStringActionState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    bool setUpDone = false;
    void setUp();
    void playPressSound();
};
