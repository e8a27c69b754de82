// The one-shot load request between scenes: 23 preference keys that the previous scene wrote
// (where the main player stands, how its camera looks, which vehicle it drives). The game
// manager applies them on its first frame and deletes them; the slot number itself was read at
// creation.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/io/preferences.h"
#include "engine/physics/physics.h"
#include "src/camera/playerCamera.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/prefabsManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/travel/levelManagerIngame.h"
#include "src/save/sceneElements/elementOnSceneHelper.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/riders/QRNRiderSocketSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"

using engine::Preferences;

namespace {

// A missing key reads as 0 and so counts as not set, as does any stored number other than 1.
bool flagIsSet(const char* key) {
    return Preferences::getInt(key, 0) == 1;
}

// A stored float, or 0 when the value is not a finite number (a damaged store must not throw
// the player to infinity).
float storedFloat(const char* key) {
    const float value = Preferences::getFloat(key, 0.0f);
    if (std::isfinite(value)) return value;
    engine::Debug::logWarning(std::string("WARNING: the stored value of ") + key +
                              " is not a number; 0 is used");
    return 0.0f;
}

// Each component is checked on its own, so a stored (1, NaN, 3) becomes (1, 0, 3) rather than
// losing the whole vector.
Vector3 storedVector(const char* x, const char* y, const char* z) {
    return Vector3(storedFloat(x), storedFloat(y), storedFloat(z));
}

}  // namespace

// Writes the request and then leaves the scene. applyLoadRequest in the next scene reads these
// keys back by the same strings, so a renamed key has to change in both methods and in
// sessionPlayerPrefsKeys.
void gameManager::getPlayerPrefsInfo(const saveGameSystem::saveStationInfo& save) {
    loadRequestHandedOff = true;
    Preferences::setInt("loadingGame", 1);
    Preferences::setInt("saveNumber", save.saveNumber);
    Preferences::setInt("currentSaveStationId", save.id);

    Preferences::setFloat("saveStationPositionX", save.saveStationPositionX);
    Preferences::setFloat("saveStationPositionY", save.saveStationPositionY);
    Preferences::setFloat("saveStationPositionZ", save.saveStationPositionZ);
    Preferences::setFloat("saveStationRotationX", save.saveStationRotationX);
    Preferences::setFloat("saveStationRotationY", save.saveStationRotationY);
    Preferences::setFloat("saveStationRotationZ", save.saveStationRotationZ);
    Preferences::setInt("usePlayerCameraOrientation", save.usePlayerCameraOrientation ? 1 : 0);
    Preferences::setFloat("playerCameraRotationX", save.playerCameraRotationX);
    Preferences::setFloat("playerCameraRotationY", save.playerCameraRotationY);
    Preferences::setFloat("playerCameraRotationZ", save.playerCameraRotationZ);
    Preferences::setFloat("playerCameraPivotRotationX", save.playerCameraPivotRotationX);

    if (save.useRaycastToPlacePlayer) Preferences::setInt("useRaycastToPlacePlayer", 1);

    // This flag decides which keys the next scene uses to place the player: when set, it looks up
    // the level manager with the id below and ignores the station position and rotation written
    // above.
    Preferences::setInt("savingGameToChangeScene", save.savingGameToChangeScene ? 1 : 0);
    Preferences::setInt("levelManagerIDToLoad", save.checkpointID);

    if (save.isPlayerDriving) {
        Preferences::setInt("isPlayerDriving", 1);
        Preferences::setString("currentVehicleName", save.currentVehicleName);
        Preferences::setInt("currentVehicleElementScene", save.currentVehicleElementScene);
        Preferences::setInt("currentVehicleElementID", save.currentVehicleElementID);
    } else {
        // Older vehicle keys stay; the flag makes the next scene ignore them.
        Preferences::setInt("isPlayerDriving", 0);
    }

    // On disk before the scene changes, so a crash on the way does not lose the request.
    Preferences::save();

    QRN_Utils::loadScene(save.saveStationScene, useLoadScreen, loadScreenScene,
                         sceneToLoadAsyncPrefsName, useLastSceneIndexAsLoadScreen,
                         checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

// Works in a fixed order: find the target position, place the player, turn the camera, restore the
// vehicle, then delete the keys. Each step before the last still reads the store, so the deletion
// has to stay at the end.
void gameManager::applyLoadRequest() {
    // A request written in this scene is the next scene's.
    if (loadRequestHandedOff) return;
    SceneObject* player = mainPlayerGameObject.get();
    // With loading off or no player to place, the request is dropped unapplied, so it cannot
    // linger and take effect in a later scene.
    if (!loadEnabled || !player) {
        deletePlayerPrefsOnLoad();
        return;
    }

    // Read outside the request check below, so a stored chapter name is taken over even when no
    // load is pending.
    if (Preferences::hasKey("chapterInfo")) chapterInfo = Preferences::getString("chapterInfo");

    // Both tests are needed: the first says that the request already existed at creation, the
    // second that nothing has withdrawn it since.
    if (loadRequestAtCreation && flagIsSet("loadingGame")) {
        Vector3 position = Vector3::zero();
        Quaternion rotation = Quaternion::identity();
        bool arrivalPointFound = false;
        bool positionSwitch = false;

        if (flagIsSet("savingGameToChangeScene")) {
            // Arrival at the level manager with the stored id.
            const int wantedID = Preferences::getInt("levelManagerIDToLoad", 0);
            for (levelManagerIngame* arrival : engine::findObjectsOfType<levelManagerIngame>()) {
                if (arrival->levelManagerID != wantedID) continue;
                if (Transform* spawn = arrival->spawPlayerPositionTransform.get()) {
                    position = spawn->position();
                    rotation = spawn->rotation();
                }
                // The first level manager with the id ends the search. The flag also makes the
                // code below ignore the stored camera orientation, so the camera takes the arrival
                // rotation instead.
                arrivalPointFound = true;
                break;
            }
            // Arrival through a scene change and loading at a save station have separate switches.
            // When the one that applies is off, player and camera object are not moved here, but
            // the position is still worked out because the vehicle is placed from it.
            positionSwitch = loadPlayerPositionOnSceneChangeEnabled;
        } else {
            position = storedVector("saveStationPositionX", "saveStationPositionY",
                                    "saveStationPositionZ");
            rotation = Quaternion::euler(storedVector(
                "saveStationRotationX", "saveStationRotationY", "saveStationRotationZ"));
            positionSwitch = loadPlayerPositionEnabled;
        }

        // The ray starts one unit above the target, so a floor exactly at the stored height is
        // still below its origin: for a stored height of 2 it starts at 3. When nothing is hit,
        // the position stays as it was.
        if (flagIsSet("useRaycastToPlacePlayer")) {
            Vector3 ground;
            if (castGroundRay(position + Vector3::up(), ground)) position = ground;
        }

        if (positionSwitch) player->transform().setPositionAndRotation(position, rotation);

        Quaternion cameraRotation = rotation;
        if (!arrivalPointFound && flagIsSet("usePlayerCameraOrientation")) {
            cameraRotation = Quaternion::euler(storedVector(
                "playerCameraRotationX", "playerCameraRotationY", "playerCameraRotationZ"));
            const float pitch = storedFloat("playerCameraPivotRotationX");
            if (playerCamera* camera = currentPlayerCamera.get()) {
                // The look angle is signed while a stored Euler angle may run up to 360, so 350
                // becomes -10 and 20 stays 20. The pivot below can take the raw pitch, since 350
                // and -10 degrees are the same rotation.
                camera->lookAngle = Vector2(0, pitch > 180 ? pitch - 360 : pitch);
                if (Transform* pivot = camera->getPivotCameraTransform())
                    pivot->setLocalRotation(Quaternion::euler(pitch, 0, 0));
            }
        }

        if (positionSwitch)
            if (SceneObject* cameraObject = mainPlayerCameraGameObject.get())
                cameraObject->transform().setPositionAndRotation(position, cameraRotation);

        // Runs after the player has been placed, because it moves him again to stand beside the
        // vehicle, and before the deletion, because it reads the vehicle keys.
        if (flagIsSet("isPlayerDriving")) restoreDrivenVehicle(position, rotation);

        deletePlayerPrefsOnLoad();
    }

    // Reached with or without a pending request, but not after the early returns above. Stopping
    // the earlier task first keeps a single delayed check running.
    stopTask(deletePlayerPrefsTask);
    deletePlayerPrefsTask = startTask(checkDeletePlayerPrefsActive());
}

// Needs a player, which applyLoadRequest has already checked, since the pointer is used here
// without a test. The two early returns come before anything is moved or created, so the player
// then stays where he was placed.
void gameManager::restoreDrivenVehicle(const Vector3& position, const Quaternion& rotation) {
    const std::string vehicleName = Preferences::getString("currentVehicleName");
    prefabsManager* catalog = engine::findObjectOfType<prefabsManager>();
    if (!catalog) catalog = QRN_Utils::addPrefabsManagerToScene();
    if (!catalog) {
        engine::Debug::logWarning(
            "WARNING: the scene has no prefabs manager, so the vehicle called " + vehicleName +
            " that the player drove cannot be created; he starts on foot");
        return;
    }

    SceneObject* prefab = catalog->getPrefabGameObject(vehicleName);
    if (!prefab) {
        engine::Debug::log("WARNING: No prefab of the vehicle called " + vehicleName +
                           " was found. Make sure a prefab with that name is configured in the "
                           "prefabs manager");
        return;
    }

    SceneObject* player = mainPlayerGameObject.get();
    // The vehicle is aimed at the saved spot, so the player is shifted 4 units along the world x
    // axis: (10, 0, 5) becomes (14, 0, 5).
    player->transform().setPosition(position + Vector3(4, 0, 0));

    Vector3 vehiclePosition = Vector3::zero();
    Vector3 ground;
    // Looks for ground from 3 units above the saved spot and adds the prefab's own spawn offset to
    // the hit. With a saved height of 2 the ray starts at 5; ground at 1.5 and an offset of 0.5
    // put the vehicle at 2.
    if (castGroundRay(position + Vector3::up() * 3.0f, ground)) vehiclePosition = ground;
    vehiclePosition = vehiclePosition + Vector3::up() * catalog->getPrefabSpawnOffset(vehicleName);
    // Only the turn about the vertical axis is kept, so the vehicle starts level even if the saved
    // rotation was tilted: angles of (10, 90, 5) give (0, 90, 0).
    const Quaternion vehicleRotation = Quaternion::euler(0, rotation.eulerAngles().y, 0);

    SceneObject& vehicle = engine::instantiate(*prefab, vehiclePosition, vehicleRotation, nullptr);
    vehicle.setName(prefab->name());

    SceneObject* riderObject = nullptr;
    if (auto* driving = vehicle.getComponent<IKDrivingSystem>()) {
        driving->setPlayerToStartGameOnThisVehicle(player);
    } else {
        // Without a driving system on the vehicle's root, the rider system is looked for among its
        // children first and then through the link of a rider socket.
        QRNSimpleRiderSystem* rider = vehicle.getComponentInChildren<QRNSimpleRiderSystem>();
        if (!rider)
            if (auto* socket = vehicle.getComponentInChildren<QRNRiderSocketSystem>())
                if (SceneObject* riderSystem = socket->riderSystem.get())
                    rider = riderSystem->getComponent<QRNSimpleRiderSystem>();
        if (rider) {
            rider->setPlayerToStartGameOnThisVehicle(player);
            riderObject = &rider->sceneObject();
        }
    }

    // The new vehicle takes over the saved state of the vehicle that was driven.
    auto* helper = vehicle.getComponentInChildren<elementOnSceneHelper>();
    // A rider system reached through a socket may sit outside the vehicle's own hierarchy, so its
    // object is a second place to search for the helper.
    if (!helper && riderObject)
        helper = riderObject->getComponentInChildren<elementOnSceneHelper>();
    if (helper) {
        helper->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
        helper->setStatsSearchingByInfo(Preferences::getInt("currentVehicleElementScene", 0),
                                        Preferences::getInt("currentVehicleElementID", 0));
    }
}

// On a miss hitPoint is left untouched, so callers must test the result before using it.
bool gameManager::castGroundRay(const Vector3& origin, Vector3& hitPoint) const {
    // Unlimited length, against the game manager's ground layers.
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, Vector3::down(), hit, engine::Physics::infinity, layer))
        return false;
    hitPoint = hit.point;
    return true;
}

// A delayed clean-up apart from the load request: 0.3 seconds after the first frame it looks for a
// flag asking for the keys to be deleted. The flag is itself in sessionPlayerPrefsKeys, so the
// deletion clears it too.
engine::Task gameManager::checkDeletePlayerPrefsActive() {
    co_await engine::waitForSeconds(0.3f);
    if (Preferences::hasKey("Delete Player Prefs Active") &&
        flagIsSet("Delete Player Prefs Active"))
        deletePlayerPrefsOnLoad();
}

void gameManager::deletePlayerPrefsOnLoad() {
    for (const char* key : sessionPlayerPrefsKeys) {
        // The conversion to std::string makes this compare the text; comparing two char pointers
        // would compare addresses.
        if (!deleteAllPlayerPrefsOnLoadEnabled && std::string(key) == "chapterInfo") continue;
        if (Preferences::hasKey(key)) Preferences::deleteKey(key);
    }
    if (!deleteAllPlayerPrefsOnLoadEnabled) return;
    // This key's name is a configurable member, so it cannot stand in the fixed list and is
    // deleted separately.
    if (Preferences::hasKey(sceneToLoadAsyncPrefsName))
        Preferences::deleteKey(sceneToLoadAsyncPrefsName);
    Preferences::save();
}
