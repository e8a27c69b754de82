// The second blade of a melee weapon wielded as a pair: held in the left hand while the pair is
// wielded, with its own hit trigger owned by the character and filtered as the character's
// weapons are; back on its parent, trigger off, when the pair is put away.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class hitCombat;

class dualWieldMeleeWeaponObjectSystem : public engine::Behaviour {
  public:
    Ref<hitCombat> mainHitCombat;
    Ref<grabbedObjectMeleeAttackSystem> currentGrabbedObjectMeleeAttackSystem;
    Ref<Transform> meleeWeaponObject;
    Ref<Transform> meleeWeaponParent;
    Ref<Transform> meleeWeaponHandTransformReference;
    Ref<Transform> meleeWeaponTransformReference;
    // The second blade's hit, damage and cut points, read by the attack, damage and cut code.
    Ref<Transform> raycastCheckTransfrom;
    Ref<Transform> mainDamagePositionTransform;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    std::vector<Ref<Transform>> raycastCheckTransfromList;
    // ---- run-time ----
    Vector3 originalHitCombatColliderSize;
    Vector3 originalHitCombatColliderCenter;
    Ref<engine::BoxCollider> currentHitCombatBoxCollider;
    Ref<Transform> leftHandMountPoint;

    void enableDualWieldMeleeweapobObject(
        grabbedObjectMeleeAttackSystem* newGrabbedObjectMeleeAttackSystem,
        bool useEventsOnDamageDetected);
    void disableDualWieldMeleeweapobObject();
    void enableOrDisableDualWieldMeleeWeaponObject(bool state);
    // Size and centre of the second trigger's box; nothing before a pair was taken.
    void setHitCombatScale(Vector3 size);
    void setHitCombatOffset(Vector3 centre);
    void setOriginalHitCombatScale() { setHitCombatScale(originalHitCombatColliderSize); }
    void setOriginalHitCombatOffset() { setHitCombatOffset(originalHitCombatColliderCenter); }
};
