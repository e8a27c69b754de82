/*
 * Turns a transform to an orientation picked from a list by name or at random. Both requests pass
 * canStartTurn, then stop the running turn and start turnTask, which marks the chosen entry as
 * current and blends towards it frame by frame. rotationInProcess is shared between the guard, the
 * task and the stop method, so each way out of a turn has to clear it.
 */
#include "src/core/physics/rotateObjectSmoothlySystem.h"

#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/random.h"

bool rotateObjectSmoothlySystem::canStartTurn() const {
    return rotateObjectSystemEnabled && !(rotationInProcess && avoidRotationIfAlreadyInProcess);
}

void rotateObjectSmoothlySystem::rotateObjectToRotation(const std::string& rotationName) {
    if (!canStartTurn()) return;
    // The former turn goes first; two tasks would otherwise blend the same transform towards
    // different targets.
    stopRotateObjectToRotationCoroutine();
    rotationCoroutine = startTask(turnTask(rotationName));
}

void rotateObjectSmoothlySystem::rotateObjectToRandomRotationState() {
    if (!canStartTurn() || objectRotationStateInfoList.empty()) return;
    // Drawn over the whole list, so that the last entry can be chosen too.
    const int index =
        engine::Random::range(0, static_cast<int>(objectRotationStateInfoList.size()));
    rotateObjectToRotation(objectRotationStateInfoList[size_t(index)].Name);
}

void rotateObjectSmoothlySystem::stopRotateObjectToRotationCoroutine() {
    stopTask(rotationCoroutine);
    // Cleared here because a task stopped midway does not reach its own last line, and
    // avoidRotationIfAlreadyInProcess would then refuse later turns.
    rotationInProcess = false;
}

engine::Task rotateObjectSmoothlySystem::turnTask(std::string rotationName) {
    rotationInProcess = true;
    bool found = false;
    bool alreadyCurrent = false;
    for (objectRotationStateInfo& entry : objectRotationStateInfoList) {
        if (entry.Name != rotationName) {
            entry.isCurrentRotation = false;
            continue;
        }
        // The last entry of that name wins.
        found = true;
        // Read before the mark is set on the next line, or each request would look like a repeat.
        alreadyCurrent = entry.isCurrentRotation;
        entry.isCurrentRotation = true;
        currentObjectRotationStateInfo = entry;
    }
    // An unknown name ends here, after the loop has cleared the current mark of each entry. A
    // repeat ends here only if ignoreIfCurrentRotation is false.
    if (!found || (alreadyCurrent && !currentObjectRotationStateInfo.ignoreIfCurrentRotation)) {
        rotationInProcess = false;
        co_return;
    }

    if (!transformToRotate) transformToRotate = &transform();
    const objectRotationStateInfo info = currentObjectRotationStateInfo;
    Quaternion target = Quaternion::euler(info.targetEuler);
    // Multiplying on the right applies the added turn about the object's own axes. The target is
    // fixed once, so it does not run ahead as the object turns.
    if (info.addRotationToCurrentValues) target = transformToRotate->rotation() * target;
    if (showDebugPrint)
        Debug::log("target rotation " +
                   engine::math_text::tuple2(
                       {info.targetEuler.x, info.targetEuler.y, info.targetEuler.z}));

    float t = 0;
    float elapsed = 0;
    for (;;) {
        if (!transformToRotate) break;
        // A frame of no time (the game paused) turns nothing: the blend from the current turn
        // would otherwise carry it on behind the pause.
        if (Time::deltaTime() <= 0) {
            co_await engine::nextFrame();
            continue;
        }
        // The weight grows while the blend starts from the present rotation, so the turn eases in:
        // with rotationSpeed 2 and frames of 0.02 s, the first frame covers 1% of the way and the
        // second 2% of the remainder. A rotationSpeed of 0 gives an infinite t, clamped to 1, and
        // arrives in one step.
        t += Time::deltaTime() / info.rotationSpeed;
        Quaternion now = Quaternion::lerp(transformToRotate->rotation(), target, Mathf::clamp01(t));
        transformToRotate->setRotation(now);
        elapsed += Time::deltaTime();
        // The absolute dot product also accepts the negated quaternion, which is the same
        // orientation. The five second limit ends a very slow blend, and the rest is made up by
        // the exact target set after the loop.
        const bool arrived = Quaternion::angle(now, target) < 0.001f ||
                             Mathf::abs(Quaternion::dot(now, target)) > Quaternion::kEqualDot ||
                             elapsed > 5;
        co_await engine::nextFrame();
        if (arrived) break;
    }
    if (transformToRotate) transformToRotate->setRotation(target);
    rotationInProcess = false;
}
