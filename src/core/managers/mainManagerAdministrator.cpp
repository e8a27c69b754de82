/*
 * Brings the game's main managers into the scene on demand from a configured list that pairs a
 * name with a prefab. Requests look up their entry by name and then use its record of what is on
 * the scene: once that is set, no second copy is made. Otherwise an existing manager is adopted if
 * one is found, and the prefab is instantiated if not. On awake the administrator registers itself
 * and then adds the entries marked for it; later requests name the manager they need.
 */
#include "src/core/managers/mainManagerAdministrator.h"

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/io/application.h"
#include "src/core/managers/sceneManagerRegistration.h"

engine::Ref<mainManagerAdministrator> mainManagerAdministrator::_mainManagerAdministratorInstance;

mainManagerAdministrator* mainManagerAdministrator::Instance() {
    return _mainManagerAdministratorInstance.get();
}

void mainManagerAdministrator::getComponentInstance() {
    // The administrator keeps no registered flag: every call checks the registered instance.
    bool registeredNow = false;
    registerSceneManagerInstance(*this, _mainManagerAdministratorInstance, registeredNow);
}

void mainManagerAdministrator::getComponentInstanceOnApplicationPlaying() {
    if (engine::Application::isPlaying()) getComponentInstance();
}

void mainManagerAdministrator::awake() {
    // Registration comes first, so a manager spawned by the loop below can already reach the
    // administrator through Instance.
    getComponentInstance();
    for (std::size_t i = 0; i < mainManagerInfoList.size(); ++i)
        if (mainManagerInfoList[i].spawnManagerOnAwakeEnabled)
            addMainManagerToScene(mainManagerInfoList[i].Name);
}

const engine::MessageTable* mainManagerAdministrator::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &mainManagerAdministrator::getComponentInstance);
    return &table;
}

// Returns a pointer into the list itself, so callers change the stored entry. It must not be kept
// while the list grows or shrinks. An unknown name gives null.
mainManagerAdministrator::mainManagerInfo* mainManagerAdministrator::findEntry(
    const std::string& managerName) {
    // Names are compared exactly; a later entry of the same name is never used.
    for (mainManagerInfo& entry : mainManagerInfoList)
        if (entry.Name == managerName) return &entry;
    return nullptr;
}

// The prefab must be set, since it is dereferenced at once; both callers check it first. Recording
// the result in the entry is left to them.
SceneObject* mainManagerAdministrator::instantiateManager(const mainManagerInfo& entry) {
    const SceneObject& prefab = *entry.mainManagerPrefab;
    SceneObject& created =
        engine::instantiate(prefab, Vector3::zero(), Quaternion::identity(), nullptr);
    // addMainManagerToScene searches the scene by the prefab's name, so the copy has to carry
    // exactly that name to be found.
    created.setName(prefab.name());
    return &created;
}

void mainManagerAdministrator::addMainManagerToScene(const std::string& managerName) {
    mainManagerInfo* entry = findEntry(managerName);
    if (!entry || entry->mainManagerOnScene || !entry->mainManagerPrefab) return;

    // Adoption here goes by object name. If two entries have prefabs of the same name, the first
    // creates the object and the second records that same one.
    if (SceneObject* existing = SceneObject::find(entry->mainManagerPrefab->name()))
        entry->mainManagerOnScene = existing;
    else
        entry->mainManagerOnScene = instantiateManager(*entry);

    if (showDebugPrint) engine::Debug::log("Main Manager " + managerName + " added on scene");
}

// Unlike addMainManagerToScene, this looks for an existing manager by component type, so one whose
// object has another name is found too. A request without a search function goes straight on to
// the prefab.
void mainManagerAdministrator::addMainManagerToSceneWithType(const std::string& managerName,
                                                             componentClass typeToSearch,
                                                             bool callGetComponentInstance) {
    mainManagerInfo* entry = findEntry(managerName);
    if (!entry) return;

    if (entry->mainManagerOnScene) {
        // A component adopted by its class is not a scene object and is never messaged.
        auto* recorded = dynamic_cast<SceneObject*>(entry->mainManagerOnScene.get());
        if (callGetComponentInstance && recorded) {
            if (showDebugPrint)
                engine::Debug::log("sending message to manager on scene " + recorded->name());
            recorded->sendMessage("getComponentInstance");
        }
        return;
    }

    if (typeToSearch.findFirstInScene) {
        if (engine::Component* found = typeToSearch.findFirstInScene()) {
            entry->mainManagerOnScene = found;
            if (showDebugPrint) {
                engine::Debug::log(found->name());
                engine::Debug::log("Main Manager " + managerName + " located on scene");
            }
            return;
        }
    }

    // Checked only now, so an entry without a prefab can still be satisfied by a component already
    // in the scene.
    if (!entry->mainManagerPrefab) return;

    SceneObject* created = instantiateManager(*entry);
    // Recorded before the message goes out, so a request for the same manager made while the
    // message is handled finds the entry filled and creates no second copy.
    entry->mainManagerOnScene = created;
    // Delivered now, so the requester finds the manager registered when it reads Instance.
    if (callGetComponentInstance) created->sendMessage("getComponentInstance");
    if (showDebugPrint) engine::Debug::log("Main Manager " + managerName + " added on scene");
}

// Only the mark changes: nothing is spawned or removed, and awake is where it is read, so a later
// call does not affect managers already added. An unknown name is ignored.
void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledStateByName(
    const std::string& managerName, bool state) {
    if (mainManagerInfo* entry = findEntry(managerName)) entry->spawnManagerOnAwakeEnabled = state;
}

void mainManagerAdministrator::setSpawnManagerOnAwakeEnabledByName(const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, true);
}

void mainManagerAdministrator::setSpawnManagerOnAwakeDisableddByName(
    const std::string& managerName) {
    setSpawnManagerOnAwakeEnabledStateByName(managerName, false);
}

// Ignores the awake mark. Entries already on the scene or without a prefab are skipped by
// addMainManagerToScene.
void mainManagerAdministrator::addAllMainManagersToScene() {
    for (std::size_t i = 0; i < mainManagerInfoList.size(); ++i)
        addMainManagerToScene(mainManagerInfoList[i].Name);
}
