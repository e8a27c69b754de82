/*
 * Turns a press into animation, sound and an outgoing call. activateDevice is the common path: it
 * checks whether the press is allowed, then updates the dual state and plays the feedback, and
 * last raises callbacks or messages the target. turnSwitchOn and turnSwitchOff take the same path,
 * so a refused press leaves the state unchanged for them too.
 */
#include "src/devices/doors/simpleSwitch.h"

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/devices/deviceStringAction.h"

void simpleSwitch::start() {
    setUp();
}

void simpleSwitch::setUp() {
    // Runs from start and again from each press, because a message can arrive before start has
    // run; the flag keeps the lookups to one time.
    if (setUpDone) return;
    setUpDone = true;
    if (!audioSource) audioSource = getComponent<AudioSource>();
    if (pressSound) pressAudioElement.clip = pressSound;
    if (audioSource) pressAudioElement.audioSource = audioSource;
    if (!buttonAnimation && buttonUsesAnimation && !switchAnimationName.empty())
        buttonAnimation = getComponent<engine::Animation>();
    if (!deviceStringActionManager) deviceStringActionManager = getComponent<deviceStringAction>();
}

void simpleSwitch::activateDevice() {
    setUp();
    if (!buttonEnabled) return;
    if (buttonUsesAnimation) {
        engine::Animation* clips = buttonAnimation.get();
        // With buttonUsesAnimation set but no animation found, the press does nothing at all,
        // sound and events included.
        if (!clips) return;
        if (clips->isPlaying(switchAnimationName) && notUsableWhileAnimationIsPlaying) return;
    }
    if (useSingleSwitch) {
        playSingleAnimation();
    } else {
        // Flipped first, since the clip direction, the prompt and the event below use the new
        // value: an off switch becomes true, plays forward and raises turnOnEvent.
        switchTurnedOn = !switchTurnedOn;
        playDualAnimation(switchTurnedOn);
        setDeviceStringActionState(switchTurnedOn);
    }
    // The user goes out before the activation message, so the target knows who pressed when it
    // acts. Callback mode gets this step too.
    if (sendCurrentUser && currentPlayer && objectToActive)
        objectToActive->sendMessage("setCurrentUser", currentPlayer.get());
    if (useCallbackEvents) {
        if (useSingleSwitch)
            objectToCallFunctions.invoke();
        else if (switchTurnedOn)
            turnOnEvent.invoke();
        else
            turnOffEvent.invoke();
        return;
    }
    if (SceneObject* target = objectToActive.get()) {
        if (sendThisButton)
            target->sendMessage(activeFunctionName, &sceneObject());
        else
            target->sendMessage(activeFunctionName);
    }
}

void simpleSwitch::turnSwitchOn() {
    // A press toggles a dual switch, so the test makes a repeated call do nothing.
    if (!switchTurnedOn) activateDevice();
}

void simpleSwitch::turnSwitchOff() {
    if (switchTurnedOn) activateDevice();
}

void simpleSwitch::playSingleAnimation() {
    if (buttonUsesAnimation)
        if (engine::Animation* clips = buttonAnimation.get()) {
            if (engine::AnimationState* state = clips->state(switchAnimationName))
                state->speed = animationSpeed;
            clips->play(switchAnimationName);
        }
    playPressSound();
}

void simpleSwitch::playDualAnimation(bool playForward) {
    if (buttonUsesAnimation)
        if (engine::Animation* clips = buttonAnimation.get()) {
            if (engine::AnimationState* state = clips->state(switchAnimationName)) {
                if (playForward) {
                    state->speed = animationSpeed;
                } else {
                    state->speed = -animationSpeed;
                    // Negative speed runs toward the start, so the clip has to begin at its end: a
                    // 2 s clip starts at time 2 and plays down to 0.
                    state->time = state->length();
                }
            }
            if (clips->isPlaying(switchAnimationName))
                clips->crossFade(switchAnimationName);
            else
                clips->play(switchAnimationName);
        }
    playPressSound();
}

void simpleSwitch::setDeviceStringActionState(bool state) {
    if (deviceStringAction* prompt = deviceStringActionManager.get())
        prompt->changeActionName(state);
}

void simpleSwitch::playPressSound() {
    if (pressAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&pressAudioElement, &sceneObject(), 1);
}

const engine::MessageTable* simpleSwitch::messageTable() const {
    using self = simpleSwitch;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDevice", &self::activateDevice)
            .add("setCurrentUser", &self::setCurrentUser)
            .add("setCurrentPlayer", &self::setCurrentPlayer)
            .add("turnSwitchOn", &self::turnSwitchOn)
            .add("turnSwitchOff", &self::turnSwitchOff)
            .add("setButtonEnabledState", &self::setButtonEnabledState);
    return &table;
}
