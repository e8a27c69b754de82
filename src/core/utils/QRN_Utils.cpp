// Finding the main player, the scene managers and the managers behind the catalogue and
// language accessors. Each lookup reads the manager's registered instance first and searches
// the scene only while none is registered.
#include "src/core/utils/QRN_Utils.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/io/application.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/mainManagerAdministrator.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/prefabsManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/ui/localization/gameLanguageSelector.h"

namespace {

// The registered roster, else one found in the scene (then told to register).
playerCharactersManager* findRoster() {
    // The registered instance answers without a scene search, so this test comes first. Callers
    // run through here on each lookup and may do so often.
    if (playerCharactersManager* roster = playerCharactersManager::Instance()) return roster;
    playerCharactersManager* roster = engine::findObjectOfType<playerCharactersManager>();
    // Registration lets the next call stop at the instance check above; without it each lookup
    // would search the scene again. The null test matters because the search finds nothing in a
    // scene that holds no roster.
    if (roster) roster->getComponentInstanceOnApplicationPlaying();
    return roster;
}

// The named managers behind the catalogue and language accessors, by their own names.
template <typename T>
T* findNamedManager() {
    // T must offer getMainManagerName() callable without an object, since the name is needed
    // before any manager is at hand. The result can still be null, so each accessor below tests it
    // and falls back to its own neutral value.
    return findOrCreateMainManager<T>(T::getMainManagerName());
}

}  // namespace

// Null has two sources here: no roster was found, or the roster itself returned null for its main
// player. A caller can't tell them apart. The four lookups that follow work the same way.
SceneObject* QRN_Utils::findMainPlayerOnScene() {
    playerCharactersManager* roster = findRoster();
    return roster ? roster->getMainPlayerGameObject() : nullptr;
}

Transform* QRN_Utils::findMainPlayerTransformOnScene() {
    playerCharactersManager* roster = findRoster();
    return roster ? roster->getMainPlayerTransform() : nullptr;
}

playerCamera* QRN_Utils::findMainPlayerCameraOnScene() {
    playerCharactersManager* roster = findRoster();
    return roster ? roster->getMainPlayerCamera() : nullptr;
}

Camera* QRN_Utils::findMainPlayerCameraComponentOnScene() {
    playerCharactersManager* roster = findRoster();
    return roster ? roster->getMainPlayerCameraComponent() : nullptr;
}

Transform* QRN_Utils::findMainPlayerCameraTransformOnScene() {
    playerCharactersManager* roster = findRoster();
    return roster ? roster->getMainPlayerCameraTransform() : nullptr;
}

// Without a roster the request is dropped silently: nothing is queued for a roster that appears
// later.
void QRN_Utils::updateCanvasValuesByPlayer(SceneObject* playerControllerGameObject,
                                           SceneObject* pauseManagerObject,
                                           SceneObject* newCanvasPanel) {
    if (playerCharactersManager* roster = findRoster())
        roster->updateCanvasValuesByPlayer(playerControllerGameObject, pauseManagerObject,
                                           newCanvasPanel);
}

// Keyboard and gamepad events share one static roster function and differ only in its first
// argument, true for keyboard and false for gamepad. No roster is looked up on this side.
void QRN_Utils::eventOnPressingKeyboardInput(int controllerNumber) {
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(true, controllerNumber);
}

void QRN_Utils::eventOnPressingGamepadInput(int controllerNumber) {
    playerCharactersManager::checkPanelsActiveOnGamepadOrKeyboard(false, controllerNumber);
}

std::string QRN_Utils::getMainDataPath() {
    gameManager* manager = gameManager::Instance();
    if (!manager) {
        manager = engine::findObjectOfType<gameManager>();
        if (!manager) return "";
        manager->getComponentInstanceOnApplicationPlaying();
    }
    return manager->getDataPath();
}

// While playing, the administrator comes from its instance or, failing that, from a scene search
// that also registers it; at edit time the scene is searched on every call. Without an
// administrator the function returns with no manager added and no log, so callers must look the
// manager up again and accept null.
void QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
    const std::string& mainManagerName, componentClass typeToSearch,
    bool callGetComponentInstance) {
    mainManagerAdministrator* administrator = nullptr;
    if (isApplicationPlaying()) {
        administrator = mainManagerAdministrator::Instance();
        if (!administrator) {
            administrator = engine::findObjectOfType<mainManagerAdministrator>();
            if (!administrator) return;
            administrator->getComponentInstanceOnApplicationPlaying();
        }
    } else {
        // Edit-time tooling never sends the registration message.
        administrator = engine::findObjectOfType<mainManagerAdministrator>();
        if (!administrator) return;
        callGetComponentInstance = false;
    }
    administrator->addMainManagerToSceneWithType(mainManagerName, typeToSearch,
                                                 callGetComponentInstance);
}

// Passing false leaves a newly created manager without a registration request, even while playing.
// Code that follows this call should search the scene rather than count on Instance.
void QRN_Utils::instantiateMainManagerOnSceneWithType(const std::string& mainManagerName,
                                                      componentClass typeToSearch) {
    instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(mainManagerName, typeToSearch, false);
}

// Unlike the single-manager variant, this searches the scene in both play and edit mode, never
// registers the administrator, and logs a message when there is none.
void QRN_Utils::addAllMainManagersToScene() {
    if (auto* administrator = engine::findObjectOfType<mainManagerAdministrator>()) {
        administrator->addAllMainManagersToScene();
        return;
    }
    engine::Debug::log(
        "No Main Manager Administrator located, make sure to drop the player prefab on the scene "
        "or create a new player character");
}

prefabsManager* QRN_Utils::addPrefabsManagerToScene() {
    return nullptr;
}

SceneObject* QRN_Utils::spawnObjectFromPrefabsManager(const std::string& objectToSpawnName) {
    instantiateMainManagerOnSceneWithType("Prefabs Manager", componentClass::of<prefabsManager>());
    // The call above asked for no registration, so a catalogue created by it is found through the
    // scene search, not through Instance.
    prefabsManager* catalog = engine::findObjectOfType<prefabsManager>();
    return catalog ? catalog->getPrefabGameObject(objectToSpawnName) : nullptr;
}

SceneObject* QRN_Utils::getInventoryPrefabByName(const std::string& objectName) {
    auto* catalogue = findNamedManager<inventoryListManager>();
    return catalogue ? catalogue->getInventoryPrefabByName(objectName) : nullptr;
}

SceneObject* QRN_Utils::getInventoryMeshByName(const std::string& objectName) {
    auto* catalogue = findNamedManager<inventoryListManager>();
    return catalogue ? catalogue->getInventoryMeshByName(objectName) : nullptr;
}

// The caller receives the catalogue's own pointer, not a copy made here, and null when there is no
// catalogue.
inventoryInfo* QRN_Utils::getInventoryInfoFromName(const std::string& objectName) {
    auto* catalogue = findNamedManager<inventoryListManager>();
    return catalogue ? catalogue->getInventoryInfoFromName(objectName) : nullptr;
}

// False can mean that the name is unknown or that there is no catalogue at all.
bool QRN_Utils::checkIfInventoryObjectNameExits(const std::string& objectName) {
    auto* catalogue = findNamedManager<inventoryListManager>();
    return catalogue && catalogue->existInventoryInfoFromName(objectName);
}

// A missing catalogue gives -1, which keeps it distinct from a durability of 0.
float QRN_Utils::getMaxDurabilityValueOnObjectByName(const std::string& objectName) {
    auto* catalogue = findNamedManager<inventoryListManager>();
    return catalogue ? catalogue->getMaxDurabilityValueOnObjectByName(objectName) : -1.0f;
}

// The text is returned by value, so changing it leaves the selector untouched; setCurrentLanguage
// is the way to write it.
std::string QRN_Utils::getCurrentLanguage() {
    auto* selector = findNamedManager<gameLanguageSelector>();
    return selector ? selector->currentLanguage : "English";
}

// Only the field is assigned: no refresh of displayed elements starts here. Without a selector the
// new language is lost, and getCurrentLanguage goes on answering "English".
void QRN_Utils::setCurrentLanguage(const std::string& newLanguage) {
    if (auto* selector = findNamedManager<gameLanguageSelector>())
        selector->currentLanguage = newLanguage;
}

bool QRN_Utils::isUpdateElementsOnLanguageChangeActive() {
    auto* selector = findNamedManager<gameLanguageSelector>();
    return selector && selector->updateElementsOnLanguageChange;
}

// This hands out the address of the selector's own list, so edits through it change the selector
// directly. The pointer must not outlive the selector.
std::vector<std::string>* QRN_Utils::getCurrentLanguageList() {
    auto* selector = findNamedManager<gameLanguageSelector>();
    return selector ? &selector->languageNameList : nullptr;
}

void QRN_Utils::addLanguage(const std::string& newName) {
    if (auto* selector = findNamedManager<gameLanguageSelector>()) selector->addLanguage(newName);
}

void QRN_Utils::removeLanguage(const std::string& newName) {
    if (auto* selector = findNamedManager<gameLanguageSelector>())
        selector->removeLanguage(newName);
}

bool QRN_Utils::isApplicationPlaying() {
    return engine::Application::isPlaying();
}
