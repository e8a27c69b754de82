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

class playerCamera;
class prefabsManager;
class inventoryInfo;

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
