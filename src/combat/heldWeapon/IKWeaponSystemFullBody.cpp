// The held weapon's full-body-awareness offsets: in that view a weapon takes its third-person
// poses shifted (or placed outright) by the offsets of the situation it is in; each pose change
// refreshes the situation's offsets from the third-person record and applies them to the
// movement target.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Keeps a current position and rotation offset per situation and brings them into the weapon's
// movement target. A refresh copies a situation's offsets from the third-person record into the
// weapon's own fields, after changes for a special aim or a pair of weapons; applying then adds
// them to the target or replaces it. The base pose must therefore be in the target before the
// offsets are applied, and the movement task started afterwards. The override flag is shared by
// the situations and holds what the latest refresh left in it.
struct OffsetPair {
    Vector3& position;
    Vector3& rotation;
};

}  // namespace

// Builds the two field names by pasting tokens: FBA_PAIR(third, FBA, Walk) refers to
// third.FBAWalkPositionOffset and third.FBAWalkRotationOffset. The pair holds references, so an
// assignment to its members writes to those fields.
#define FBA_PAIR(record, prefix, name)                                           \
    OffsetPair {                                                                 \
        record.prefix##name##PositionOffset, record.prefix##name##RotationOffset \
    }

// Works in layers, where the later one wins: zero, the record's offsets, the special aim info,
// then the rules for a pair. A pair that aims with a special aim info active still ends up with
// the walk offsets. The movement target is not touched.
void IKWeaponSystem::refreshFBAOffset(FBASituation situation) {
    IKWeaponInfo& third = thirdPersonWeaponInfo;
    // Matches the weapon's current fields with the record's fields for one situation, so the code
    // below needs no case per situation to read and store them.
    auto pairs = [&](FBASituation s) -> std::pair<OffsetPair, OffsetPair> {
        switch (s) {
            case FBASituation::Walk:
                return {FBA_PAIR((*this), currentFBA, Walk), FBA_PAIR(third, FBA, Walk)};
            case FBASituation::WalkRecoil:
                return {FBA_PAIR((*this), currentFBA, WalkRecoil),
                        FBA_PAIR(third, FBA, WalkRecoil)};
            case FBASituation::Run:
                return {FBA_PAIR((*this), currentFBA, Run), FBA_PAIR(third, FBA, Run)};
            case FBASituation::Aim:
                return {FBA_PAIR((*this), currentFBA, Aim), FBA_PAIR(third, FBA, Aim)};
            case FBASituation::AimRecoil:
                return {FBA_PAIR((*this), currentFBA, AimRecoil), FBA_PAIR(third, FBA, AimRecoil)};
            case FBASituation::Crouch:
                return {FBA_PAIR((*this), currentFBA, Crouch), FBA_PAIR(third, FBA, Crouch)};
            case FBASituation::CrouchRecoil:
                return {FBA_PAIR((*this), currentFBA, CrouchRecoil),
                        FBA_PAIR(third, FBA, CrouchRecoil)};
            case FBASituation::JumpStart:
                return {FBA_PAIR((*this), currentFBA, JumpStart), FBA_PAIR(third, FBA, JumpStart)};
            case FBASituation::JumpEnd:
                return {FBA_PAIR((*this), currentFBA, JumpEnd), FBA_PAIR(third, FBA, JumpEnd)};
            // Leaves the switch for the return below it, which also gives the lambda a result on
            // its last path.
            case FBASituation::Obstacle:
                break;
        }
        return {FBA_PAIR((*this), currentFBA, Obstacle), FBA_PAIR(third, FBA, Obstacle)};
    };
    auto [current, authored] = pairs(situation);
    // Cleared before the early return, so that a refresh outside full-body awareness removes the
    // old offsets instead of leaving them in force.
    current.position = Vector3::zero();
    current.rotation = Vector3::zero();
    overrideFBAValuesForOffset = false;
    if (!fullBodyAwarenessActive) return;
    Vector3 position = authored.position, rotation = authored.rotation;
    // The special aim info replaces the record's offsets only for aiming and its recoil; other
    // situations ignore it.
    if (newFBAAimInfoActive && situation == FBASituation::Aim) {
        position = currentFBAAimInfo.FBAAimPositionOffset;
        rotation = currentFBAAimInfo.FBAAimRotationOffset;
    } else if (newFBAAimInfoActive && situation == FBASituation::AimRecoil) {
        position = currentFBAAimInfo.FBAAimRecoilPositionOffset;
        rotation = currentFBAAimInfo.FBAAimRecoilRotationOffset;
    }
    if (usingDualWeapon) {
        switch (situation) {
            // A pair has no aim offsets of its own here: it aims with the walk offsets and recoils
            // with the walk recoil ones.
            case FBASituation::Aim:
                position = third.FBAWalkPositionOffset;
                rotation = third.FBAWalkRotationOffset;
                break;
            case FBASituation::AimRecoil:
                position = third.FBAWalkRecoilPositionOffset;
                rotation = third.FBAWalkRecoilRotationOffset;
                break;
            default:
                break;
        }
        switch (situation) {
            case FBASituation::JumpStart:
            case FBASituation::JumpEnd:
            case FBASituation::Obstacle: {
                // For a pair, jumps and obstacles keep the weapon's present x and z and take only
                // the height from the offsets. With the weapon at (0.2, -0.1, 0.4) and an offset
                // of (0.05, 0.03, 0.1) the result is (0.2, 0.03, 0.4). Of the rotation only x
                // remains.
                const Vector3 local = weaponTransformRef().localPosition();
                position = Vector3(local.x, position.y, local.z);
                rotation = Vector3(rotation.x, 0, 0);
                break;
            }
            // Also reached by the aim situations, whose walk offsets were chosen above. For the
            // left weapon an x of 0.3 becomes -0.09.
            default:
                // The left weapon of a pair mirrors across by the negative square of x, as the
                // authored offsets of both hands were tuned with.
                if (!usingRightHandDualWeapon) position.x = -(position.x * position.x);
                break;
        }
    }
    current.position = position;
    current.rotation = rotation;
    // The record has one override setting for its situations, so it is copied whichever situation
    // is refreshed.
    overrideFBAValuesForOffset = third.overrideFBAValuesForOffset;
}

#undef FBA_PAIR

// The refresh has to come first, because the second call reads the fields it fills.
void IKWeaponSystem::applyFBAOffset(FBASituation situation) {
    refreshFBAOffset(situation);
    applyCurrentFBAOffset(situation);
}

// Applies what the last refresh of this situation stored, without refreshing it. Outside full-body
// awareness the target is left alone.
void IKWeaponSystem::applyCurrentFBAOffset(FBASituation situation) {
    if (!fullBodyAwarenessActive) return;
    Vector3 position, rotation;
    switch (situation) {
        case FBASituation::Walk:
            position = currentFBAWalkPositionOffset, rotation = currentFBAWalkRotationOffset;
            break;
        case FBASituation::WalkRecoil:
            position = currentFBAWalkRecoilPositionOffset;
            rotation = currentFBAWalkRecoilRotationOffset;
            break;
        case FBASituation::Run:
            position = currentFBARunPositionOffset, rotation = currentFBARunRotationOffset;
            break;
        case FBASituation::Aim:
            position = currentFBAAimPositionOffset, rotation = currentFBAAimRotationOffset;
            break;
        case FBASituation::AimRecoil:
            position = currentFBAAimRecoilPositionOffset;
            rotation = currentFBAAimRecoilRotationOffset;
            break;
        case FBASituation::Crouch:
            position = currentFBACrouchPositionOffset, rotation = currentFBACrouchRotationOffset;
            break;
        case FBASituation::CrouchRecoil:
            position = currentFBACrouchRecoilPositionOffset;
            rotation = currentFBACrouchRecoilRotationOffset;
            break;
        case FBASituation::JumpStart:
            position = currentFBAJumpStartPositionOffset;
            rotation = currentFBAJumpStartRotationOffset;
            break;
        case FBASituation::JumpEnd:
            position = currentFBAJumpEndPositionOffset;
            rotation = currentFBAJumpEndRotationOffset;
            break;
        case FBASituation::Obstacle:
            position = currentFBAObstaclePositionOffset;
            rotation = currentFBAObstacleRotationOffset;
            break;
    }
    // With the override the offsets are the whole pose and the target set before is discarded.
    if (overrideFBAValuesForOffset) {
        weaponPositionTarget = position;
        weaponRotationTarget = Quaternion::euler(rotation);
    } else {
        // Adds to whatever the target holds, so a second call without a new base pose would shift
        // it twice. A target of (0, 0.1, 0.3) with an offset of (0.05, 0, -0.1) becomes (0.05,
        // 0.1, 0.2).
        weaponPositionTarget = weaponPositionTarget + position;
        // Multiplying on the right turns the weapon about the axes of its pose, not those of its
        // parent.
        weaponRotationTarget = weaponRotationTarget * Quaternion::euler(rotation);
    }
}

// The refresh family: one operation per situation, as the pose changes name them.
void IKWeaponSystem::checkIfAddFBAWalkPositionOffset() {
    // Like the others of this family it only stores the offsets; the weapon's target changes when
    // applyCurrentFBAOffset is called.
    refreshFBAOffset(FBASituation::Walk);
}
void IKWeaponSystem::checkIfAddFBAWalkRecoilPositionOffset() {
    refreshFBAOffset(FBASituation::WalkRecoil);
}
void IKWeaponSystem::checkIfAddFBARunPositionOffset() {
    refreshFBAOffset(FBASituation::Run);
}
// Picks up an aim info chosen through setNewFBAAimInfo, as the aim recoil refresh below does.
void IKWeaponSystem::checkIfAddFBAAimPositionOffset() {
    refreshFBAOffset(FBASituation::Aim);
}
void IKWeaponSystem::checkIfAddFBAAimRecoilPositionOffset() {
    refreshFBAOffset(FBASituation::AimRecoil);
}
void IKWeaponSystem::checkIfAddFBACrouchPositionOffset() {
    refreshFBAOffset(FBASituation::Crouch);
}
void IKWeaponSystem::checkIfAddFBACrouchRecoilPositionOffset() {
    refreshFBAOffset(FBASituation::CrouchRecoil);
}
void IKWeaponSystem::checkIfAddFBAJumpStartPositionOffset() {
    refreshFBAOffset(FBASituation::JumpStart);
}
void IKWeaponSystem::checkIfAddFBAJumpEndPositionOffset() {
    refreshFBAOffset(FBASituation::JumpEnd);
}
// For a pair the result depends on where the weapon is at the time of the call, as it does for the
// two jump refreshes.
void IKWeaponSystem::checkIfAddFBAObstaclePositionOffset() {
    refreshFBAOffset(FBASituation::Obstacle);
}

// Asks the character controller directly instead of reading the stored crouchingActive flag.
// Without a manager or a controller the answer is false.
bool IKWeaponSystem::characterCrouching() const {
    const playerWeaponsManager* manager = weaponsManager.get();
    const playerController* controller = manager ? manager->playerControllerManager.get() : nullptr;
    return controller && controller->isCrouching();
}

// Takes the first entry with this name. An unknown name changes nothing, so an earlier choice
// stays active. The offsets themselves change only at the next aim or aim recoil refresh.
void IKWeaponSystem::setNewFBAAimInfo(const std::string& infoName) {
    for (const FBAAimInfo& info : thirdPersonWeaponInfo.FBAAimInfoList)
        if (info.Name == infoName) {
            currentFBAAimInfo = info;
            newFBAAimInfoActive = true;
            return;
        }
}

// Sends a lowered weapon to its walk pose again, with the offsets when state is true and without
// them otherwise. It does nothing while the weapon is moving or aiming, or while the hand IK is
// paused or deactivated.
void IKWeaponSystem::updateWeaponWalkPositionToFullBodyAwarenessState(bool state) {
    if (moving || checkIfDeactivateIKIfNotAimingActive() || aiming || IKPausedOnHandsActive)
        return;
    weaponInRunPosition = false;
    currentDrawPositionTransform = activeWalkPose(true);
    takePose(currentDrawPositionTransform.get());
    if (state) {
        // Both stances are refreshed so their stored offsets are current, but only the one the
        // character is in gets applied. These calls depend on fullBodyAwarenessActive, not on
        // state, so that flag has to be set beforehand.
        checkIfAddFBAWalkPositionOffset();
        checkIfAddFBACrouchPositionOffset();
        applyCurrentFBAOffset(characterCrouching() ? FBASituation::Crouch : FBASituation::Walk);
    }
    stopWeaponMovement();
    weaponMovement = startTask(moveToTargetTask(thirdPersonWeaponInfo.FBAMoveWalkPositionSpeed));
}

// Keeps the firearm's copy of the flag equal to the weapon's own. Changing it neither refreshes
// offsets nor moves the weapon.
void IKWeaponSystem::setFullBodyAwarenessActiveState(bool state) {
    fullBodyAwarenessActive = state;
    if (playerWeaponSystem* firearm = weaponSystemManager.get())
        firearm->fullBodyAwarenessActive = state;
}

void IKWeaponSystem::setNewExtraColliderOnFireWeaponOnFBAValues(Vector3 newScaleValues,
                                                                Vector3 newCenterValues) {
    extraColliderScaleOnFireWeaponOnFBA = newScaleValues;
    extraColliderCenterOnFireWeaponOnFBA = newCenterValues;
}

// Overwrites the offsets in the record itself. The weapon's current copies keep their values until
// the next refresh.
void IKWeaponSystem::resetFBAValues() {
    IKWeaponInfo& r = thirdPersonWeaponInfo;
    // The list holds pointers, so the loop clears the record's fields and not copies of them.
    for (Vector3* v :
         {&r.FBAWalkPositionOffset, &r.FBAWalkRotationOffset, &r.FBAAimPositionOffset,
          &r.FBAAimRotationOffset, &r.FBAWalkRecoilPositionOffset, &r.FBAWalkRecoilRotationOffset,
          &r.FBAAimRecoilPositionOffset, &r.FBAAimRecoilRotationOffset, &r.FBACrouchPositionOffset,
          &r.FBACrouchRotationOffset, &r.FBACrouchRecoilPositionOffset,
          &r.FBACrouchRecoilRotationOffset, &r.FBAJumpStartPositionOffset,
          &r.FBAJumpStartRotationOffset, &r.FBAJumpEndPositionOffset, &r.FBAJumpEndRotationOffset})
        *v = Vector3::zero();
}
