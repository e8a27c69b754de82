// The weapon hands of the IK hub: the weights with which the hands on a fire weapon (or on each
// weapon of a dual pair) fade in and out, their goals and elbow hints, and the operations the
// weapons code uses to put the hands on a weapon and take them off.
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/IKSystemRamps.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

using ikRamps::stepToward;

namespace {

using IKWeaponsPosition = IKWeaponSystem::IKWeaponsPosition;

// Limb numbers come from weapon data: anything outside the four goals and hints is ignored.
bool validLimb(int limb) {
    return limb >= 0 && limb <= 3;
}

// Entry 0 of a dual record's hands, or null.
IKWeaponsPosition* firstHand(IKWeaponSystem::dualWeaponInfo& info) {
    return info.handsInfo.empty() ? nullptr : &info.handsInfo.front();
}

// A record handed in with its weapon object is read only while that object exists.
template <typename T>
T* whileAlive(T* record, const Ref<SceneObject>& owner) {
    // A reference that was never set has no life block and lets the record through. One whose
    // object has been destroyed still has the block but yields null, and then the record must not
    // be read.
    if (owner.lifeBlock() && !owner.get()) return nullptr;
    return record;
}

// Weight and target are set to the same value, so no ramp follows. With weight 0 the hand still
// counts as in position, but the animation keeps control of it.
void putHandOnGrip(IKWeaponsPosition& hand, float weight) {
    hand.HandIKWeight = hand.targetValue = weight;
    hand.elbowInfo.elbowIKWeight = hand.elbowInfo.targetValue = weight;
    hand.transformFollowByHand = hand.position;
    hand.handInPositionToAim = true;
}

}  // namespace

// Null can mean no weapon or a destroyed one; weaponWeightsPass tells them apart by looking at the
// raw pointer as well.
IKSystem::IKWeaponInfo* IKSystem::weaponSettings() const {
    return whileAlive(IKWeaponsSettings, IKWeaponsSettingsOwner);
}
IKSystem::IKWeaponInfo* IKSystem::rightPairSettings() const {
    return whileAlive(IKWeaponsRightHandSettings, rightPairOwner);
}
IKSystem::IKWeaponInfo* IKSystem::leftPairSettings() const {
    return whileAlive(IKWeaponsLeftHandSettings, leftPairOwner);
}

// ---- The IK pass ----

void IKSystem::weaponWeightsPass(float dt) {
    IKWeaponInfo* settings = weaponSettings();
    // A weapon whose object is gone takes its hands with it.
    if (IKWeaponsSettings && !settings && !usingDualWeapon) {
        // With the record gone there are no hand weights left to count down, so the flags are
        // cleared directly. A dual pair is left out because it works from its own two records.
        IKWeaponsSettings = nullptr;
        usingWeapons = disableWeapons = disablingDualWeapons = false;
        return;
    }
    const bool fading = disableWeapons || disablingDualWeapons;
    // Counting starts afresh in every pass, so handsDisabled means hands at 0 now, not hands that
    // have passed through 0 at some time.
    if (fading) handsDisabled = 0;
    const bool fba = fullBodyAwarenessActive;
    // Read from the current weapon's record, so in a dual pair it holds for both hands alike.
    const bool elbowOff = fba && settings && settings->ignoreIKElbowsOnFBA;
    // Hands taking part this pass: the fade-out ends once two of them (or all, when the weapon
    // has fewer) have reached weight 0.
    int hands = 0;
    auto stepElbow = [&](IKWeaponsPosition& hand) {
        IKWeaponSystem::IKWeaponsPositionElbow& elbow = hand.elbowInfo;
        // The override leaves elbow.targetValue untouched, so the hint fades back in by itself
        // once full-body awareness ends.
        const float target = elbowOff ? 0.0f : elbow.targetValue;
        // The elbow shares the hand's IKSpeed. At speed 4 and a frame of 0.02 s the step is 0.08,
        // so a change from 0 to 1 takes 13 passes, the last one landing exactly.
        elbow.elbowIKWeight = stepToward(elbow.elbowIKWeight, target, hand.IKSpeed, dt);
    };
    if (usingDualWeapon) {
        IKWeaponInfo* right = rightPairSettings();
        IKWeaponInfo* left = leftPairSettings();
        // Each weapon lends only the hand of its own side, and only while dualWeaponActive is set.
        // A missing side is not counted, so the fade-out of a lone weapon waits for one hand.
        IKWeaponsPosition* pair[2] = {
            right && right->dualWeaponActive ? firstHand(right->rightHandDualWeaopnInfo) : nullptr,
            left && left->dualWeaponActive ? firstHand(left->leftHandDualWeaponInfo) : nullptr};
        for (IKWeaponsPosition* hand : pair) {
            if (!hand) continue;
            ++hands;
            hand->HandIKWeight =
                stepToward(hand->HandIKWeight, hand->targetValue, hand->IKSpeed, dt);
            // In full-body awareness the elbow is stepped even when weight and target agree: with
            // both at 1 and elbowOff set, it still has to go down to 0.
            if (fba || hand->elbowInfo.elbowIKWeight != hand->elbowInfo.targetValue)
                stepElbow(*hand);
            if (disablingDualWeapons && hand->HandIKWeight == 0) ++handsDisabled;
        }
    } else if (settings) {
        const size_t count = settings->handsInfo.size();
        for (size_t i = 0; i < count; ++i) {
            IKWeaponsPosition& hand = settings->handsInfo[i];
            ++hands;
            // A hand that lets go of the weapon (a one-hand grip) keeps its weight unless it is
            // released altogether.
            const bool follows = hand.targetValue == 0 || !hand.ignoreIKWeight;
            if (follows)
                hand.HandIKWeight =
                    stepToward(hand.HandIKWeight, hand.targetValue, hand.IKSpeed, dt);
            const IKWeaponSystem::IKWeaponsPositionElbow& elbow = hand.elbowInfo;
            // The elbow obeys the same rule as the hand, frozen by ignoreIKWeight unless its
            // target is 0, except in full-body awareness, where it is stepped in any case.
            if (fba || (elbow.elbowIKWeight != elbow.targetValue &&
                        (elbow.targetValue == 0 || !hand.ignoreIKWeight)))
                stepElbow(hand);
            // Comparing with exactly 0 works because stepToward returns the target itself once it
            // is within one step.
            if (disableWeapons && hand.HandIKWeight == 0) ++handsDisabled;
        }
    }
    // With two hands both must be at 0, with three any two will do, with one that one is enough.
    // With none, 0 >= 0 holds and the fade-out ends in the same pass.
    if (fading && handsDisabled >= std::min(hands, 2)) {
        disableWeapons = disablingDualWeapons = false;
        usingWeapons = usingDualWeapon = false;
        handsDisabled = 0;
        checkHandsInPosition(false);
    }
}

void IKSystem::applyWeaponHand(engine::Animator& anim, IKWeaponsPosition& hand) {
    currentIKWeaponsPosition = &hand;
    // The limb number is checked before the cast, so a value outside the enum does not reach the
    // animator. Of these numbers, 2 is the left hand and 3 the right.
    if (validLimb(hand.limb)) {
        const auto goal = static_cast<engine::AvatarIKGoal>(hand.limb);
        anim.setIKPositionWeight(goal, hand.HandIKWeight);
        anim.setIKRotationWeight(goal, hand.HandIKWeight);
        // A hand with nothing to follow keeps its animated pose under the weight.
        if (Transform* follow = hand.transformFollowByHand.get()) {
            // While a hand travels this is its waypoint follower, and afterwards the grip;
            // moveThroughWaypoints and putHandOnGrip make that switch.
            anim.setIKPosition(goal, follow->position());
            anim.setIKRotation(goal, follow->rotation());
        }
    }
    const IKWeaponSystem::IKWeaponsPositionElbow& elbow = hand.elbowInfo;
    // The hint has its own number and weight, so an elbow can fade separately from its hand.
    // Without a place to point at, only the weight is set.
    if (validLimb(elbow.elbow)) {
        const auto hint = static_cast<engine::AvatarIKHint>(elbow.elbow);
        anim.setIKHintPositionWeight(hint, elbow.elbowIKWeight);
        if (Transform* place = elbow.position.get())
            anim.setIKHintPosition(hint, place->position());
    }
}

void IKSystem::weaponGoalsPass(engine::Animator& anim) {
    // The dual path ends with a return, so the single weapon's record drives no goal while a pair
    // is in use.
    if (usingDualWeapon) {
        IKWeaponInfo* right = rightPairSettings();
        if (right && right->dualWeaponActive)
            if (IKWeaponsPosition* hand = firstHand(right->rightHandDualWeaopnInfo))
                applyWeaponHand(anim, *hand);
        IKWeaponInfo* left = leftPairSettings();
        if (left && left->dualWeaponActive)
            if (IKWeaponsPosition* hand = firstHand(left->leftHandDualWeaponInfo))
                applyWeaponHand(anim, *hand);
        return;
    }
    IKWeaponInfo* settings = weaponSettings();
    if (!settings) return;
    const size_t count = settings->handsInfo.size();
    // Hands not used on the weapon are left to the animation here, although weaponWeightsPass
    // still steps their weights and counts them for the fade-out.
    for (size_t i = 0; i < count; ++i)
        if (settings->handsInfo[i].handUsedInWeapon) applyWeaponHand(anim, settings->handsInfo[i]);
}

void IKSystem::fireWeaponHeadLookPass(engine::Animator& anim, float dt) {
    // Leaving early does not reset currentHeadWeight, so the ramp later resumes from the value it
    // had.
    const playerWeaponsManager* weapons = weaponsManager.get();
    if (!weapons || fullBodyAwarenessActive || !weapons->currentWeaponUsesHeadLookWhenAiming())
        return;
    // A reload with animation keeps the head free even while the aim is held.
    const playerWeaponSystem* firearm = weapons->getCurrentWeaponSystem();
    const bool reloading = firearm && firearm->isReloadingWithAnimationActive();
    headWeightTarget = weapons->aimingInThirdPerson && !reloading ? 1.0f : 0.0f;
    // Letting go of the aim, or reloading, lowers the weight step by step instead of snapping the
    // head back. At a look speed of 5 and a frame of 0.02 s it changes by 0.1 a pass, about ten
    // passes for the full turn.
    currentHeadWeight = ikRamps::stepToward(currentHeadWeight, headWeightTarget,
                                            weapons->getCurrentWeaponHeadLookSpeed(), dt);
    // Only the head's share is ramped; the overall and body weights come straight from the
    // settings. The target is set even while the head is fading back, so it keeps its direction on
    // the way out.
    anim.setLookAtWeight(fireWeaponsHeadWeight, fireWeaponsBodyWeight, currentHeadWeight);
    anim.setLookAtPosition(weapons->getCurrentHeadLookTargetPosition());
}

// ---- Operations ----

void IKSystem::quickDrawWeaponState(IKWeaponInfo* IKPositions) {
    IKWeaponsSettings = IKPositions;
    IKWeaponsSettingsOwner = IKPositions ? IKPositions->weapon : Ref<SceneObject>();
    if (!IKPositions) return;
    // Running movements are stopped before the hands are placed, since they would go on to
    // overwrite the follow target and the weights. For a pair both sides are stopped, though only
    // one hand is placed below.
    if (usingDualWeapon) {
        if (IKWeaponInfo* right = rightPairSettings())
            if (IKWeaponsPosition* hand = firstHand(right->rightHandDualWeaopnInfo))
                stopIKWeaponHandMovementCoroutine(hand);
        if (IKWeaponInfo* left = leftPairSettings())
            if (IKWeaponsPosition* hand = firstHand(left->leftHandDualWeaponInfo))
                stopIKWeaponHandMovementCoroutine(hand);
    } else {
        for (IKWeaponsPosition& hand : IKPositions->handsInfo)
            stopIKWeaponHandMovementCoroutine(&hand);
    }
    usingWeapons = true;
    if (usingDualWeapon) {
        IKWeaponSystem::dualWeaponInfo& info = IKPositions->usedOnRightHand
                                                   ? IKPositions->rightHandDualWeaopnInfo
                                                   : IKPositions->leftHandDualWeaponInfo;
        if (IKWeaponsPosition* hand = firstHand(info))
            putHandOnGrip(*hand, checkIfDeactivateIKIfNotAimingActive(IKPositions) ? 0.0f : 1.0f);
    } else {
        const playerController* controller = playerControllerManager.get();
        const bool crouching = controller && controller->crouching;
        for (IKWeaponsPosition& hand : IKPositions->handsInfo) {
            // Full-body awareness outranks both crouching and deactivateIKIfNotAiming. The
            // one-hand grip comes last and outranks all three: with awareness on, the drawing hand
            // gets 1 and the other hand 0.
            float weight = fullBodyAwarenessActive                             ? 1.0f
                           : IKPositions->deactivateIKIfNotAiming || crouching ? 0.0f
                                                                               : 1.0f;
            if (IKPositions->usingWeaponAsOneHandWield && !hand.usedToDrawWeapon) weight = 0;
            putHandOnGrip(hand, weight);
        }
    }
    // Runs after the loop because it counts hands in position: two of them make the record's
    // handsInPosition true.
    checkHandsInPosition(true);
}

void IKSystem::quickDrawWeaponStateDualWeapon(IKWeaponInfo* IKPositions, bool isRigthWeapon) {
    IKWeaponsSettings = IKPositions;
    IKWeaponsSettingsOwner = IKPositions ? IKPositions->weapon : Ref<SceneObject>();
    if (!IKPositions) return;
    // The argument selects whose movement is stopped, while the record's own usedOnRightHand
    // selects the hand that is placed. The other weapon's movement goes on undisturbed.
    if (isRigthWeapon) {
        if (IKWeaponInfo* right = rightPairSettings())
            if (IKWeaponsPosition* hand = firstHand(right->rightHandDualWeaopnInfo))
                stopIKWeaponHandMovementCoroutine(hand);
    } else if (IKWeaponInfo* left = leftPairSettings()) {
        if (IKWeaponsPosition* hand = firstHand(left->leftHandDualWeaponInfo))
            stopIKWeaponHandMovementCoroutine(hand);
    }
    usingWeapons = true;
    IKWeaponSystem::dualWeaponInfo& info = IKPositions->usedOnRightHand
                                               ? IKPositions->rightHandDualWeaopnInfo
                                               : IKPositions->leftHandDualWeaponInfo;
    if (IKWeaponsPosition* hand = firstHand(info))
        putHandOnGrip(*hand, checkIfDeactivateIKIfNotAimingActive(IKPositions) ? 0.0f : 1.0f);
    checkHandsInPosition(true);
}

void IKSystem::quickKeepWeaponState() {
    // Both flags are raised so that the fade-out is followed whether one weapon or a pair is in
    // use; weaponWeightsPass lowers them together at the end.
    disableWeapons = true;
    disablingDualWeapons = true;
}

void IKSystem::setDisableWeaponsState(bool state) {
    // Only the flags change here, not the hands' targets. The fade-out counts as done when the
    // weights are at 0, and they get there only if the targets are 0.
    disableWeapons = state;
    disablingDualWeapons = state;
}

void IKSystem::setUsingDualWeaponState(bool state) {
    // Switching off is delayed: usingDualWeapon stays true so that the passes keep serving the
    // pair, and weaponWeightsPass clears it when the hands are at 0.
    if (state)
        usingDualWeapon = true;
    else
        disablingDualWeapons = true;
}

void IKSystem::disableUsingDualWeaponState() {
    // The immediate way out: no fade follows, and the weights in the pair's records stay at their
    // last values.
    usingDualWeapon = false;
    disablingDualWeapons = false;
}

void IKSystem::setIKWeaponsRightHandSettings(IKWeaponInfo* IKPositions) {
    // The owner is replaced along with the record, as rightPairSettings judges the one by the
    // other. Null clears both.
    IKWeaponsRightHandSettings = IKPositions;
    rightPairOwner = IKPositions ? IKPositions->weapon : Ref<SceneObject>();
}

void IKSystem::setIKWeaponsLeftHandSettings(IKWeaponInfo* IKPositions) {
    IKWeaponsLeftHandSettings = IKPositions;
    leftPairOwner = IKPositions ? IKPositions->weapon : Ref<SceneObject>();
}

bool IKSystem::checkIfDeactivateIKIfNotAimingActive(const IKWeaponInfo* IKPositions) const {
    // The order decides: full-body awareness keeps hand IK on even when crouching, and crouching
    // turns it off even without a record.
    if (fullBodyAwarenessActive) return false;
    if (const playerController* controller = playerControllerManager.get();
        controller && controller->crouching)
        return true;
    if (!IKPositions) return false;
    if (usingDualWeapon) {
        // For a pair, the side comes from the weapon set last, if it still exists, but the flag is
        // read from the record passed in. If that weapon is on the right, the right-hand entry of
        // IKPositions is used.
        const IKWeaponInfo* current = weaponSettings();
        const bool right = current ? current->usedOnRightHand : IKPositions->usedOnRightHand;
        return right ? IKPositions->rightHandDualWeaopnInfo.deactivateIKIfNotAiming
                     : IKPositions->leftHandDualWeaponInfo.deactivateIKIfNotAiming;
    }
    return IKPositions->deactivateIKIfNotAiming;
}

void IKSystem::resetWeaponHandIKWeight() {
    // Targets are kept, so a hand with target 1 starts fading in again from 0 at the next weight
    // pass. The records of a dual pair are not touched.
    if (IKWeaponInfo* settings = weaponSettings())
        for (IKWeaponsPosition& hand : settings->handsInfo) hand.HandIKWeight = 0;
}

void IKSystem::setElbowsIKTargetValue(float leftValue, float rightValue) {
    // Entries are matched by the hand's limb number, not by the elbow's. Only targets are written,
    // so the hints move over the following passes.
    if (IKWeaponInfo* settings = weaponSettings())
        for (IKWeaponsPosition& hand : settings->handsInfo) {
            if (hand.limb == 2) hand.elbowInfo.targetValue = leftValue;
            if (hand.limb == 3) hand.elbowInfo.targetValue = rightValue;
        }
}

void IKSystem::setGrabbingHandStateOnSingleHand(bool carryingWeapon, bool isRightHand,
                                                bool handInPosition) {
    IKWeaponInfo* settings = weaponSettings();
    if (!settings) return;
    for (const IKWeaponsPosition& hand : settings->handsInfo) {
        if (!hand.handUsedInWeapon || !hand.useGrabbingHandID) continue;
        // Comparing with 3 alone is not enough: with isRightHand false, a foot with limb 0 would
        // pass as a left hand, so limbs other than 2 and 3 are excluded as well.
        if ((hand.limb == 3) != isRightHand || (hand.limb != 2 && hand.limb != 3)) continue;
        setGrabbingHandState(handInPosition && carryingWeapon ? hand.grabbingHandID : 0,
                             isRightHand);
    }
}

void IKSystem::disableIKWeight() {
    // Despite its name this resets the head look and leaves the hand weights alone. If the weapon
    // is still aimed, the head ramps up again from 0.
    currentHeadWeight = 0;
    headWeightTarget = 0;
}

void IKSystem::stopIKWeaponsActions() {
    // All three records are visited whatever mode is active, so a task left from the other mode is
    // stopped too. An empty dual entry passes null, which the stop function accepts. Hand weights
    // and targets stay as they are.
    if (IKWeaponInfo* settings = weaponSettings())
        for (IKWeaponsPosition& hand : settings->handsInfo)
            stopIKWeaponHandMovementCoroutine(&hand);
    if (IKWeaponInfo* right = rightPairSettings())
        stopIKWeaponHandMovementCoroutine(firstHand(right->rightHandDualWeaopnInfo));
    if (IKWeaponInfo* left = leftPairSettings())
        stopIKWeaponHandMovementCoroutine(firstHand(left->leftHandDualWeaponInfo));
    usingWeapons = usingDualWeapon = false;
    disableWeapons = disablingDualWeapons = false;
}

// The argument is both the state looked for and the state written. With true it asks whether the
// hands have arrived, with false whether they have let go.
void IKSystem::checkHandsInPosition(bool drawingWeapon) {
    int inPosition = 0;
    if (usingDualWeapon) {
        if (IKWeaponInfo* right = rightPairSettings())
            if (IKWeaponsPosition* hand = firstHand(right->rightHandDualWeaopnInfo);
                hand && hand->handInPositionToAim == drawingWeapon)
                right->rightHandDualWeaopnInfo.handsInPosition = drawingWeapon;
        if (IKWeaponInfo* left = leftPairSettings())
            if (IKWeaponsPosition* hand = firstHand(left->leftHandDualWeaponInfo);
                hand && hand->handInPositionToAim == drawingWeapon)
                left->leftHandDualWeaponInfo.handsInPosition = drawingWeapon;
    } else if (IKWeaponInfo* settings = weaponSettings()) {
        for (const IKWeaponsPosition& hand : settings->handsInfo)
            if (hand.handInPositionToAim == drawingWeapon) ++inPosition;
        // Exactly two matching hands are needed, so a record with a single hand keeps its old
        // handsInPosition. In a pair, by contrast, the one hand of each side decides for its
        // weapon.
        if (inPosition == 2) settings->handsInPosition = drawingWeapon;
    }
    // A weapon drawn by an animation holds its grips with the animator's grabbing poses.
    const playerWeaponsManager* manager = weaponsManager.get();
    if (!manager || !manager->isUseDrawKeepWeaponAnimationActiveOnCurrentWeapon() ||
        manager->ignoreUseDrawKeepWeaponAnimation || manager->usingDualWeapon)
        return;
    // setIKWeaponState starts no movement for such a weapon, so no task sets the poses at the end
    // of a path. A hand gets its ID only when drawing with two hands in position, and otherwise 0.
    if (IKWeaponInfo* settings = weaponSettings())
        for (const IKWeaponsPosition& hand : settings->handsInfo)
            if (hand.handUsedInWeapon && hand.useGrabbingHandID)
                setGrabbingHandState(inPosition == 2 && drawingWeapon ? hand.grabbingHandID : 0,
                                     hand.limb == 3);
}

void IKSystem::setIKHandTargetValue(IKWeaponsPosition* IKWeaponPositionToCheck,
                                    float newTargetValue) {
    // Just the target changes; weaponWeightsPass moves the weight there at the hand's IKSpeed.
    if (IKWeaponPositionToCheck) IKWeaponPositionToCheck->targetValue = newTargetValue;
}

void IKSystem::stopIKWeaponHandMovementCoroutine(IKWeaponsPosition* IKWeaponPositionToCheck) {
    // Null and an already finished task are both accepted, so callers can pass a lookup result
    // directly and may call this repeatedly.
    if (IKWeaponPositionToCheck && IKWeaponPositionToCheck->handMovementCoroutine.running())
        stopTask(IKWeaponPositionToCheck->handMovementCoroutine);
}

void IKSystem::checkGrabbingHandsState(bool drawingWeapon, bool useGrabbingHandID,
                                       int grabbingHandID, bool isRightHand) {
    // ID 0 is sent when the weapon is put away. Hands without a grabbing ID are skipped, so
    // whatever pose they have is left alone.
    if (useGrabbingHandID) setGrabbingHandState(drawingWeapon ? grabbingHandID : 0, isRightHand);
}
