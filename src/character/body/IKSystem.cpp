/*
 * Turns the character's arm, weapon, driving, zipline, grab and body states into IK goals, hints
 * and look-at weights, written to the animator in one ordered pass, onAnimatorIK. The setters
 * mostly change flags and target weights; the pass then moves the current weights toward them over
 * time. Power arms and the zipline share the single IKWeight, while driving, body limbs and the
 * head look each keep their own. Order matters because a later step can write a goal that an
 * earlier one has set. Small tasks run beside the pass for recoil and for turning the body
 * upright, and lateUpdate turns a driver's head bone directly.
 */
#include "src/character/body/IKSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/body/IKSystemRamps.h"
#include "src/character/body/OnAnimatorIKComponent.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

using ikRamps::clamp01;
using ikRamps::easeToward;
using ikRamps::stepToward;

void IKSystem::start() {
    // The rest positions have to be read before a body state moves the targets. setIKBodyState
    // makes the same call in case it comes first, and a flag makes the second call do nothing.
    setIKBodyInfoListOriginalPosition();
    if (!animator) animator = sceneObject().getComponent<engine::Animator>();
    if (!playerControllerManager)
        playerControllerManager = sceneObject().getComponent<playerController>();
    if (!weaponsManager) weaponsManager = sceneObject().getComponent<playerWeaponsManager>();
    if (!powersManager) powersManager = sceneObject().getComponent<otherPowers>();
    // These flags record which clients are assigned at this moment. serveClients tests them before
    // the references, so assigning a client later does not by itself get it called.
    handsOnSurfaceIKComponentLocated = handsOnSurfaceIKComponent.get() != nullptr;
    IKFootSystemComponentLocated = IKFootSystemComponent.get() != nullptr;
    headTrackIKComponentLocated = headTrackIKComponent.get() != nullptr;
    bulletTimeIKComponentLocated = bulletTimeIKComponent.get() != nullptr;
    // Without a controller isThirdPersonView keeps the value it had.
    if (const playerController* controller = playerControllerManager.get())
        isThirdPersonView = !controller->firstPersonActive;
}

// Compares the squared length, so 1e-10 means a stick length of about 0.00001. It reads the axis
// that bodyPass stored, so it is current only after bodyPass has refreshed it.
bool IKSystem::inputIsZero() const {
    return playerInputAxis.sqrMagnitude() < 1e-10f;
}

// With no controller the movement counts as 3d, which selects the 3d formulas in bodyPass.
bool IKSystem::movingIn3d() const {
    const playerController* controller = playerControllerManager.get();
    return !controller || controller->isPlayerMovingOn3dWorld();
}

// ---- The IK pass ----

void IKSystem::onAnimatorIK(int) {
    engine::Animator* anim = animator.get();
    if (!anim) return;
    const float dt = engine::Time::deltaTime();
    const playerController* controller = playerControllerManager.get();

    // 1. Whether anything holds the hands.
    usingHands = usingWeapons || usingArms || driving || usingZipline || objectGrabbed;

    // 2. Power arm weight and reach: the hand target slides back when a wall is close.
    if (!driving && usingArms) {
        // The weight must come to rest exactly on its target, because the comparison with zero at
        // the end of this step is what releases the arms.
        IKWeight = stepToward(IKWeight, IKWeightTargetValue, IKSpeed, dt);
        if (IKWeight > 0)
            if (Transform* hand = currentHandIKPos.get()) {
                // The ray starts at the hand target and runs 3 units along the character's
                // forward. With originalDist 0.6, no hit or a wall at 2 gives 0.6, a wall at 0.35
                // gives 0.35, and a wall at 0.05 is raised to 0.1 below. A trigger collider keeps
                // the previous hitDist, so passing through one does not move the hand.
                float candidate = originalDist;
                if (engine::Physics::raycast(hand->position(), transform().forward(), hit, 3,
                                             layer)) {
                    const Collider* c = hit.collider.get();
                    candidate =
                        c && c->isTrigger() ? hitDist : std::min(hit.distance, originalDist);
                }
                // The floor of 0.1 wins even when originalDist itself is smaller. Otherwise the
                // reach never exceeds originalDist.
                hitDist = candidate < 0.1f ? 0.1f : std::min(candidate, originalDist);
                currentDist = easeToward(currentDist, hitDist, IKSpeed, dt);
                Vector3 local = hand->localPosition();
                // Reach is the hand target's local y alone; changeArmSide reads it from the same
                // axis. A running recoil shows up here too, since it changes currentDist.
                local.y = currentDist;
                hand->setLocalPosition(local);
            }
        // changeArmState(0) leaves usingArms on outside weapons mode so that the weight can still
        // fade. This line drops the arms once the fade is complete; clearing the flag earlier
        // would stop the stepping above.
        if (IKWeight == 0) usingArms = false;
    }

    // 3. Weapon hand weights, also while driving.
    if (usingWeapons) weaponWeightsPass(dt);

    // 4. Zipline weight.
    if (usingZipline) IKWeight = stepToward(IKWeight, IKWeightTargetValue, IKSpeed, dt);

    // 5. In first person a body state's tilt is reset once.
    if (IKBodyInfoActive && !isThirdPersonView && resetIKCOMRotationChecked) {
        // bodyPass does not run in first person, so a tilt it left behind would stay on the body.
        // bodyPass sets the flag again each time it runs, which re-arms this reset for the next
        // change of view.
        if (Transform* com = IKBodyCOM.get()) com->setLocalRotation(Quaternion::identity());
        resetIKCOMRotationChecked = false;
    }

    // 6. Power arm goals.
    if (!driving && !usingWeapons && IKWeight > 0 && usingArms) {
        // The hand and the elbow are handled separately: a missing elbow target costs only the
        // hint, and the hand still reaches its goal.
        if (Transform* hand = currentHandIKPos.get()) {
            anim->setIKPositionWeight(currentHand, IKWeight);
            anim->setIKRotationWeight(currentHand, IKWeight);
            anim->setIKPosition(currentHand, hand->position());
            anim->setIKRotation(currentHand, hand->rotation());
        }
        if (Transform* elbow = currentElbowIKPos.get()) {
            anim->setIKHintPositionWeight(currenElbow, IKWeight);
            anim->setIKHintPosition(currenElbow, elbow->position());
        }
    }

    // 7. Driving.
    if (driving) drivingPass(*anim, dt);

    // 8. In full-body awareness the head look comes before the hands.
    if (fullBodyAwarenessActive && headTrackIKComponentLocated)
        if (OnAnimatorIKComponent* head = headTrackIKComponent.get(); head && head->updateIKEnabled)
            head->updateOnAnimatorIKState();

    // 9.1 Weapon hands and elbows.
    if (!driving && usingWeapons) {
        weaponGoalsPass(*anim);
        fireWeaponHeadLookPass(*anim, dt);
    }

    // 9.2 The head look of powers, fading out when switched off.
    if (!driving && headLookStateEnabled) {
        float target = headWeightTarget;
        if (disableHeadLookState) {
            // The state closes on a pass that begins with both values at zero. The pass in which
            // the weight reaches zero has therefore already sent that zero to the animator.
            if (headWeightTarget == 0 && currentHeadWeight == 0) headLookStateEnabled = false;
        } else {
            // Without a powers component the look counts as aimed.
            const otherPowers* powers = powersManager.get();
            // While the look is on, its target follows aiming on every pass and replaces the 1
            // that setHeadLookState wrote. The weight may rest at 0 here without closing the
            // state, because only the branch above closes it.
            target = !powers || powers->aimingInThirdPerson ? 1.0f : 0.0f;
            headWeightTarget = target;
        }
        currentHeadWeight = stepToward(currentHeadWeight, target, headLookSpeed, dt);
        // The body share is 0, so only the head turns, by the faded weight. If the target is gone,
        // the weight is still written but no new look position is.
        anim->setLookAtWeight(1, 0, currentHeadWeight);
        if (Transform* look = headLookTarget.get()) anim->setLookAtPosition(look->position());
    }

    // 10. Zipline goals and the body hanging from the line.
    if (usingZipline) ziplinePass(*anim);

    // 11. Third person: hands on a grabbed object, then the body states.
    if (isThirdPersonView) {
        if (objectGrabbed && IKSystemEnabledToGrab) {
            for (handInfo& hand : handInfoList) {
                // Grabbing has no ramp: each hand in use gets full weight at once. When its
                // transform is gone, the last stored position and rotation go on being used.
                if (!hand.useHand) continue;
                if (Transform* t = hand.handTransform.get()) {
                    hand.handPosition = t->position();
                    hand.handRotation = t->rotation();
                }
                hand.currentHandWeight = 1;
                anim->setIKRotationWeight(hand.IKGoal, 1);
                anim->setIKPositionWeight(hand.IKGoal, hand.currentHandWeight);
                anim->setIKPosition(hand.IKGoal, hand.handPosition);
                anim->setIKRotation(hand.IKGoal, hand.handRotation);
                if (hand.useElbow) {
                    if (Transform* e = hand.elbowTransform.get())
                        hand.elbowPosition = e->position();
                    anim->setIKHintPositionWeight(hand.IKHint, hand.currentHandWeight);
                    anim->setIKHintPosition(hand.IKHint, hand.elbowPosition);
                }
            }
        }
        if (IKBodyInfoActive && currentIKBodyInfoState) {
            // Without a controller the character counts as airborne, so the body state keeps
            // running.
            const bool onGround = controller && controller->playerOnGround;
            // A state being switched off goes through bodyPass even on the ground, because that is
            // where its limb weights fade and where the state finally ends.
            if (!onGround || disablingIKBodyInfoActive) {
                // bodyPass returns false in the one pass where the state finishes. The whole pass
                // ends there, before the clients are served.
                if (!bodyPass(dt)) return;
            } else if (Transform* com = IKBodyCOM.get()) {
                // On the ground an active state drives no limbs and only brings the body upright,
                // at the speed that bodyPass last stored in the state.
                com->setLocalRotation(
                    easeToward(com->localRotation(), Quaternion::identity(),
                               currentIKBodyInfoState->currentIKBodyCOMRotationSpeed, dt));
            }
        }
    }

    // 12. The add-on clients, in their fixed order.
    serveClients();
}

// Calls the clients in a fixed order, so a later one can replace goals written by an earlier one.
// The hand-surface and foot clients are called whatever their updateIKEnabled says, while the
// head, bullet-time and temporary clients must have it set. Each reference is fetched again on
// every pass because a client may have been destroyed since its flag was set.
void IKSystem::serveClients() {
    if (handsOnSurfaceIKComponentLocated)
        if (OnAnimatorIKComponent* c = handsOnSurfaceIKComponent.get())
            c->updateOnAnimatorIKState();
    if (IKFootSystemComponentLocated)
        if (OnAnimatorIKComponent* c = IKFootSystemComponent.get()) c->updateOnAnimatorIKState();
    // In full-body awareness the pass has already run this client before the hands, so the test
    // keeps it from running twice.
    if (!fullBodyAwarenessActive && headTrackIKComponentLocated)
        if (OnAnimatorIKComponent* c = headTrackIKComponent.get(); c && c->updateIKEnabled)
            c->updateOnAnimatorIKState();
    if (bulletTimeIKComponentLocated)
        if (OnAnimatorIKComponent* c = bulletTimeIKComponent.get(); c && c->updateIKEnabled)
            c->updateOnAnimatorIKState();
    if (temporalOnAnimatorIKComponentAssigned)
        if (OnAnimatorIKComponent* c = temporalOnAnimatorIKComponent.get(); c && c->updateIKEnabled)
            c->updateOnAnimatorIKState();
}

// Moves, weights and writes each limb of the current body state, then tilts the body. The caller
// must have checked that the animator and currentIKBodyInfoState are not null, since both are
// dereferenced at once. It returns false only when it has just closed the state.
bool IKSystem::bodyPass(float dt) {
    IKBodyInfoState& state = *currentIKBodyInfoState;
    engine::Animator& anim = *animator.get();
    const playerController* controller = playerControllerManager.get();
    // Arms the single tilt reset that onAnimatorIK does if the view changes to first person.
    resetIKCOMRotationChecked = true;
    playerInputAxis = controller ? controller->axisValues : Vector2::zero();
    const bool actionActive = controller && controller->actionActive;
    const bool in3d = movingIn3d();
    const float now = engine::Time::time();
    const size_t count = state.IKBodyInfoList.size();
    size_t finished = 0;
    for (size_t i = 0; i < count; ++i) {
        IKBodyInfo& limb = state.IKBodyInfoList[i];
        if (!limb.IKBodyPartEnabled) continue;
        // Limbs yield during actions and, for hands, while something else holds them.
        if (actionActive || IKBodyPaused) {
            // bodyPartBusy makes the target change only at the moment a limb becomes busy or free.
            // Between those moments the target chosen by setIKBodyState is left alone.
            if (!limb.bodyPartBusy) {
                limb.bodyPartBusy = true;
                limb.IKBodyWeigthTarget = 0;
            }
        } else if (limb.isHand) {
            // usingHands is worked out at the top of the same pass, so a hand starts to yield in
            // the pass in which a weapon, power, vehicle, zipline or grabbed object is first seen.
            if (usingHands && !limb.bodyPartBusy) {
                limb.bodyPartBusy = true;
                limb.IKBodyWeigthTarget = 0;
            } else if (!usingHands && limb.bodyPartBusy) {
                limb.bodyPartBusy = false;
                limb.IKBodyWeigthTarget = 1;
            }
        } else if (limb.bodyPartBusy) {
            limb.bodyPartBusy = false;
            limb.IKBodyWeigthTarget = 1;
        }
        // Exact comparison works only if the step lands on the target. A busy limb uses the
        // state's own rate, so yielding can be faster or slower than the limb's normal fade.
        if (limb.currentIKWeight != limb.IKBodyWeigthTarget) {
            const float rate =
                limb.bodyPartBusy ? state.busyBodyPartWeightLerpSpeed : limb.weightLerpSpeed;
            limb.currentIKWeight =
                stepToward(limb.currentIKWeight, limb.IKBodyWeigthTarget, rate, dt);
        } else if (limb.currentIKWeight == 0) {
            // A limb is counted only if its weight was already at a zero target when the pass
            // began, so the state closes at the earliest one pass after the last weight arrives.
            // Closing also needs disablingIKBodyInfoActive: limbs that are at zero because they
            // are busy do not end an active state.
            ++finished;
            if (finished == count && disablingIKBodyInfoActive) {
                IKBodyInfoActive = false;
                disablingIKBodyInfoActive = false;
                return false;
            }
        }
        // Once a busy limb has faded it writes nothing, which leaves the goal to whatever holds
        // the limb. While still fading it skips the movement below and goes on writing its last
        // goal at the falling weight.
        if (limb.bodyPartBusy && limb.currentIKWeight == limb.IKBodyWeigthTarget) continue;
        if (!limb.bodyPartBusy) {
            // With no input the limb bobs at its normal speed, and any input switches to the slow
            // one.
            limb.currentLimbVerticalMovementSpeed =
                inputIsZero() ? limb.limbVerticalMovementSpeed : limb.slowLimbVerticalMovementSpeed;
            // Until the delay has passed, the starting offset from setIKBodyState eases to zero.
            // After that the limb swings between plus and minus limbMovementAmount. The phase
            // comes from the global time, so limbs of equal speed move in step, or a quarter cycle
            // apart when one uses sine and the other cosine.
            if (now > lastTimeIkBodyStateActive + state.delayForVerticalMovement) {
                const float phase = now * limb.currentLimbVerticalMovementSpeed;
                limb.posTargetY =
                    limb.limbMovementAmount * (limb.useSin ? std::sin(phase) : std::cos(phase));
            } else {
                // The rate is the reciprocal, so a larger verticalMovementTransitionSpeed makes
                // this settling slower.
                limb.posTargetY =
                    easeToward(limb.posTargetY, 0, 1 / state.verticalMovementTransitionSpeed, dt);
            }
            // Limbs trail against the input. With axis (1, 0.5) and a bob of 0, 3d movement gives
            // (-1, 0, -0.5), while the other mode gives (0, -0.0625, -1), where moving sideways to
            // either side pushes the limb back.
            const Vector2 axis = playerInputAxis;
            limb.newPosition =
                in3d ? Vector3(-axis.x, limb.posTargetY, -axis.y)
                     : Vector3(0, limb.posTargetY - 0.125f * axis.y, -std::fabs(axis.x));
            // The clamp settings are two-dimensional: their x limits the limb's x and their y
            // limits its z. The vertical offset is not limited. Each minimum must not exceed its
            // maximum, as std::clamp requires.
            limb.newPosition.x =
                std::clamp(limb.newPosition.x, limb.minClampPosition.x, limb.maxClampPosition.x);
            limb.newPosition.z =
                std::clamp(limb.newPosition.z, limb.minClampPosition.y, limb.maxClampPosition.y);
            // Up to here the value is an offset. Adding the recorded rest position makes it a
            // local position, so movement never accumulates from pass to pass.
            limb.newPosition += limb.originalPosition;
            if (Transform* target = limb.targetToFollow.get()) {
                target->setLocalPosition(Vector3::slerp(target->localPosition(), limb.newPosition,
                                                        limb.limbsMovementSpeed * dt));
                // The goal is read after the target has moved, so it includes this pass's step. If
                // the target is gone, the previous goal stays in use.
                limb.IKGoalPosition = target->position();
                limb.IKGoalRotation = target->rotation();
            }
        }
        // Such a limb steers a joint hint instead of a hand or foot, using the same stored
        // position and no rotation.
        if (limb.useIKHint) {
            anim.setIKHintPositionWeight(limb.IKHint, limb.currentIKWeight);
            anim.setIKHintPosition(limb.IKHint, limb.IKGoalPosition);
        } else {
            anim.setIKPositionWeight(limb.IKGoal, limb.currentIKWeight);
            anim.setIKRotationWeight(limb.IKGoal, limb.currentIKWeight);
            anim.setIKPosition(limb.IKGoal, limb.IKGoalPosition);
            anim.setIKRotation(limb.IKGoal, limb.IKGoalRotation);
        }
    }
    // The centre of mass tilts with the movement input.
    if (!disablingIKBodyInfoActive) {
        const bool increased = state.increaseRotationAmountWhenHigherSpeed && controller &&
                               controller->movementSpeedIncreased;
        state.currentIKBodyCOMRotationAmountX =
            increased ? state.increasedIKBodyCOMRotationAmountX : state.IKBodyCOMRotationAmountX;
        state.currentIKBodyCOMRotationAmountY =
            increased ? state.increasedIKBodyComRotationAmountY : state.IKBodyComRotationAmountY;
        state.currentIKBodyCOMRotationSpeed =
            increased ? state.increasedIKBodyCOMRotationSpeed : state.IKBodyCOMRotationSpeed;
        // In 3d movement forward input tilts about x and sideways input about z. Otherwise both
        // feed x: with an amount of 20, axis (1, 0) gives -20, (0, 1) gives 20, and (1, 1) cancels
        // out to 0.
        const Vector2 axis = playerInputAxis;
        // A drawn weapon keeps the body upright.
        playerWeaponsManager* weapons = weaponsManager.get();
        if (weapons && weapons->isUsingWeapons())
            targetRotation = Vector3::zero();
        else
            targetRotation =
                in3d
                    ? Vector3(axis.y * state.currentIKBodyCOMRotationAmountY, 0,
                              axis.x * state.currentIKBodyCOMRotationAmountX)
                    : Vector3(-(std::fabs(axis.x) - axis.y) * state.currentIKBodyCOMRotationAmountX,
                              0, 0);
        if (Transform* com = IKBodyCOM.get())
            com->setLocalRotation(easeToward(com->localRotation(),
                                             Quaternion::euler(targetRotation),
                                             state.currentIKBodyCOMRotationSpeed, dt));
    }
    return true;
}

// ---- Power arms ----

void IKSystem::changeArmState(float value) {
    // The flag is set even for a value of 0, so that the pass can fade the weight and then clear
    // it. In weapons mode the arms are dropped directly.
    usingArms = currentAimMode != aimMode::weapons;
    // The zipline uses the same IKWeight, so while hanging the target is held at 1; passing the
    // value on could loosen the hands from the line.
    IKWeightTargetValue = usingZipline ? 1 : value;
}

// Cuts the weight to zero at once, where changeArmState(0) lets it fade.
void IKSystem::disableArmsState() {
    usingArms = false;
    IKWeight = IKWeightTargetValue = 0;
}

// Both sides share one current hand target and one elbow target. Changing side moves them onto the
// chosen side's reference poses and redirects the goal and the hint.
void IKSystem::changeArmSide(bool value) {
    Transform* hand = currentHandIKPos.get();
    Transform* from = value ? rightHandIKPos.get() : leftHandIKPos.get();
    if (hand && from) hand->setPositionAndRotation(from->position(), from->rotation());
    Transform* elbow = currentElbowIKPos.get();
    Transform* elbowFrom = value ? rightElbowIKPos.get() : leftElbowIKPos.get();
    if (elbow && elbowFrom) elbow->setPosition(elbowFrom->position());
    currentHand = value ? engine::AvatarIKGoal::RightHand : engine::AvatarIKGoal::LeftHand;
    currenElbow = value ? engine::AvatarIKHint::RightElbow : engine::AvatarIKHint::LeftElbow;
    // This must follow the move above, since the new local y becomes the full reach. Setting all
    // three distances together keeps the next pass from easing out of the other arm's reach.
    if (hand) originalDist = currentDist = hitDist = hand->localPosition().y;
}

void IKSystem::startRecoil(float recoilSpeed, float recoilAmount) {
    // Two recoils at once would both move currentDist toward different goals, so the earlier one
    // is stopped first.
    stopTask(powerHandRecoil);
    powerHandRecoil = startTask(recoil(recoilSpeed, recoilAmount));
}

// A kick back by `recoilAmount` and the return to the reach before it.
engine::Task IKSystem::recoil(float recoilSpeed, float recoilAmount) {
    originalCurrentDist = currentDist;
    const float goal = currentDist - recoilAmount;
    // Each frame covers the fraction t of the distance that remains, so the kick speeds up and its
    // last step lands on the goal. With recoilSpeed 2 and frames of 0.25 s, t is 0.5 and then 1:
    // from 0.6 toward 0.4 the reach goes to 0.5, then 0.4, if nothing else moves it. The speed
    // must be positive, or t never reaches 1.
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime() * recoilSpeed;
        // The clamp prevents overshoot when a long frame takes t past 1.
        currentDist += (goal - currentDist) * clamp01(t);
        co_await engine::nextFrame();
    }
    // The return uses the same easing, so the whole recoil takes about 2 / recoilSpeed seconds.
    for (float t = 0; t < 1;) {
        t += engine::Time::deltaTime() * recoilSpeed;
        currentDist += (originalCurrentDist - currentDist) * clamp01(t);
        co_await engine::nextFrame();
    }
}

// Switching off only starts a fade; onAnimatorIK clears headLookStateEnabled when the fade is
// done. Speed and target are replaced in both cases, so a caller switching off must still pass the
// target if the head is to keep following it during the fade.
void IKSystem::setHeadLookState(bool state, float newHeadLookSpeed, Transform* newHeadLookTarget) {
    if (state) {
        headLookStateEnabled = true;
        headWeightTarget = 1;
        disableHeadLookState = false;
    } else {
        headWeightTarget = 0;
        disableHeadLookState = true;
    }
    headLookSpeed = newHeadLookSpeed;
    headLookTarget = newHeadLookTarget;
}

// The match is exact and case-sensitive, and any other name leaves the mode as it was.
// changeArmState uses the mode to decide whether the power arms may be used.
void IKSystem::setCurrentAimModeType(const std::string& newAimModeTypeName) {
    if (newAimModeTypeName == "Weapons") currentAimMode = aimMode::weapons;
    if (newAimModeTypeName == "Powers") currentAimMode = aimMode::hands;
}

// ---- Grabbed objects and body states ----

void IKSystem::setGrabbingHandState(int grabbingHandID, bool isRightHand) {
    // Once the component is disabled the animator's grab IDs can no longer be changed from here,
    // so they have to be reset before that.
    if (!componentEnabled) return;
    if (showDebugPrint)
        engine::Debug::log("setting grabbing hand id state " + std::to_string(grabbingHandID) +
                           " " + (isRightHand ? "True" : "False"));
    if (engine::Animator* anim = animator.get())
        anim->setInteger(isRightHand ? rightHandGrabbingIDName : leftHandGrabbingIDName,
                         grabbingHandID);
}

void IKSystem::setGrabedObjectState(bool state, bool IKSystemEnabledToGrabState,
                                    const std::vector<handInfo>& hands) {
    objectGrabbed = state;
    IKSystemEnabledToGrab = IKSystemEnabledToGrabState;
    // On release both grab IDs go back to 0. The old hand list stays but is no longer read,
    // because the pass tests objectGrabbed first.
    if (!state) {
        setGrabbingHandState(0, true);
        setGrabbingHandState(0, false);
        return;
    }
    // The list is copied, so the weights and positions stored by the pass do not reach the
    // caller's list.
    handInfoList = hands;
    // Any goal other than RightHand sets the left hand's ID.
    for (const handInfo& hand : handInfoList)
        if (hand.useAnimationGrabbingHand)
            setGrabbingHandState(hand.grabbingHandID,
                                 hand.IKGoal == engine::AvatarIKGoal::RightHand);
}

void IKSystem::setIKBodyInfoListOriginalPosition() {
    // The positions are taken once only. A later reading could record a target that a body state
    // had already moved, and the rest position would drift.
    if (IKBodyInfoStateListOriginalPositionAssigned) return;
    IKBodyInfoStateListOriginalPositionAssigned = true;
    for (IKBodyInfoState& state : IKBodyInfoStateList)
        for (IKBodyInfo& limb : state.IKBodyInfoList)
            if (Transform* target = limb.targetToFollow.get())
                limb.originalPosition = target->localPosition();
}

// Starts or fades out a body state by setting limb targets; the weights themselves move in
// bodyPass. If several entries share the name, the last one becomes current.
void IKSystem::setIKBodyState(bool state, const std::string& IKBodyStateName) {
    setIKBodyInfoListOriginalPosition();
    for (IKBodyInfoState& entry : IKBodyInfoStateList)
        if (entry.Name == IKBodyStateName) {
            // This points into IKBodyInfoStateList, so that list must not be resized while the
            // pointer is in use.
            currentIKBodyInfoState = &entry;
            entry.currentlyActive = state;
        }
    // A name that never matched leaves no state to switch.
    if (!currentIKBodyInfoState) return;
    IKBodyInfoState& current = *currentIKBodyInfoState;
    for (IKBodyInfo& limb : current.IKBodyInfoList) {
        if (state) {
            // At the start the target jumps above its rest position by the multiplier, in local
            // units: 2 puts it 2 higher. posTargetY gets its own starting offset, which bodyPass
            // eases away during the delay.
            if (Transform* target = limb.targetToFollow.get())
                target->setLocalPosition(limb.originalPosition +
                                         Vector3::up() *
                                             current.extraVerticalPositionAtStartMultiplier);
            limb.posTargetY = current.extraVerticalPositionAtStart;
        }
        limb.IKBodyWeigthTarget = state ? 1.0f : 0.0f;
        // usingHands here is the value from the latest IK pass. A hand already held starts as busy
        // with target 0, and bodyPass raises the target to 1 when the hands become free.
        if (limb.isHand && usingHands && !limb.bodyPartBusy) {
            limb.bodyPartBusy = true;
            limb.IKBodyWeigthTarget = 0;
        }
    }
    if (state) {
        IKBodyInfoActive = true;
        disablingIKBodyInfoActive = false;
    } else {
        // IKBodyInfoActive stays true so that bodyPass keeps running and fades the limbs.
        // Meanwhile the task started here brings the body upright.
        disablingIKBodyInfoActive = true;
        resetBodyRotation();
    }
    // bodyPass measures delayForVerticalMovement from this moment.
    lastTimeIkBodyStateActive = engine::Time::time();
}

void IKSystem::resetBodyRotation() {
    stopTask(bodyRotationCoroutine);
    // The task reads its speed through currentIKBodyInfoState on every frame, so it may only start
    // when a state exists.
    if (currentIKBodyInfoState) bodyRotationCoroutine = startTask(resetRotation());
}

engine::Task IKSystem::resetRotation() {
    targetRotation = Vector3::zero();
    for (float t = 0;;) {
        // The turn starts each frame from the current rotation with a growing t, so it speeds up.
        // At speed 2 and frames of 0.25 s, t is 0.5 and then 1.
        t += engine::Time::deltaTime() * currentIKBodyInfoState->IKBodyCOMRotationSpeed;
        if (Transform* com = IKBodyCOM.get())
            com->setLocalRotation(
                Quaternion::lerp(com->localRotation(), Quaternion::identity(), t));
        co_await engine::nextFrame();
        // The test comes after the rotation has been applied, so the step with t at 1 or more is
        // always carried out. The speed must be positive for the loop to end.
        if (t >= 1) co_return;
    }
}

// ---- Switches ----

void IKSystem::enableOrDisableIKSystemManagerState(bool state) {
    // This has to run while componentEnabled is still true: leaving a vehicle resets the grab IDs
    // through setGrabbingHandState, which does nothing on a disabled component.
    if (!state) disableAllIKStates();
    setEnabled(state);
    componentEnabled = state;
}

// Stops everything at once, with weights set to zero instead of fading.
void IKSystem::disableAllIKStates() {
    // currentIKWeaponsPosition is passed on only while weaponSettings() still yields a record.
    if (currentIKWeaponsPosition && weaponSettings())
        stopIKWeaponHandMovementCoroutine(currentIKWeaponsPosition);
    usingArms = false;
    IKWeightTargetValue = IKWeight = 0;
    usingHands = false;
    stopIKWeaponsActions();
    resetIKCOMRotationChecked = false;
    headLookStateEnabled = false;
    IKBodyInfoActive = false;
    disablingIKBodyInfoActive = false;
    headWeightTarget = 0;
    // Leaving goes through the setter because it also resets the hand IDs and the steering float
    // in the animator; clearing the flag alone would leave them set.
    if (driving) setDrivingState(false, IKDrivingSettings);
    driving = false;
    if (usingZipline) {
        usingZipline = false;
        IKWeightTargetValue = 0;
        IKZiplineSettings = nullptr;
        ziplineOwner = nullptr;
    }
    objectGrabbed = false;
    IKSystemEnabledToGrab = false;
}

// ---- Driving ----

void IKSystem::setDrivingState(bool state, IKDrivingSystem::IKDrivingInformation* IKPositions,
                               IKDrivingSystem* vehicle) {
    // A true state without a record falls through to the leaving branch below. When leaving, the
    // passed record is ignored and the stored one is used.
    if (state && IKPositions) {
        driving = true;
        IKDrivingSettings = IKPositions;
        drivingVehicle = vehicle;
        const IKDrivingSystem::seatInfo& place = IKPositions->vehicleSeatInfo;
        if (place.useGrabbingHandID) {
            setGrabbingHandState(place.rightGrabbingHandID, true);
            setGrabbingHandState(place.leftGrabbingHandID, false);
        }
        return;
    }
    driving = false;
    // The record is fetched before the two fields are cleared at the end, because the animator
    // resets below depend on it.
    IKDrivingSystem::IKDrivingInformation* seat = drivingSeat();
    if (seat && seat->vehicleSeatInfo.useGrabbingHandID) {
        setGrabbingHandState(0, true);
        setGrabbingHandState(0, false);
    }
    // Besides zeroing the float, the ID goes back to -1, so the next ride hashes the name again.
    if (seat && seat->setSteeringWheelAnimationFromInput && seat->horizontalAnimatorID != -1) {
        if (engine::Animator* anim = animator.get()) anim->setFloat(seat->horizontalAnimatorID, 0);
        seat->horizontalAnimatorID = -1;
    }
    IKDrivingSettings = nullptr;
    drivingVehicle = nullptr;
}

IKDrivingSystem::IKDrivingInformation* IKSystem::drivingSeat() const {
    // A record handed in with its vehicle is only read while that vehicle exists.
    if (drivingVehicle.lifeBlock() && !drivingVehicle.get()) return nullptr;
    // Without a vehicle there is nothing to check, so a record passed alone must live as long as
    // the ride does.
    return IKDrivingSettings;
}

void IKSystem::drivingPass(engine::Animator& anim, float dt) {
    IKDrivingSystem::IKDrivingInformation* seat = drivingSeat();
    if (!seat) return;
    // The weight is kept in the seat's record, so each seat continues from its own value. It eases
    // to 1 after boarding and to 0 while the passenger is being released, and at a settled 1 the
    // easing is skipped.
    const float target = seat->disableIKOnPassengerSmoothly ? 0.0f : 1.0f;
    if (seat->disableIKOnPassengerSmoothly || seat->currentDriveIkWeightValue != 1)
        seat->currentDriveIkWeightValue =
            easeToward(seat->currentDriveIkWeightValue, target, 2, dt);
    const float weight = currentDriveIkWeightValue = seat->currentDriveIkWeightValue;
    if (seat->useIKOnVehicle) {
        for (const auto& goal : seat->IKDrivingPos)
            if (Transform* t = goal.position.get()) {
                anim.setIKPositionWeight(goal.limb, weight);
                anim.setIKRotationWeight(goal.limb, weight);
                anim.setIKPosition(goal.limb, t->position());
                anim.setIKRotation(goal.limb, t->rotation());
            }
        for (const auto& hint : seat->IKDrivingKneePos)
            if (Transform* t = hint.position.get()) {
                anim.setIKHintPositionWeight(hint.knee, weight);
                anim.setIKHintPosition(hint.knee, t->position());
            }
    }
    // This follows its own flag, so the passenger can be held to the seat even when the vehicle
    // uses no IK goals.
    if (seat->adjustPassengerPositionActive)
        if (Transform* place = seat->vehicleSeatInfo.seatTransform.get())
            transform().setPositionAndRotation(place->position(), place->rotation());
    if (seat->useIKOnVehicle) {
        if (seat->useSteerDirection)
            if (Transform* steer = seat->steerDirecion.get()) {
                // The look point lies one unit ahead of the steer transform. If a head look
                // position is also in use, its point and weights are written afterwards and
                // replace these.
                anim.setLookAtPosition(steer->position() + steer->forward());
                anim.setLookAtWeight(settings.weight, settings.bodyWeight, settings.headWeight,
                                     settings.eyesWeight, settings.clampWeight);
            }
        if (seat->shakePlayerBodyOnCollision) seatShake(*seat, dt);
        if (seat->useHeadLookPosition)
            if (Transform* look = seat->headLookPosition.get()) {
                anim.setLookAtWeight(1, 0, 1);
                anim.setLookAtPosition(look->position());
            }
    }
    if (seat->setSteeringWheelAnimationFromInput) {
        // The name is hashed on the first pass; the float is written from the next one.
        if (seat->horizontalAnimatorID == -1)
            seat->horizontalAnimatorID =
                engine::Animator::stringToHash(seat->horizontalAnimatorName);
        else
            anim.setFloat(seat->horizontalAnimatorID, seat->currentSteeringWheelInputValue, 0.1f,
                          engine::Time::fixedDeltaTime());
    }
}

// The seated body sways with the vehicle's turns and, after a collision, shakes with a fading
// sine and cosine bob.
void IKSystem::seatShake(IKDrivingSystem::IKDrivingInformation& seat, float dt) {
    // Removes a share of the shake on each pass: with shakeFadeSpeed 5 and a step of 0.02 s that
    // is a tenth of what is left. The clamp keeps a long frame from pushing the shake past zero.
    seat.currentSeatShake =
        Vector3::lerp(seat.currentSeatShake, Vector3::zero(), clamp01(seat.shakeFadeSpeed * dt));
    Vector3 r = Vector3::scale(seat.currentAngularDirection, seat.forceDirection);
    const float phase = engine::Time::time() * seat.shakeSpeed;
    // The bob has half strength on x and z and full strength on y: a shake of (4, 2, 4) swings
    // each axis by up to 2. Sine on z against cosine on x and y puts the roll a quarter cycle
    // apart from the others.
    r.x += seat.currentSeatShake.x * std::cos(phase) * 0.5f;
    r.y -= seat.currentSeatShake.y * std::cos(phase);
    r.z += seat.currentSeatShake.z * std::sin(phase) * -0.5f;
    // The limits are crossed: the x angle uses their z component and the z angle their x. Sorting
    // each pair lets a limit be given in either order, so 30 and -30 still mean -30 to 30, and
    // std::clamp gets the ordered bounds it needs.
    const Vector3 lo = seat.shakeForceDirectionMinClamp, hi = seat.shakeForceDirectionMaxClamp;
    r.x = std::clamp(r.x, std::min(lo.z, hi.z), std::max(lo.z, hi.z));
    r.y = std::clamp(r.y, std::min(lo.y, hi.y), std::max(lo.y, hi.y));
    r.z = std::clamp(r.z, std::min(lo.x, hi.x), std::max(lo.x, hi.x));
    drivingBodyRotation = seat.currentSeatUpRotation = r;
    if (Transform* body = seat.playerBodyParent.get())
        body->setLocalRotation(
            easeToward(body->localRotation(), Quaternion::euler(r), seat.stabilitySpeed, dt));
}

// Turns the head bone directly for a driver whose seat asks for a look direction. It does nothing
// outside a vehicle, or when the seat's record can no longer be read.
void IKSystem::lateUpdate() {
    IKDrivingSystem::IKDrivingInformation* seat = driving ? drivingSeat() : nullptr;
    if (!seat || !seat->useIKOnVehicle || !seat->useHeadLookDirection) return;
    Transform* look = seat->headLookDirection.get();
    if (!look) return;
    // A cached head that no longer exists also counts as missing, so the bone is looked up again.
    Transform* head = playerHeadLocated ? playerHead.get() : nullptr;
    if (!head) {
        // Found on the first frame that needs it; the turn starts on the next one.
        const engine::Animator* anim = animator.get();
        playerHead = anim ? anim->getBoneTransform(engine::HumanBodyBones::Head) : nullptr;
        playerHeadLocated = playerHead.get() != nullptr;
        return;
    }
    // The look direction is expressed in the head's own axes and in the look transform's axes,
    // where it is simply forward. The rotation from the first to the second leads back to forward,
    // so the angles are negated: a direction 30 degrees to one side gives -30, and the head turns
    // by 30.
    const Vector3 forward = look->forward();
    const Quaternion r = Quaternion::fromToRotation(head->inverseTransformDirection(forward),
                                                    look->inverseTransformDirection(forward));
    head->setLocalEulerAngles(r.eulerAngles() * -1.0f);
}

// ---- Zipline ----

void IKSystem::ziplineState(bool state, zipline::IKZiplineInfo* IKPositions, zipline* owner) {
    usingZipline = state;
    IKZiplineSettings = state ? IKPositions : nullptr;
    ziplineOwner = state ? owner : nullptr;
    // Only the target changes here. The pass moves IKWeight from wherever it stands, including a
    // value left by the power arms.
    IKWeightTargetValue = state ? 1.0f : 0.0f;
}

zipline::IKZiplineInfo* IKSystem::ziplineRecord() const {
    // An owner that was set but has since been destroyed makes its record unusable. With no owner
    // given the record is returned unchecked, as in drivingSeat.
    if (ziplineOwner.lifeBlock() && !ziplineOwner.get()) return nullptr;
    return IKZiplineSettings;
}

void IKSystem::ziplinePass(engine::Animator& anim) {
    zipline::IKZiplineInfo* line = ziplineRecord();
    if (!line) return;
    for (const auto& goal : line->IKGoals)
        if (Transform* t = goal.position.get()) {
            anim.setIKPositionWeight(goal.limb, IKWeight);
            anim.setIKRotationWeight(goal.limb, IKWeight);
            anim.setIKPosition(goal.limb, t->position());
            anim.setIKRotation(goal.limb, t->rotation());
        }
    for (const auto& hint : line->IKHints)
        if (Transform* t = hint.position.get()) {
            anim.setIKHintPositionWeight(hint.limb, IKWeight);
            anim.setIKHintPosition(hint.limb, t->position());
        }
    // The body is placed on the line after the goals are written, and this does not wait for
    // IKWeight: the character hangs there from the first pass.
    if (Transform* body = line->bodyPosition.get())
        transform().setPositionAndRotation(body->position(), body->rotation());
}

// Stops the recoil, the body turn and the movement of each hand in the weapon record. Reach and
// tilt stay where the last step left them.
void IKSystem::stopAllMovementCoroutines() {
    stopTask(powerHandRecoil);
    stopTask(bodyRotationCoroutine);
    if (IKWeaponInfo* settings = weaponSettings())
        for (IKWeaponsPosition& hand : settings->handsInfo)
            stopIKWeaponHandMovementCoroutine(&hand);
}

// ---- The temporary client ----

void IKSystem::setTemporalOnAnimatorIKComponent(OnAnimatorIKComponent* client, bool state) {
    temporalOnAnimatorIKComponent = client;
    if (client) client->setActiveState(state);
    // Both a true state and a real client are needed to be served. After switching off, the
    // reference stays and only this flag stops the calls.
    temporalOnAnimatorIKComponentAssigned = state && client;
}

// Takes the slot only if it is free or already belongs to this client; otherwise the request is
// dropped without notice.
void IKSystem::setTemporalOnAnimatorIKComponentActiveIfNotInUse(OnAnimatorIKComponent* client) {
    if (!temporalOnAnimatorIKComponentAssigned || temporalOnAnimatorIKComponent.get() == client)
        setTemporalOnAnimatorIKComponent(client, true);
}

// A client that has since been replaced cannot remove its successor, because the stored reference
// no longer matches.
void IKSystem::removeThisTemporalOnAnimatorIKComponentIfIsCurrent(OnAnimatorIKComponent* client) {
    if (temporalOnAnimatorIKComponent.get() == client)
        setTemporalOnAnimatorIKComponent(client, false);
}

bool IKSystem::checkIfTemporalOnAnimatorIKComponentIfIsCurrent(
    OnAnimatorIKComponent* client) const {
    // Compares the stored reference only, so it remains true for a client that was switched off
    // but not replaced.
    return temporalOnAnimatorIKComponent.get() == client;
}
