// The shakes of the head bob: records played through the external-force state, with their delay,
// duration, fade and repeats, and named shakes looked up in the head bob's list.
#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "src/camera/headBob.h"
#include "src/character/controller/playerController.h"

// Returns the first match, or null if there is none. The pointer leads into bobStatesList, so it
// must not be kept across a change to that list.
headBob::bobStates* headBob::findExternalForceState() {
    for (bobStates& state : bobStatesList)
        if (state.Name == externalForceStateName) return &state;
    return nullptr;
}

void headBob::setExternalShakeState(const externalShakeInfo& shake) {
    if (!headBobEnabled || !externalShakeEnabled) return;
    // Stored before the duration task starts, since that task replays the shake from this copy and
    // counts repeats up from zero.
    currentExternalShakeInfo = shake;
    currentNumberOfRepeatShake = 0;
    playShake(shake);
    stopTask(externalShakeCoroutine);
    externalShakeCoroutine = startTask(shakeDuration());
}

// Takes the same route as playShake, but shotForce serves as the wave speed on each axis, and one
// smooth value covers both position and rotation.
void headBob::setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shake) {
    if (!headBobEnabled || !externalShakeEnabled) return;
    setState(externalForceStateName);
    bobStates* state = findExternalForceState();
    if (!state) {
        Debug::logWarning("The head bob has no state called " + externalForceStateName +
                          " to play shakes through; the shake is skipped");
        return;
    }
    // Position shakes only make sense with the camera in the head.
    if (firstPersonMode) {
        state->bobTransformStyle = bobTransformType::both;
        state->posAmount = shake.shakePosition;
        state->posSmooth = shake.shakeSmooth;
    } else {
        state->bobTransformStyle = bobTransformType::onlyRotation;
        state->posAmount = Vector3::zero();
        state->posSmooth = 0;
    }
    state->eulAmount = shake.shakeRotation;
    state->eulSmooth = shake.shakeSmooth;
    state->posSpeed = Vector3::one() * shake.shotForce;
    state->eulSpeed = Vector3::one() * shake.shotForce;
    // setState copied the entry before the shot's values were written, so it has to be copied
    // again for them to take effect.
    playerBobState = *state;
    externalShakeDuration = shake.shakeDuration;
    externalShakingActive = true;
    // The earlier wait must go, or its end would stop the new shake. With shots of 0.2 seconds at
    // 5.0 and 5.1, the shaking lasts until 5.3 instead of ending at 5.2.
    stopTask(externalShakeCoroutine);
    externalShakeCoroutine = startTask(shakeDuration());
}

// One play of a shake: the external-force state takes the record's values. The record, the
// repeat count and the duration task are left to the caller.
void headBob::playShake(const externalShakeInfo& shake) {
    setState(externalForceStateName);
    bobStates* state = findExternalForceState();
    if (!state) {
        Debug::logWarning("The head bob has no state called " + externalForceStateName +
                          " to play shakes through; the shake is skipped");
        return;
    }
    if (firstPersonMode) {
        state->bobTransformStyle = bobTransformType::both;
        state->posAmount = shake.shakePosition;
        state->posSmooth = shake.shakePositionSmooth;
    } else {
        // Third person turns the camera only; zero amount and zero smooth also make the fade count
        // the position as finished from the start.
        state->bobTransformStyle = bobTransformType::onlyRotation;
        state->posAmount = Vector3::zero();
        state->posSmooth = 0;
    }
    state->eulAmount = shake.shakeRotation;
    state->eulSmooth = shake.shakeRotationSmooth;
    state->posSpeed = shake.shakePositionSpeed;
    state->eulSpeed = shake.shakeRotationSpeed;
    state->repeatShake = shake.repeatShake;
    state->numberOfRepeats = shake.numberOfRepeats;
    state->delayBetweenRepeats = shake.delayBetweenRepeats;
    // Brings the values just written into the live state, including smooth values that a fade had
    // lowered during the previous play.
    playerBobState = *state;

    externalShakeDuration = shake.shakeDuration;
    externalShakeDelay = shake.externalShakeDelay;
    useDelayBeforeStartDecrease = shake.useDelayBeforeStartDecrease;
    delayBeforeStartDecrease = shake.delayBeforeStartDecrease;
    decreaseShakeInTime = shake.decreaseShakeInTime;
    decreaseShakeSpeed = shake.decreaseShakeSpeed;

    externalShakingActive = true;
    if (decreaseShakeInTime) {
        // An older fade would go on lowering the smooth values of this new play.
        stopTask(decreaseShakeCoroutine);
        decreaseShakeCoroutine = startTask(shakeFade());
    }
}

// Every play of the shake, repeats included, runs in this one task, so a repeat never has to
// stop the task it runs in.
engine::Task headBob::shakeDuration() {
    for (;;) {
        if (useShakeEvent) currentEventAtStart.invoke();
        // The shake's values are already live here, so both waits count towards its length: a
        // delay of 1 and a duration of 2 keep it active for 3 seconds, unless a fade ends it
        // sooner.
        co_await engine::waitForSeconds(externalShakeDelay);
        co_await engine::waitForSeconds(externalShakeDuration);
        if (useShakeEvent) currentEventAtEnd.invoke();
        // With numberOfRepeats 2, the count is 0, 1 and 2 after the successive plays, and the
        // third one leaves the loop.
        if (!playerBobState.repeatShake ||
            currentNumberOfRepeatShake >= playerBobState.numberOfRepeats)
            break;
        ++currentNumberOfRepeatShake;
        // Lifts the lock in setState for the gap between plays, so another state can take over
        // until playShake claims the external-force state again.
        stopExternalShake();
        damageShakeActive = false;
        co_await engine::waitForSeconds(playerBobState.delayBetweenRepeats);
        playShake(currentExternalShakeInfo);
    }
    // The callbacks belong to one shake with its repeats; the next shake has to register its own.
    useShakeEvent = false;
    stopExternalShake();
    damageShakeActive = false;
}

// Ends a shake by taking the smooth values down to 0, where bobStep's blend weight is 0 too and
// the camera stops following the wave.
engine::Task headBob::shakeFade() {
    if (useDelayBeforeStartDecrease) co_await engine::waitForSeconds(delayBeforeStartDecrease);
    bool rotationDone = false, positionDone = false;
    float t = 0;
    while (t < 1) {
        if (playerBobState.eulSmooth == 0) rotationDone = true;
        if (playerBobState.posSmooth == 0) positionDone = true;
        if (rotationDone && positionDone) {
            t = 2;
            break;
        }
        // t is both the progress and the largest step allowed below, so the fade speeds up. At
        // speed 1 and 0.1 per frame, a smooth value of 1 goes to 0.9, 0.7, 0.4 and 0. A speed of
        // zero or less adds nothing, so t never runs backwards.
        t += decreaseShakeSpeed > 0 ? frameTime() * decreaseShakeSpeed : 0;
        // Between repeats no shake is active, and the live state may by then be another one whose
        // values must stay as they are.
        if (externalShakingActive) {
            playerBobState.eulSmooth = Mathf::moveTowards(playerBobState.eulSmooth, 0, t);
            playerBobState.posSmooth = Mathf::moveTowards(playerBobState.posSmooth, 0, t);
        }
        if (t >= 1) break;
        co_await engine::nextFrame();
    }
    decreaseShakeInTime = false;
    // With repeats left, shakeDuration is still counting this play and does the stopping itself.
    if (!(playerBobState.repeatShake &&
          currentNumberOfRepeatShake < playerBobState.numberOfRepeats))
        stopExternalShake();
}

void headBob::setExternalShakeStateByName(const std::string& shakeName, float multiplier) {
    if (!headBobEnabled) return;
    if (playerController* controller = playerControllerManager.get())
        if (controller->driving) return;
    const externalShakeInfoListElement* entry = nullptr;
    // The search runs to the end, so the last of several entries with one name is used.
    for (const externalShakeInfoListElement& element : externalShakeInfoList)
        if (element.name == shakeName) entry = &element;
    if (!entry) {
        Debug::logWarning("WARNING: the shake type called " + shakeName +
                          " wasn't found, make sure the name exist in the external shake list "
                          "manager and it is assigned in the head bod manager");
        return;
    }
    externalShakeInfo shake;
    // Shared values are kept in the third-person record, and its switch decides for both views.
    if (entry->sameValueBothViews) {
        if (!entry->useDamageShakeInThirdPerson) return;
        shake = entry->thirdPersonDamageShake;
    } else if (firstPersonMode) {
        if (!entry->useDamageShakeInFirstPerson) return;
        shake = entry->firstPersonDamageShake;
    } else {
        if (!entry->useDamageShakeInThirdPerson) return;
        shake = entry->thirdPersonDamageShake;
    }
    // Scales amounts and speeds but not smooth values or times: a factor of 2 turns a rotation of
    // 3 at speed 5 into 6 at speed 10. The list entry is unchanged, as shake is a copy.
    if (multiplier != 1) {
        shake.shakePosition *= multiplier;
        shake.shakePositionSpeed *= multiplier;
        shake.shakeRotation *= multiplier;
        shake.shakeRotationSpeed *= multiplier;
    }
    setExternalShakeState(shake);
    // Keeps setState from entering dynamic idle again until shakeDuration clears it.
    damageShakeActive = true;
}

// The argument picks the record, while firstPersonMode still decides in playShake whether the
// position moves. Unlike the lookup by name, this one checks neither driving nor the entry's use
// switches.
void headBob::setExternalShakeStateByIndex(int index, bool isFirstPerson) {
    if (!headBobEnabled) return;
    if (index < 0 || index >= static_cast<int>(externalShakeInfoList.size())) {
        Debug::logWarning("The head bob's shake list has no entry " + std::to_string(index));
        return;
    }
    const externalShakeInfoListElement& entry = externalShakeInfoList[index];
    setExternalShakeState(isFirstPerson ? entry.firstPersonDamageShake
                                        : entry.thirdPersonDamageShake);
}

// Call this before starting the shake, because shakeDuration tests useShakeEvent at the beginning
// of each play.
void headBob::setCurrentExternalCameraShakeSystemEvents(const Event<>& eventAtStart,
                                                        const Event<>& eventAtEnd) {
    currentEventAtStart = eventAtStart;
    currentEventAtEnd = eventAtEnd;
    useShakeEvent = true;
}

void headBob::stopExternalShake() {
    if (!headBobEnabled) return;
    // The fade and the duration task may both end the same shake; the flag lets only the first of
    // them reach the controller.
    if (externalShakingActive)
        if (playerController* controller = playerControllerManager.get())
            controller->setLastTimeMoved();
    externalShakingActive = false;
    if (!firstPersonMode) {
        stopBobRotation();
        // The reset has just been started, so update need not start another for a still state.
        stateChanged = true;
    }
}
