// A tuning aid on the character: while the game runs, the local placement of the melee weapon
// in hand (or of the current weapon's sheathed copy) follows the edited position and angles; the
// placements can be stored in two shared records and written back into the attack runner's
// weapon profiles and the weapon templates.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabbedObjectMeleeAttackSystem;
class meleeWeaponsGrabbedManager;
class meleeWeaponTransformData;

class meleeWeaponTransformInfoSystem : public engine::Behaviour {
  public:
    bool editWeaponTransformValuesIngame = false;
    Vector3 weaponPosition;
    Vector3 weaponRotation;
    Ref<Transform> currentWeaponObjectTransform;
    Ref<SceneObject> currentWeaponMeshGameObject;
    bool showGizmo = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<meleeWeaponTransformData> mainMeleeWeaponHandTransformData;
    Ref<meleeWeaponTransformData> mainMeleeWeaponMeshTransformData;

    void update() override;

    void toggleEditWeaponTransformValuesIngameStateState();
    void setEditWeaponTransformValuesIngameState(bool state);
    // Takes the weapon in hand or the current sheathed copy (selection is an editor feature).
    void selectCurrentWeaponObjectInGame();
    void copyTransformValuesToBuffer();
    std::string getMeleeWeaponTypeNameByRegularWeaponName(const std::string& weaponName);
    void pasteTransformValuesToBuffer();
    void cleanPositionsOnScriptable();
    void toggleShowHandleGizmo();
    void updateGrabbedWeaponReferenceValuesOnAllWeaponInfoList();

  private:
    Transform* heldWeaponTransform() const;
    SceneObject* currentSheathedCopy() const;
};
