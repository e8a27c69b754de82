// The weapon builder, a set-up tool on a weapon object copied from an existing weapon: it swaps
// the copy's mesh parts for a new model's, keeps the hand and IK transforms that hung from them,
// can replace the first-person arms, pushes settings through callback lists, names the weapon
// and registers it with the character's weapons manager. The game only carries it; its steps
// are plain operations on the scene, callable from tools and tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/render/texture.h"
#include "src/prelude.h"

// Declarations are enough here because the class holds these types only through Ref and pointers;
// the source file includes the full definitions.
class IKWeaponSystem;
class playerWeaponSystem;
class playerWeaponsManager;

// Holds the requests that the build steps consume. Mesh and arms requests are cleared once carried
// out, while settings, names and the create flags stay set for the next build.
class weaponBuilder : public engine::Behaviour {
  public:
    // One replaceable piece of the weapon, with its current mesh, the requested change and any
    // preview of that change.
    struct partInfo {
        std::string Name;
        // Despite the name, adjustWeaponParts removes the part whenever this is set. A build does
        // not reset it; removeTemporalWeaponParts does.
        bool removeWeaponPartIfNoNewMesh = false;
        // Parent for a freshly made mesh of this part. It is a Transform, distinct from the
        // builder's own weaponMeshParent, which is a SceneObject.
        Ref<Transform> weaponMeshParent;
        Ref<SceneObject> currentWeaponMesh;
        // Source model to copy, not the object placed in the scene. Null means no replacement is
        // requested.
        Ref<SceneObject> newWeaponMesh;
        bool objectAlwaysUsed = false;
        // Further meshes belonging to the old look of the part; they are destroyed along with
        // currentWeaponMesh on a swap or removal.
        std::vector<Ref<SceneObject>> extraWeaponPartMeshesList;
        bool containsIKTransform = false;
        // Read only when containsIKTransform is set. Null entries are skipped.
        std::vector<Ref<Transform>> IKPositionsListOnMesh;
        // Must be true for a build to adopt temporalWeaponMesh; if it is false, a new copy is made
        // even when that reference is set.
        bool temporalWeaponMeshInstantiated = false;
        Ref<SceneObject> temporalWeaponMesh;
        Ref<SceneObject> temporalNewWeaponMesh;
        bool useEventOnUseWeaponPartEnabled = false;
        Event<> eventOnUseWeaponPartEnabled;
        bool useEventOnUseWeaponPartDisabled = false;
        Event<> eventOnUseWeaponPartDisabled;
        // Preview offsets, zeroed by both the reset and the cancel step. The build does not apply
        // them: an adopted preview keeps its own transform.
        Vector3 newWeaponMeshPositionOffset;
        Vector3 newWeaponMeshEulerOffset;
        bool expandElement = false;
    };
    // One setting pushed through callbacks. Each value is sent only when its use flag is true, so
    // a false boolState or a zero floatValue can still be sent on purpose.
    struct settingsInfo {
        std::string Name;
        bool useBoolState = false;
        bool boolState = false;
        Event<bool> eventToSetBoolState;
        bool useFloatValue = false;
        float floatValue = 0;
        Event<float> eventToSetFloatValue;
        bool expandElement = false;
    };

    // Becomes the scene object's name and the firearm's name, and is the name passed to the pocket
    // step, so set it before buildWeapon.
    std::string weaponName;
    std::string templateFolderPath;
    // Set to null when the template step is switched off or the name is refused.
    Ref<SceneObject> lastUsableWeaponTemplate;
    LayerMask layerToPlaceTemplate;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<IKWeaponSystem> mainIKWeaponSystem;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<Transform> weaponParent;
    // Root of the weapon's meshes. It also shelters IK transforms during a mesh swap, is the
    // parent of new arms, and is handed to the manager for its layer.
    Ref<SceneObject> weaponMeshParent;
    Ref<Transform> newWeaponMeshParent;
    Ref<Transform> weaponViewTransform;
    bool replaceArmsModel = false;
    Ref<Transform> armsParent;
    Ref<SceneObject> currentArmsModel;
    Ref<SceneObject> newArmsModel;
    std::vector<partInfo> weaponPartInfoList;
    std::vector<settingsInfo> weaponSettingsInfoList;
    // Objects destroyed by checkWeaponsPartsToRemoveOnAI, a separate call that is not part of
    // buildWeapon.
    std::vector<Ref<SceneObject>> weaponPartsNotUsedOnAIList;
    std::vector<Ref<Transform>> weaponPartsToMoveToNewParentList;
    bool showGizmo = false;
    bool showGizmoLabel = false;
    Color gizmoLabelColor{0, 0, 0, 1};
    float gizmoRadius = 0;
    bool useHandle = false;
    std::string buildWeaponExplanation;
    bool createWeaponInventoryActive = false;
    bool createWeaponAmmoInventoryActive = false;
    bool createUsableWeaponTemplateActive = false;
    int weaponAmmoAmountValue = 10;
    // Name of the weapon this one was copied from; it tells the manager which pocket the new
    // weapon joins.
    std::string previousWeaponName;
    Ref<Texture> weaponIconTexture;
    std::string weaponDescription;
    float objectWeight = 0;
    bool canBeSold = true;
    float vendorPrice = 1000;
    float sellPrice = 500;
    Ref<SceneObject> customAmmoMesh;
    Ref<Texture> customAmmoIcon;
    std::string customAmmoDescription;
    bool useDurability = false;
    float durabilityAmount = 0;
    float maxDurabilityAmount = 0;
    float durabilityUsedOnAttack = 0;

    // The whole build, in order.
    void buildWeapon();
    void moveWeaponPartsToMoveToNewParent();
    void adjustWeaponParts();
    void checkArmsToReplace();
    void resetTemporalWeaponParts();
    void adjustWeaponSettings();
    // Invokes the same callbacks without the rest of the build, so the mesh parts stay untouched.
    void adjustWeaponSettingsFromEditor() { adjustWeaponSettings(); }
    void completeWeaponBuild();
    void checkIfCreateInventoryWeapon();
    void checkIfCreateInventoryWeaponAmmo();
    // The usable-template step: a template name that could leave its folder is refused.
    void checkIfCreateUsableWeaponTemplate();
    // The cancel path, for use instead of buildWeapon; after a build the requests have already
    // been carried out.
    void removeTemporalWeaponParts();
    void checkWeaponsPartsToRemoveOnAI();
    void checkWeaponBuilder(playerWeaponsManager* newPlayerWeaponsManager);
    void toogleArmsMeshActiveState();
    // Editor view alignment: nothing while the game runs.
    void alignViewWithWeaponCameraPosition() {}
    void setEditorCameraPosition(Transform*) {}
    void updateComponent() {}

    // Shifts the current name into previousWeaponName, so call it once per build. From "A",
    // setting "B" gives previous "A"; then setting "C" gives previous "B", and the pocket step no
    // longer gets "A".
    void setNewWeaponName(const std::string& newWeaponName) {
        previousWeaponName = weaponName;
        weaponName = newWeaponName;
    }
    void setNewWeaponIconTexture(Texture* texture) { weaponIconTexture = texture; }
    void setNewWeaponDescription(const std::string& text) { weaponDescription = text; }
    void setObjectWeight(float value) { objectWeight = value; }
    void setCanBeSold(bool state) { canBeSold = state; }
    void setvendorPrice(float value) { vendorPrice = value; }
    void setSellPrice(float value) { sellPrice = value; }
    void setCustomAmmoMeshInfo(SceneObject* newCustomAmmoMesh, Texture* newCustomAmmoIcon,
                               const std::string& newCustomAmmoDescription) {
        customAmmoMesh = newCustomAmmoMesh;
        customAmmoIcon = newCustomAmmoIcon;
        customAmmoDescription = newCustomAmmoDescription;
    }
    // Stores the values as given, with no clamping: an amount of 120 with a maximum of 100 keeps
    // both numbers.
    void setWeaponDurabilityInfo(bool useDurabilityValue, float durabilityAmountValue,
                                 float maxDurabilityAmountValue,
                                 float durabilityUsedOnAttackValue) {
        useDurability = useDurabilityValue;
        durabilityAmount = durabilityAmountValue;
        maxDurabilityAmount = maxDurabilityAmountValue;
        durabilityUsedOnAttack = durabilityUsedOnAttackValue;
    }
    void setWeaponInventorySlotIconInEditor() {}
    void setCreateWeaponInventoryActiveState(bool state) { createWeaponInventoryActive = state; }
    void setCreateWeaponAmmoInventoryActiveState(bool state) {
        createWeaponAmmoInventoryActive = state;
    }
    void setCreateUsableWeaponTemplateActiveState(bool state) {
        createUsableWeaponTemplateActive = state;
    }
    // The cast drops the fraction, so 12.9 becomes 12. Negative values are kept, and the input
    // must fit in an int, since converting a float outside that range is undefined.
    void setWeaponAmmoAmountValue(float ammoAmount) {
        weaponAmmoAmountValue = static_cast<int>(ammoAmount);
    }
    // A template name is safe when it names one file in its folder.
    static bool isSafeTemplateName(const std::string& name);
};
