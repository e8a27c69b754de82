/*
 * Gives the camera object a periodic bob, and tilts it or brings it back to rest with tasks. Each
 * update checks the switches and the view, then bobStep blends the local pose towards a wave
 * described by playerBobState. setState fills playerBobState from the named entry of the state
 * list and, in first person, starts the jump tilts. Tilts and resets write the same local
 * transform as the bob, so each is stopped through its handle before it is started again. Nothing
 * moves until awake has stored the transform, which it does only while headBobEnabled is set.
 */
#include "src/camera/headBob.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "src/camera/externalShakeListManager.h"
#include "src/character/controller/playerController.h"

void headBob::awake() {
    if (headBobEnabled) mainCameraTransform = &transform();
}

void headBob::start() {
    initialTargetEul = Vector3::zero();
    initialTargetPos = Vector3::zero();
    playerBobState = bobStates();
    setState(currentState);
    // Keeps the name the object was set up with, so that setDefaultState can ask for it later.
    defaultState = currentState;
    if (!externalShakeManager) externalShakeManager = externalShakeListManager::Instance();
}

// The bob and the shakes run on the state's clock: the real-time clock while the time scale is
// not 1 when the state asks for it, so a slowed game does not slow the shake.
float headBob::clock() const {
    if (playerBobState.useUnscaledTime && engine::Time::timeScale() != 1)
        return engine::Time::unscaledTime();
    return engine::Time::time();
}

float headBob::frameTime() const {
    if (playerBobState.useUnscaledTime && engine::Time::timeScale() != 1)
        return engine::Time::unscaledDeltaTime();
    return engine::Time::deltaTime();
}

void headBob::update() {
    if (!headBobEnabled || !headBobCanBeUsed) return;
    if (playerBobState.bobTransformStyle == bobTransformType::none) {
        // stateChanged is true once the return to rest has been dealt with, so a state without
        // movement starts one reset instead of one per frame. A bob step clears the flag, which
        // arms the reset for the next still state.
        if (!stateChanged) {
            if (!headBobPaused) stopBobTransform();
            stateChanged = true;
        }
        return;
    }
    bool mayPlay = false;
    switch (playerBobState.enableBobIn) {
        case viewTypes::both:
            // This choice does not look at headBobPaused, so such a state keeps bobbing during a
            // jump tilt.
            mayPlay = true;
            break;
        case viewTypes::thirdPerson:
            mayPlay = !firstPersonActive && !headBobPaused;
            break;
        case viewTypes::firstPerson:
            mayPlay = firstPersonActive && firstPersonMode && !headBobPaused;
            break;
    }
    if (!mayPlay) return;
    bobStep();
    stateChanged = false;
}

void headBob::bobStep() {
    if (!cameraLockedAllowsShake() || stopHeadMovementsActive) return;
    Transform* moved = mainCameraTransform.get();
    if (!moved) return;
    const float t = clock(), dt = frameTime();
    const bobStates& s = playerBobState;
    const bool position = s.bobTransformStyle == bobTransformType::onlyPosition ||
                          s.bobTransformStyle == bobTransformType::both;
    const bool rotation = s.bobTransformStyle == bobTransformType::onlyRotation ||
                          s.bobTransformStyle == bobTransformType::both;
    if (position) {
        // The wave comes straight from the clock, with no stored phase. With posAmount.x 0.1 and
        // posSpeed.x 2, a clock of 0.785 gives sin(1.57), so x is about 0.1. The z axis uses
        // cosine and is at full amount when x and y cross zero together at clock 0.
        const Vector3 target(s.posAmount.x * std::sin(t * s.posSpeed.x),
                             s.posAmount.y * std::sin(t * s.posSpeed.y),
                             s.posAmount.z * std::cos(t * s.posSpeed.z));
        // Covers a share of the remaining distance each frame: posSmooth 10 at a frame time of
        // 0.02 gives 0.2, a fifth of the way. The clamp stops a long frame from overshooting, and
        // a smooth value of 0 leaves the position where it is.
        moved->setLocalPosition(
            Vector3::lerp(moved->localPosition(), target, Mathf::clamp01(dt * s.posSmooth)));
    }
    if (rotation) {
        const Vector3 angles(s.eulAmount.x * std::sin(t * s.eulSpeed.x),
                             s.eulAmount.y * std::sin(t * s.eulSpeed.y),
                             s.eulAmount.z * std::cos(t * s.eulSpeed.z));
        moved->setLocalRotation(Quaternion::lerp(moved->localRotation(), Quaternion::euler(angles),
                                                 Mathf::clamp01(dt * s.eulSmooth)));
    }
}

// Copies the named entry into playerBobState and makes it current. A name missing from the list
// leaves playerBobState and currentState alone but clears isCurrentState on the entries; with
// duplicate names the last one wins.
void headBob::setState(const std::string& stateName) {
    if (!headBobEnabled) return;
    // The first second of play is ignored: the rig and the character settle first.
    if (!headBobCanBePlayed) {
        if (engine::Time::time() <= 1) return;
        headBobCanBePlayed = true;
    }
    // A running shake locks out other states. The external-force state gets through even then, and
    // even when already current, so a new shake can replace an old one. Dynamic idle may also be
    // entered again while current, unless a shake is running.
    const bool allowed = (stateName != currentState && !externalShakingActive) ||
                         stateName == externalForceStateName ||
                         (!externalShakingActive && useDynamicIdle &&
                          stateName == dynamicIdleName && !damageShakeActive);
    if (!allowed) return;

    for (bobStates& state : bobStatesList) {
        if (state.Name == stateName) {
            state.isCurrentState = true;
            // A copy, so the fade can lower the live smooth values without touching the list
            // entry.
            playerBobState = state;
            currentState = stateName;
        } else {
            state.isCurrentState = false;
        }
    }
    if (firstPersonMode) {
        if (stateName == jumpStartStateName && !stopHeadMovementsActive) {
            // Both tilts write the local rotation and headBobPaused, so neither may still run when
            // the other begins.
            stopTask(jumpEndCoroutine);
            stopTask(jumpStartCoroutine);
            jumpStartCoroutine = startTask(jumpStart());
        } else if (stateName == jumpEndStateName && !stopHeadMovementsActive && firstPersonActive &&
                   !dead) {
            stopTask(jumpStartCoroutine);
            stopTask(jumpEndCoroutine);
            jumpEndCoroutine = startTask(jumpEnd());
        }
    }
}

// Tilts from the current rotation by minus jumpStartMaxIncrease. Progress i grows by frame time
// times speed: speed 2 at 0.02 per frame adds 0.04, so the tilt takes about 25 frames. The speed
// must be above zero, or i never reaches 1 and headBobPaused stays set.
engine::Task headBob::jumpStart() {
    headBobPaused = true;
    Transform* moved = mainCameraTransform.get();
    if (moved) {
        const Quaternion from = moved->localRotation();
        const Quaternion to = Quaternion::euler(moved->localEulerAngles() - jumpStartMaxIncrease);
        for (float i = 0; i < 1;) {
            i += frameTime() * jumpStartSpeed;
            // Fetched again on each pass, because the transform may have gone while the task
            // waited.
            if (Transform* m = mainCameraTransform.get())
                m->setLocalRotation(Quaternion::lerp(from, to, i));
            co_await engine::nextFrame();
        }
    }
    headBobPaused = false;
}

// Tilts by plus jumpEndMaxDecrease, then returns to rest. From an x angle of -10 with a decrease
// of 15, the first phase ends at 5 and the second at 0. Both speeds must be above zero for the
// phases to finish.
engine::Task headBob::jumpEnd() {
    headBobPaused = true;
    if (Transform* moved = mainCameraTransform.get()) {
        Quaternion from = moved->localRotation();
        Quaternion to = Quaternion::euler(moved->localEulerAngles() + jumpEndMaxDecrease);
        for (int phase = 0; phase < 2; ++phase) {
            const float rate = phase == 0 ? jumpEndSpeed : jumpResetSpeed;
            for (float i = 0; i < 1;) {
                i += frameTime() * rate;
                if (Transform* m = mainCameraTransform.get())
                    m->setLocalRotation(Quaternion::lerp(from, to, i));
                co_await engine::nextFrame();
            }
            from = to;
            to = Quaternion::euler(initialTargetEul);
        }
    }
    headBobPaused = false;
}

// Shares resetCoroutine with stopBobRotation, so a new reset of either kind replaces the one under
// way.
void headBob::stopBobTransform() {
    stopTask(resetCoroutine);
    resetCoroutine = startTask(resetCameraTransform(false));
}

void headBob::stopBobRotation() {
    stopTask(resetCoroutine);
    resetCoroutine = startTask(resetCameraTransform(true));
}

engine::Task headBob::resetCameraTransform(bool rotationOnly) {
    // A full reset is dropped in third person if the state has movement of its own; a
    // rotation-only reset still goes ahead.
    if (!rotationOnly && !firstPersonMode &&
        playerBobState.bobTransformStyle != bobTransformType::none)
        co_return;
    Transform* moved = mainCameraTransform.get();
    if (!moved) co_return;
    const Quaternion fromRotation = moved->localRotation();
    const Vector3 fromPosition = moved->localPosition();
    const Quaternion rest = Quaternion::euler(initialTargetEul);
    for (float i = 0; i < 1;) {
        i += frameTime() * resetSpeed;
        if (Transform* m = mainCameraTransform.get()) {
            m->setLocalRotation(Quaternion::lerp(fromRotation, rest, i));
            if (!rotationOnly)
                m->setLocalPosition(Vector3::lerp(fromPosition, initialTargetPos, i));
        }
        // Leaves without another wait, so the pause is lifted in the same frame that reaches the
        // rest pose.
        if (i >= 1) break;
        co_await engine::nextFrame();
    }
    if (!rotationOnly) headBobPaused = false;
}

void headBob::setFirstOrThirdHeadBobView(bool firstPerson) {
    if (!headBobEnabled) return;
    firstPersonMode = firstPerson;
    if (!firstPerson) stopBobRotation();
}

void headBob::playerAliveOrDead(bool isDead) {
    if (!headBobEnabled) return;
    dead = isDead;
    headBobCanBeUsed = !isDead;
    if (isDead) {
        stateChanged = true;
        headBobPaused = false;
        setState(staticIdleName);
    }
}

void headBob::stopAllHeadbobMovements() {
    if (!headBobEnabled) return;
    stopTask(resetCoroutine);
    stopTask(jumpStartCoroutine);
    stopTask(jumpEndCoroutine);
    stopTask(externalShakeCoroutine);
    stopTask(decreaseShakeCoroutine);
    // The stopped tasks can no longer clear these flags themselves. externalShakingActive has to
    // be false before setState below, which would otherwise refuse the idle state.
    externalShakingActive = false;
    damageShakeActive = false;
    stopHeadMovementsActive = false;
    stateChanged = true;
    setState(staticIdleName);
}

void headBob::pauseHeadBodWithDelay(float delayAmount) {
    if (!headBobEnabled) return;
    stopAllHeadbobMovements();
    // Ends an earlier pause so its wait cannot cut this one short: pauses of 3 seconds begun at 10
    // and 12 end at 15, not 13.
    stopTask(pauseCoroutine);
    if (sceneObject().activeInHierarchy()) pauseCoroutine = startTask(pauseWithDelay(delayAmount));
}

engine::Task headBob::pauseWithDelay(float delayAmount) {
    // Set only after stopAllHeadbobMovements has run, since that call clears it. While it is true,
    // bobStep does nothing and setState starts no jump tilt.
    stopHeadMovementsActive = true;
    co_await engine::waitForSeconds(delayAmount);
    stopHeadMovementsActive = false;
}

void headBob::setDefaultState() {
    if (!headBobEnabled) return;
    setState(defaultState);
}
