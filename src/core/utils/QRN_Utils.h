// The static helper class that nearly every component calls: finding the main player and its
// camera, creating scene managers by name, and general utilities (slow-motion factors, vector
// maths, scene loading, searches that include inactive objects). No operation raises an error:
// a missing roster, manager or object gives a neutral result.
#pragma once

#include <string>
#include <vector>

#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/componentClass.h"
#include "src/prelude.h"
#include "src/progression/objectExperienceSystem.h"

class playerCamera;
class prefabsManager;
class inventoryInfo;
class inventoryManager;
class weaponObjectInfo;
class meleeWeaponsGrabbedManager;
class craftObjectInTimeSimpleInfo;
class headTrack;
class artificialObjectGravity;
class remoteEventSystem;
class playerController;
class findObjectivesSystem;

class QRN_Utils {
  public:
    // ---- main player and manager lookup ----

    // Entry 0 of the player roster and its parts, or none.
    static SceneObject* findMainPlayerOnScene();
    static Transform* findMainPlayerTransformOnScene();
    static playerCamera* findMainPlayerCameraOnScene();
    static Camera* findMainPlayerCameraComponentOnScene();
    static Transform* findMainPlayerCameraTransformOnScene();

    static void updateCanvasValuesByPlayer(SceneObject* playerControllerGameObject,
                                           SceneObject* pauseManagerObject,
                                           SceneObject* newCanvasPanel);
    static void eventOnPressingKeyboardInput(int controllerNumber);
    static void eventOnPressingGamepadInput(int controllerNumber);
    // The game manager's data folder, or the empty text without a game manager.
    static std::string getMainDataPath();

    // Makes sure the named manager exists in the scene; with `callGetComponentInstance` a newly
    // created manager registers before this returns. The caller reads Instance again.
    static void instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
        const std::string& mainManagerName, componentClass typeToSearch,
        bool callGetComponentInstance);
    static void instantiateMainManagerOnSceneWithType(const std::string& mainManagerName,
                                                      componentClass typeToSearch);
    static void addAllMainManagersToScene();
    // An edit-time hook: none while the game runs.
    static prefabsManager* addPrefabsManagerToScene();
    static SceneObject* spawnObjectFromPrefabsManager(const std::string& objectToSpawnName);

    // Item catalogue and language selector.
    static SceneObject* getInventoryPrefabByName(const std::string& objectName);
    static SceneObject* getInventoryMeshByName(const std::string& objectName);
    static inventoryInfo* getInventoryInfoFromName(const std::string& objectName);
    static bool checkIfInventoryObjectNameExits(const std::string& objectName);
    static float getMaxDurabilityValueOnObjectByName(const std::string& objectName);
    static std::string getCurrentLanguage();
    static void setCurrentLanguage(const std::string& newLanguage);
    static bool isUpdateElementsOnLanguageChangeActive();
    static std::vector<std::string>* getCurrentLanguageList();
    static void addLanguage(const std::string& newName);
    static void removeLanguage(const std::string& newName);

    // ---- character service shortcuts ----
    // Each takes a character (or any object, for remote events) and reaches one of its
    // components through the registry on that very object, never on parents or children. An
    // absent character, registry or component gives the neutral result; nothing is printed.

    // Grabbing and dropping, through the grab component on the player's object itself.
    static void checkDropObject(SceneObject* objectToDrop);
    static void dropObject(SceneObject* currentPlayer, SceneObject* objectToDrop);
    static void dropObject(SceneObject* currentPlayer);
    static bool checkIfObjectCanBePlaced(SceneObject* currentPlayer, SceneObject* objectToDrop);
    static void dropObjectIfNotGrabbedPhysically(SceneObject* currentPlayer,
                                                 bool dropIfGrabbedPhysicallyWithIK);
    static void checkIfKeepGrabbedObjectDuringAction(SceneObject* currentPlayer,
                                                     bool keepGrabbedObjectOnActionIfNotDropped,
                                                     bool keepGrabbedObject);
    static void disableKeepGrabbedObjectStateAfterAction(SceneObject* currentPlayer);
    static void keepMeleeWeaponGrabbed(SceneObject* currentPlayer);
    static void drawMeleeWeaponGrabbed(SceneObject* currentPlayer);
    // Whether the character holds a melee weapon in his hands now: the controller's melee flag
    // alone stays on once a weapon is sheathed, as the melee mode.
    static bool isMeleeWeaponInHand(SceneObject* currentPlayer);
    static void drawMeleeWeaponGrabbedCheckingAnimationDelay(SceneObject* currentPlayer);
    static void checkIfDropThrownWeaponWhenUsingDevice(SceneObject* currentPlayer);
    static void grabPhysicalObjectExternally(SceneObject* currentPlayer, SceneObject* objectToGrab);

    // Weapons.
    static void drawOrHolsterWeapon(SceneObject* currentCharacter, bool state,
                                    const std::string& weaponName, bool isFireWeapon);
    static void disableCurrentAttackInProcess(SceneObject* currentPlayer);
    static void enableOrDisableMeleeWeaponMeshActiveState(SceneObject* currentPlayer, bool state);
    static void enableOrDisableFireWeaponMeshActiveState(SceneObject* currentPlayer, bool state);
    // True when hand IK was switched off on a carried weapon.
    static bool enableOrDisableIKOnWeaponsDuringAction(SceneObject* currentPlayer, bool state);
    static weaponObjectInfo* getMeleeWeaponObjectInfo(
        const std::string& weaponName, meleeWeaponsGrabbedManager* mainMeleeWeaponsGrabbedManager);

    // Devices used at any distance.
    static void useObjectExternally(SceneObject* currentPlayer, SceneObject* objectToUse);
    static void useDeviceObjectExternally(SceneObject* currentPlayer, SceneObject* objectToUse);

    // Abilities, skills and stats.
    static void enableOrDisableAbilityGroupByName(Transform* characterTransform, bool state,
                                                  const std::vector<std::string>& abilityNameList);
    static void setUnlockStateOnSkillList(Transform* characterTransform,
                                          const std::vector<std::string>& skillNameList,
                                          bool state);
    static void setUnlockStateOnSkill(Transform* characterTransform, const std::string& skillName,
                                      bool state);
    static void activateAbilityByName(Transform* characterTransform, const std::string& abilityName,
                                      bool abilityIsTemporallyActivated,
                                      bool ignoreCheckMenusState);
    static bool checkIfAbilitiesOnUseOrCooldown(Transform* characterTransform,
                                                const std::string& abilityName);
    // `state` has no effect.
    static void increaseStatsByList(
        Transform* characterTransform, bool state,
        const std::vector<objectExperienceSystem::statInfo>& statInfoList);
    // The stat's value; -1 when it does not exist.
    static float getStateValueByName(const std::string& statNameToShow,
                                     SceneObject* playerGameobject);

    // Inventory.
    static float getInventoryObjectAmountByName(const std::string& objectNameToShow,
                                                SceneObject* playerGameobject);
    static inventoryManager* getInventoryManagerFromCharacter(SceneObject* playerGameobject);

    // Crafting.
    static void addNewBlueprintsUnlockedElement(SceneObject* currentPlayer,
                                                const std::string& newBlueprintsUnlockedElement);
    static void addNewBlueprintsUnlockedList(SceneObject* currentPlayer,
                                             const std::vector<std::string>& craftingRecipesList);
    static void setBlueprintsUnlockedListValue(SceneObject* currentPlayer,
                                               const std::vector<std::string>& craftingRecipesList);
    static std::vector<std::string>* getBlueprintsUnlockedListValue(SceneObject* currentPlayer);
    static bool isUseOnlyBlueprintsUnlockedActive(SceneObject* currentPlayer);
    static void setUseOnlyBlueprintsUnlockedState(SceneObject* currentPlayer, bool state);
    static bool anyObjectToCraftInTimeActive(SceneObject* currentPlayer);
    static std::vector<craftObjectInTimeSimpleInfo>* getCraftObjectInTimeInfoList(
        SceneObject* currentPlayer);
    static void setCraftObjectInTimeInfoList(
        SceneObject* currentPlayer,
        const std::vector<craftObjectInTimeSimpleInfo>& newCraftObjectInTimeSimpleInfoList);
    static std::vector<std::string>* getObjectCategoriesToCraftAvailableAtAnyMomentValue(
        SceneObject* currentPlayer);
    static void setObjectCategoriesToCraftAvailableAtAnyMomentValue(
        SceneObject* currentPlayer, const std::vector<std::string>& newList);

    // Screen markers.
    static void addElementToPlayerScreenObjectivesManager(SceneObject* currentPlayer,
                                                          SceneObject* placeToShoot,
                                                          const std::string& locatedEnemyIconName);
    static void removeElementToPlayerScreenObjectivesManager(SceneObject* currentPlayer,
                                                             SceneObject* objectToRemove);
    static void removeElementListToPlayerScreenObjectivesManager(
        SceneObject* currentPlayer, const std::vector<Ref<Transform>>& objectToRemoveList);

    // HUD, animation and state.
    static SceneObject* getHudElementParent(SceneObject* playerGameObject,
                                            const std::string& mainPanelName);
    static headTrack* getCharacterHeadTrack(SceneObject* playerGameObject);
    static Animator* getCharacterAnimator(SceneObject* playerGameObject);
    static bool isActionActiveOnCharacter(SceneObject* playerGameObject);
    static bool isSharedActionActiveOnCharacter(SceneObject* playerGameObject);
    static void setAnimatorTriggerOnCharacter(SceneObject* playerGameObject,
                                              const std::string& triggerName);
    static void resetAnimatorTriggerOnCharacter(SceneObject* playerGameObject,
                                                const std::string& triggerName);
    static std::string getCurrentPlayersModeName(Transform* characterTransform);

    // Body, controller, faction and gravity.
    static Transform* getMountPointTransformByName(const std::string& mountPointName,
                                                   Transform* characterTransform);
    static Transform* getHumanBoneMountPointTransformByName(const std::string& mountPointName,
                                                            Transform* characterTransform);
    static float getCharacterRadius(Transform* characterToCheck);
    static std::vector<Ref<Collider>>* getCharacterExtraColliderList(Transform* characterToCheck);
    // The faction of a character, or of the driver of a driven vehicle; else the empty text.
    static std::string getCharacterFactionName(SceneObject* newTarget);
    static void setGravityValueOnObjectFromPlayerValues(
        artificialObjectGravity* newArtificialObjectGravity, SceneObject* currentPlayer,
        float gravityForceForCircumnavigationOnProjectile);
    static void enableOrDisableFreeFloatingModeOnState(SceneObject* currentPlayer, bool state);

    // Remote events on any object.
    static remoteEventSystem* getRemoteEventSystemFromObject(SceneObject* objectToCheck,
                                                             bool checkForRemoteEventSocket);
    static void activateRemoteEvent(const std::string& remoteEventName, SceneObject* objectToCheck);
    static void activateRemoteEvents(const std::vector<std::string>& remoteEventNameList,
                                     SceneObject* objectToCheck);

    // ---- AI control shortcuts ----
    // A pause request overrides a pause of equal or lower priority only; a resume must carry at
    // least the priority of the pause it ends. The scene variants search the scene's
    // controllers once, at the call.
    static void pauseOrResumeCharacter(bool state, playerController* currentPlayerController,
                                       int pauseCharacterPriority);
    static void pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority);
    static void pauseOrResumeAIOnSceneWithExceptionList(
        bool state, int pauseCharacterPriority,
        const std::vector<Ref<SceneObject>>& AIExceptionList);
    static void pauseOrResumeEnemyAIOnScene(bool state, const std::string& playerFactionName,
                                            int pauseCharacterPriority);
    // Every controller, player-run ones included, without priority or navigation.
    static void pauseOrResumeAllCharactersScene(bool state);
    static void pauseOrResumeAttackActiveStateOnAllAIOnScene(
        const std::vector<Ref<SceneObject>>& listOfCharactersToIgnore, bool state,
        bool useRandomWalkEnabled);
    static void activateBrainWashOnCharacter(
        SceneObject* currentCharacter, const std::string& factionToConfigure,
        const std::string& newTag, bool setNewName, const std::string& newName, bool AIIsFriend,
        bool followPartnerOnTriggerEnabled, bool setPlayerAsPartner, SceneObject* newPartner,
        bool useRemoteEvents, const std::vector<std::string>& remoteEventNameList);
    static void removeEnemiesFromNewFriendFaction(Transform* characterTransform);
    static void removeTargetFromAIEnemyList(SceneObject* objectToRemove);
    static void setAICharacterOnVehicle(SceneObject* newVehicle, SceneObject* currentCharacter);
    static void getOffFromVehicleToDriverAI(Transform* currentCharacter);
    static void checkAndSet2_5dModeOnAiIfCurrentViewInSceneActive(
        findObjectivesSystem* currentFindObjectivesSystem);

    // ---- general utilities ----

    // Unit directions against which swipes are classified.
    class swipeDirections {
      public:
        static constexpr Vector2 up{0, 1};
        static constexpr Vector2 down{0, -1};
        static constexpr Vector2 right{1, 0};
        static constexpr Vector2 left{-1, 0};
    };

    // 1 / time scale when the scale is above 0, else 1: multiplying by it undoes slow motion.
    static float getCurrentDeltaTime();
    // 1 at time scale 1; otherwise (1 / physics step) x 0.02.
    static float getCurrentScaleTime();
    static void checkAudioSourcePitch(AudioSource* audioSourceToCheck);
    static void activateTimeBulletXSeconds(float timeBulletDuration, float timeScale);

    static float distance(const Vector3& positionA, const Vector3& positionB);
    static float Abs(float f);
    static Vector3 ClampMagnitude(const Vector3& v, float max, float min);
    // Degrees between 0 and 90 (an angle and its supplement give the same result).
    static float getAngle(const Vector3& v1, const Vector3& v2);
    // The launch velocity that throws an object from origin to target along a parabola, in the
    // frame of `cameraDirectoinTransform`; (-1, -1, -1) when no surface was found and no
    // maximum distance is used.
    static Vector3 getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection,
                                   Transform* cameraDirectoinTransform,
                                   bool objectiveFoundOnRaycast,
                                   bool useMaxDistanceWhenNoSurfaceFound,
                                   float maxDistanceWhenNoSurfaceFound);

    // Width and height of the screen's current resolution, in pixels.
    static Vector2 getScreenResolution();

    // Loads a scene of the build, directly or through the loading-screen scene.
    static void loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          const std::string& sceneToLoadAsyncPrefsName,
                          bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured,
                          const std::string& loadingScreenSceneName);
    static std::string getSceneNameFromIndex(int sceneIndex);
    static void deletePlayerPrefByName(const std::string& newName);
    // Clears the UI selection and, for gamepad use, selects the given element.
    static void setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad,
                                          SceneObject* newGameObject, bool showDebugPrint);
    static std::string getPlayerTag() { return "Player"; }
    static std::string getFriendTag() { return "friend"; }
    static std::string getEnemyTag() { return "enemy"; }
    static bool isApplicationPlaying();

    static std::string getRandomString(int length);
    static void removeNullGameObjectsFromList(std::vector<Ref<SceneObject>>& listToCheck);

    // Every T on the root objects of the active scene and their descendants, inactive ones
    // included, root by root.
    template <typename T>
    static std::vector<T*> FindObjectsOfTypeAll();
    // For each root in turn the first T on it or below (none for a root without one); the walk
    // stops after the first root that yields one.
    template <typename T>
    static std::vector<T*> FindObjectOfTypeAll();

    // ---- edit-time hooks ----
    // Scene-editor tooling calls these; while the game runs each does nothing and returns the
    // neutral value (none, false).
    static void updateComponent(Component* componentToUpdate);
    static void updateComponent(engine::Object* componentToUpdate);
    static void updateDirtyScene(const std::string& recordObjectName,
                                 SceneObject* gameObjectToRecord);
    static void setActiveGameObjectInEditor(SceneObject* objectToSelect);
    static SceneObject* getActiveGameObjectInEditor();
    static bool isCurrentSelectionActiveGameObject(SceneObject* objectToSelect);
    static Camera* getCameraEditor();
    static engine::Object* getLoadAssetAtPath(const std::string& objectPath);
    static void alignViewToObject(Transform* transformToUse);
    static void alignViewToPositionRotation(const Vector3& cameraTargetPosition,
                                            const Quaternion& cameraTargetRotation);
    static void refreshAssetDatabase();
    static SceneObject* createPrefab(const std::string& prefabPath, const std::string& prefabName,
                                     SceneObject* prefabToCreate);
    static SceneObject* instantiatePrefabInScene(const std::string& prefabPath,
                                                 const std::string& prefabName,
                                                 LayerMask layerToPlaceObjects);
    static void createInventoryWeapon(
        const std::string& weaponName, const std::string& inventoryWeaponCategoryName,
        SceneObject* weaponMesh, const std::string& weaponDescription, Texture* weaponIconTexture,
        const std::string& relativePathWeaponsMesh, bool isMeleeWeapon, bool useDurabilityValue,
        float durabilityAmountValue, float maxDurabilityAmountValue, float objectWeight,
        bool canBeSold, float sellPrice, float vendorPrice);

    // Gizmo and debug drawing of the scene editor; the running game draws no gizmos.
    static void ForGizmo(Vector3 pos, Vector3 direction, float arrowHeadLength,
                         float arrowHeadAngle);
    static void drawGizmoArrow(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength,
                               float arrowHeadAngle);
    static void ForDebug(Vector3 pos, Vector3 direction, float arrowHeadLength,
                         float arrowHeadAngle);
    static void ForDebug(Vector3 pos, Vector3 direction, Color color, float arrowHeadLength,
                         float arrowHeadAngle);
    static void drawCapsuleGizmo(Vector3 point1, Vector3 point2, float capsuleCastRadius,
                                 Color sphereColor, Color cubeColor,
                                 Vector3 currentRayTargetPosition, Vector3 rayDirection,
                                 float distanceToTarget);
    static void drawRectangleGizmo(Vector3 rectanglePosition, Quaternion rectangleRotation,
                                   Vector3 positionOffset, Vector3 rectangleScale,
                                   Color rectangleColor);

  private:
    static std::vector<SceneObject*> activeSceneRoots();
};

template <typename T>
std::vector<T*> QRN_Utils::FindObjectsOfTypeAll() {
    std::vector<T*> found;
    for (SceneObject* root : activeSceneRoots())
        for (T* component : root->getComponentsInChildren<T>(true)) found.push_back(component);
    return found;
}

template <typename T>
std::vector<T*> QRN_Utils::FindObjectOfTypeAll() {
    std::vector<T*> found;
    for (SceneObject* root : activeSceneRoots()) {
        T* component = root->getComponentInChildren<T>(true);
        found.push_back(component);
        if (component) break;
    }
    return found;
}
