// The character's exchangeable bodies: a list of named bodies and the switch into one and back.
// Switching in moves the body under the character, hands the character's animator the body's
// controller and avatar, reshapes the capsule, aim point, root motion and camera states, hides
// the character's own meshes and fires the entry's events; switching out undoes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

// Forward declarations are enough here because the class holds or passes these types only through
// Ref, pointers and references. A source file that calls into one of them must include its full
// header.
class customCharacterControllerBase;
class grabObjects;
class health;
class playerCamera;
class playerController;
class playerStatesManager;
class playerWeaponsManager;
class ragdollActivator;
class closeCombatSystem;
class findObjectivesSystem;
class AICloseCombatSystemBrain;

namespace engine {
class AnimatorController;
class Avatar;
class CapsuleCollider;
// A function declaration may return an incomplete type by value, so startWithBody compiles with
// this alone. The source file that defines or calls it needs the complete type.
class Task;
}  // namespace engine

class customCharacterControllerManager : public engine::Behaviour {
  public:
    // One row of the list. As declared it is enabled, not current, spawns nothing and overrides
    // nothing. The two add methods show what a row is built from: a name with an existing body, or
    // a name with a prefab to spawn.
    struct characterControllerStateInfo {
        std::string Name;
        bool stateEnabled = true;
        bool isCurrentCharacterController = false;
        Ref<customCharacterControllerBase> customCharacterController;
        bool spawnCustomCharacterPrefab = false;
        Ref<SceneObject> customCharacterPrefab;
        Ref<SceneObject> customCharacterInstantiatedObject;
        // The flag is separate from the value below because false is itself a value that can be
        // imposed. With the flag off, a false value means no override; with it on, the same false
        // is the override.
        bool overrideHiddenFromAIAttacksValue = false;
        bool hiddenFromAIAttacksValue = false;
        Event<> eventOnStateStart;
        Event<> eventOnStateEnd;
        bool useEventToSendCharacterObjectOnStateChange = false;
        // These two events pass a SceneObject while the plain pair above passes nothing, so a
        // listener has to be registered on the pair that matches its signature.
        Event<SceneObject*> eventToSendCharacterObjectOnStart;
        Event<SceneObject*> eventToSendCharacterObjectOnEnd;
    };

    // ---- Settings ----
    bool startGameWithCustomCharacterController = false;
    std::string customCharacterControllerToStartName;
    bool ignoreSetAIValues = false;
    bool setCharacterModeOnRegularState = false;
    bool setNewCharacterModeOnRegularState = false;
    std::string newCharacterModeOnRegularState;
    // Entries are stored by value, so adding one can reallocate the vector and leave references or
    // pointers to earlier entries dangling. The run-time state therefore keeps an index, which
    // survives growth but not removal or reordering: with index 2 stored, erasing entry 0 makes it
    // select the entry that used to be at 3.
    std::vector<characterControllerStateInfo> characterControllerStateInfoList;
    bool showDebugPrint = false;

    // ---- Run-time state ----
    bool customCharacterControllerActive = false;
    std::string currentCharacterControllerName;
    bool toggleCustomCharacterControllerPaused = false;
    bool genericModelVisibleOnEditor = false;
    // Undoing a switch depends on this value and originalAnimatorController, since the animator
    // holds the body's avatar and controller in the meantime. Overwriting either while a body is
    // switched in loses what the character has to return to.
    Ref<engine::Avatar> originalAvatar;
    Ref<customCharacterControllerBase> currentCustomCharacterControllerBase;
    bool useEventsOnStateChange = false;
    Event<> eventOnCustomCharacterEnter;
    Event<> eventOnCustomCharacterExit;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<engine::Animator> mainAnimator;
    Ref<engine::AnimatorController> originalAnimatorController;
    Ref<playerWeaponsManager> mainPlayerWeaponManager;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<Transform> customCharacterControllerParent;
    Ref<engine::CapsuleCollider> mainCapsuleCollider;
    Ref<ragdollActivator> mainRagdollActivator;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<health> mainHealth;
    Ref<grabObjects> mainGrabObjects;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<AICloseCombatSystemBrain> mainAICloseCombatSystemBrain;
    Ref<SceneObject> customCharacterPrefab;
    // Index of the entry being switched (-1 for none).
    int currentCharacterControllerStateInfo = -1;
    std::string originalCameraStateThirdPerson, originalCameraStateFirstPerson;
    std::string previousCharacterModeName;

    void start() override;

    void toggleCustomCharacterController(const std::string& name);
    void toggleCustomCharacterControllerExternally(const std::string& name);
    void setCustomCharacterControllerState(const std::string& name);
    void disableCustomCharacterControllerState();
    void setRandomCustomCharacterControllerState();
    bool isCustomCharacterControllerActive() const { return customCharacterControllerActive; }
    // Stores the flag and nothing more: a body that is already in stays in, and no toggle is
    // started or cancelled by this call.
    void setToggleCustomCharacterControllerPausedState(bool state) {
        toggleCustomCharacterControllerPaused = state;
    }

    // Edit-time operations; at run time they only change the list and the start fields.
    void addNewCustomCharacterController(customCharacterControllerBase* body,
                                         const std::string& name);
    void addNewCustomCharacterControllerToSpawn(SceneObject* prefab, const std::string& name);
    // The start flag and the start name are stored independently. Setting the name does not turn
    // the flag on, and the name is not compared with the list here, so a misspelt one goes
    // unnoticed at this point.
    void setStartGameWithCustomCharacterControllerFromEditor(bool state) {
        startGameWithCustomCharacterController = state;
    }
    void setCustomCharacterControllerToStartNameFromEditor(const std::string& name) {
        customCharacterControllerToStartName = name;
    }
    void setCapsuleValuesFromMainCharacter();
    void toggleCharacterModelMeshOnEditor(bool state);

  private:
    void print(const std::string& message) const;
    void endEntry(characterControllerStateInfo& entry);
    void setCharacterState(characterControllerStateInfo& entry, bool state);
    // Both switch helpers take references, so the caller must have found a real body and entry
    // first; there is no null case to pass. When the entry comes from the list, the list must not
    // grow or shrink while the helper still uses it.
    void switchIn(customCharacterControllerBase& body, characterControllerStateInfo& entry);
    void switchOut(customCharacterControllerBase& body, characterControllerStateInfo& entry,
                   bool firstPerson);
    void instantiateCustomCharacter(characterControllerStateInfo& entry);
    engine::Task startWithBody();
    engine::TaskHandle startTaskHandle;
};
