/*
 * Keeps one record per marked object and passes additions and removals on to the players' marker
 * components. Adding a marker may tint the object's materials, stores the record and hands it to
 * the listed players; a player who joins later receives the records already there. Removal first
 * reports to the object and the map, then drops the record at once or, for a tinted object, after
 * a colour fade. Records are found by ID because calls to players, the map and object events may
 * change the list, which makes older pointers into it invalid. Creation registers the manager
 * before it looks for the map creator.
 */
#include "src/progression/screenObjectivesSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/playerScreenObjectivesSystem.h"

engine::Ref<screenObjectivesSystem> screenObjectivesSystem::_screenObjectivesSystemInstance;

bool screenObjectivesSystem::isQuitting = false;

namespace {

std::string flagText(bool value) {
    return value ? "True" : "False";
}

// The colour fade of a removed marker's tinted materials: about one second back to the
// recorded colours, then the record goes.
engine::Task colorFade(screenObjectivesSystem& manager, int objectiveID, bool removeAtEnd) {
    float t = 0;
    while (true) {
        // The record is looked up again each frame because the list may have changed since the
        // last one. If the record is gone, the fade simply ends.
        screenObjectivesSystem::objectiveInfo* record = manager.findRecordByID(objectiveID);
        if (!record) co_return;
        t += engine::Time::deltaTime();
        // The step starts from the colour already reached, so the steps add up: at t = 0.5 it
        // covers a sixth of the difference still left.
        const float fraction = std::clamp(t / 3, 0.0f, 1.0f);
        // The two lists run in parallel, so entry i of one belongs to entry i of the other. A
        // material that no longer exists is passed over.
        for (size_t i = 0; i < record->materials.size() && i < record->originalColor.size(); ++i)
            if (Material* material = record->materials[i].get())
                material->setColor(
                    Color::lerp(material->color(), record->originalColor[i], fraction));
        if (t >= 1) {
            // This erases the record, so the pointer must not be used afterwards.
            if (removeAtEnd) manager.removeElementFromObjectiveList(objectiveID);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

}  // namespace

void screenObjectivesSystem::onDestroy() {
    isQuitting = true;
    // Only the registered manager clears the reference; destroying a second one leaves the
    // registration in place.
    if (_screenObjectivesSystemInstance.rawPointer() == this)
        _screenObjectivesSystemInstance = nullptr;
}

void screenObjectivesSystem::onApplicationQuit() {
    isQuitting = true;
}

screenObjectivesSystem* screenObjectivesSystem::Instance() {
    return _screenObjectivesSystemInstance.get();
}

void screenObjectivesSystem::getComponentInstance() {
    // While the flag is set, the engine message cannot register a manager; awake has to clear it
    // first.
    if (isQuitting) return;
    registerSceneManagerInstance(*this, _screenObjectivesSystemInstance, instanceInitialized);
}

void screenObjectivesSystem::awake() {
    // The flag is static and stays set after an earlier manager was destroyed. Without this reset
    // before the next call, registration would return at once.
    isQuitting = false;
    getComponentInstance();
    if (sceneObject().activeInHierarchy()) checkGetMapCreatorManager();
}

void screenObjectivesSystem::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    // A map creator is made only if none is registered and none is shutting down. Afterwards the
    // registered instance is tried first and a search of the scene is the last resort.
    if (!mapCreatorManager && !mapCreator::IsQuitting()) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
        if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    }
}

const screenObjectivesSystem::objectiveIconElement* screenObjectivesSystem::findIconType(
    const std::string& name, int* index) const {
    for (size_t i = 0; i < objectiveIconList.size(); ++i)
        if (objectiveIconList[i].name == name) {
            if (index) *index = static_cast<int>(i);
            // Points into objectiveIconList, so it is valid only while that list is unchanged.
            // With duplicate names the first one is returned.
            return &objectiveIconList[i];
        }
    if (index) *index = -1;
    return nullptr;
}

// The pointer is lost when objectiveList grows or shrinks; callers search again after a call that
// could do either.
screenObjectivesSystem::objectiveInfo* screenObjectivesSystem::findRecordByID(int objectiveID) {
    for (objectiveInfo& record : objectiveList)
        if (record.ID == objectiveID) return &record;
    return nullptr;
}

void screenObjectivesSystem::tintObjectMaterials(objectiveInfo& record, SceneObject& obj,
                                                 engine::Color color) {
    for (engine::Renderer* renderer : obj.getComponentsInChildren<engine::Renderer>(true)) {
        const Material* first = renderer->sharedMaterial();
        // The first shared material decides for the whole renderer: without "_Color" there, none
        // of its materials is tinted or recorded.
        if (!first || !first->hasProperty("_Color")) continue;
        for (const Ref<Material>& material : renderer->materials()) {
            if (!material) continue;
            record.materials.push_back(material);
            // The colour must be recorded before the tint is set, or the fade would lead back to
            // the tint.
            record.originalColor.push_back(material->color());
            material->setColor(color);
        }
    }
}

void screenObjectivesSystem::addElementToScreenObjectiveList(
    SceneObject* obj, bool useCloseDistance, float radiusDistance, bool showOffScreen,
    bool showDistanceInfo, bool showDistanceOffScreen, const std::string& objectiveIconName,
    bool useCustomObjectiveColor, engine::Color objectiveColor, bool removeCustomObjectiveColor,
    float iconOffset) {
    if (!showObjectivesActive) return;
    objectiveInfo record;
    record.Name = obj ? obj->name() : std::string();
    record.mapObject = obj;
    record.iconOffset = iconOffset;
    record.ID = currentID;
    int typeIndex = -1;
    const objectiveIconElement* type = findIconType(objectiveIconName, &typeIndex);
    engine::Debug::log("[MarkerDiag] screenObjectivesSystem.addElementToScreenObjectiveList obj=" +
                       (obj ? obj->name() : std::string("NULL")) + " iconName='" +
                       objectiveIconName + "' iconIndex=" + std::to_string(typeIndex) +
                       " showObjectivesActive=" + flagText(showObjectivesActive) +
                       " players=" + std::to_string(playerScreenObjectivesList.size()));
    // An unknown icon name adds no record and no marker, yet the ID below is still used up, so IDs
    // can have gaps.
    if (type) {
        // A negative radius asks for the icon type's own distance: -1 gives 10 with the default
        // setting, while 0 stays 0.
        record.closeDistance = radiusDistance < 0 ? type->minDefaultDistance : radiusDistance;
        record.useCloseDistance = useCloseDistance;
        record.showOffScreenIcon = showOffScreen;
        record.showDistance = showDistanceInfo;
        record.showDistanceOffScreen = showDistanceOffScreen;
        // Tinting comes before the record is copied into the list, because the copy must carry the
        // materials and old colours that the fade needs.
        if (type->changeObjectiveColors && !removeCustomObjectiveColor && obj)
            tintObjectMaterials(record, *obj,
                                useCustomObjectiveColor ? objectiveColor : type->objectiveColor);
        record.iconPrefab = type->iconInfoElement;
        objectiveList.push_back(record);
        for (const Ref<playerScreenObjectivesSystem>& player : playerScreenObjectivesList)
            if (playerScreenObjectivesSystem* p = player.get())
                p->addElementToList(record, record.iconPrefab.get(), record.ID);
    }
    ++currentID;
}

void screenObjectivesSystem::addNewPlayer(playerScreenObjectivesSystem* newPlayer) {
    if (!showObjectivesActive || !newPlayer) return;
    playerScreenObjectivesList.push_back(newPlayer);
    // The loop runs over a copy, so it stays valid if the player's component changes objectiveList
    // while it adds a marker.
    const std::vector<objectiveInfo> records = objectiveList;
    for (const objectiveInfo& record : records)
        newPlayer->addElementToList(record, record.iconPrefab.get(), record.ID);
}

void screenObjectivesSystem::addElementFromPlayerList(
    const objectiveInfo& newObjectiveInfo, const objectiveIconElement& currentObjectiveIconElement,
    Transform* currentPlayer, bool addIconOnRestOfPlayers) {
    if (!showObjectivesActive) return;
    // The record arrives with its ID already set and currentID is not advanced here;
    // increaseCurrentID does that.
    objectiveList.push_back(newObjectiveInfo);
    if (!addIconOnRestOfPlayers) return;
    for (const Ref<playerScreenObjectivesSystem>& player : playerScreenObjectivesList) {
        playerScreenObjectivesSystem* p = player.get();
        // The player who supplied the record is skipped, so it is not handed its own marker a
        // second time.
        if (!p || p->player.get() == currentPlayer) continue;
        p->addElementToList(newObjectiveInfo, currentObjectiveIconElement.iconInfoElement.get(),
                            newObjectiveInfo.ID);
    }
}

void screenObjectivesSystem::removeElementFromList(int objectiveID) {
    if (!showObjectivesActive) return;
    objectiveInfo* record = findRecordByID(objectiveID);
    // A tinted record stays listed during its fade. The flag stops a second call from reporting
    // the removal again and starting another fade.
    if (!record || record->iconRemoved) return;
    checkObjectiveInfoOnMapSystem(*record);
    // The report runs the object's event, which may have removed this record or moved the list, so
    // the old pointer is dropped.
    record = findRecordByID(objectiveID);
    if (!record) return;
    // An untinted record goes now. For a tinted one, this path tells the players only when the
    // fade ends.
    if (record->materials.empty())
        removeElementFromObjectiveList(objectiveID);
    else
        startColorFade(objectiveID, true);
}

void screenObjectivesSystem::removeGameObjectFromList(SceneObject* objectToSearch) {
    if (!showObjectivesActive || !objectToSearch) return;
    for (size_t i = objectiveList.size(); i-- > 0;) {
        // One removal may take out several records. If the list shrinks from 3 to 1 at i = 2,
        // index 1 is skipped and the loop goes on at 0.
        if (i >= objectiveList.size()) continue;
        if (objectiveList[i].mapObject.get() == objectToSearch)
            removeElementFromList(objectiveList[i].ID);
    }
}

// Takes the objects off the map and drops their records at once, without checkPointReachedEvent
// and without a colour fade.
void screenObjectivesSystem::removeGameObjectListFromList(
    const std::vector<Ref<SceneObject>>& list) {
    if (!showObjectivesActive) return;
    for (const Ref<SceneObject>& entry : list) {
        SceneObject* obj = entry.get();
        if (!obj) continue;
        for (size_t i = objectiveList.size(); i-- > 0;) {
            if (i >= objectiveList.size() || objectiveList[i].mapObject.get() != obj) continue;
            if (mapCreator* creator = mapCreatorManager.get()) creator->removeMapObject(obj, true);
            removeElementFromObjectiveList(objectiveList[i].ID);
        }
    }
}

void screenObjectivesSystem::removeElementFromObjectiveListCalledByPlayer(
    int objectId, SceneObject* currentPlayer) {
    if (!showObjectivesActive) return;
    objectiveInfo* record = findRecordByID(objectId);
    if (record) {
        checkObjectiveInfoOnMapSystem(*record);
        if (findRecordByID(objectId)) {
            if (findRecordByID(objectId)->materials.empty()) {
                auto it =
                    std::find_if(objectiveList.begin(), objectiveList.end(),
                                 [objectId](const objectiveInfo& r) { return r.ID == objectId; });
                // Only the record is erased here; the other players are told in the loop below,
                // which also runs if no record was found.
                objectiveList.erase(it);
            } else {
                // The record leaves once its colours are back.
                startColorFade(objectId, true);
            }
        }
    }
    for (const Ref<playerScreenObjectivesSystem>& player : playerScreenObjectivesList) {
        playerScreenObjectivesSystem* p = player.get();
        if (!p) continue;
        SceneObject* playerObject = p->player ? &p->player->sceneObject() : nullptr;
        // The calling player is left out of this round. For a tinted record, the end of the fade
        // calls removeElementFromList on all listed players, this one included.
        if (playerObject == currentPlayer) continue;
        p->removeElementFromList(objectId);
    }
}

// showObjectivesActive is not tested, so a fade that is already running can still finish its
// removal after markers are switched off.
void screenObjectivesSystem::removeElementFromObjectiveList(int objectiveID) {
    for (const Ref<playerScreenObjectivesSystem>& player : playerScreenObjectivesList)
        if (playerScreenObjectivesSystem* p = player.get()) p->removeElementFromList(objectiveID);
    // The search follows the calls to the players, since those may change the list; an ID that is
    // no longer there erases nothing.
    auto it = std::find_if(objectiveList.begin(), objectiveList.end(),
                           [objectiveID](const objectiveInfo& r) { return r.ID == objectiveID; });
    if (it != objectiveList.end()) objectiveList.erase(it);
}

void screenObjectivesSystem::checkObjectiveInfoOnMapSystem(objectiveInfo& objectiveListElement) {
    if (!showObjectivesActive) return;
    SceneObject* obj = objectiveListElement.mapObject.get();
    if (!obj) return;
    // Set before the event below, so that a removeElementFromList call made from within it returns
    // early. The record is not touched after this line, because the event may erase it.
    objectiveListElement.iconRemoved = true;
    bool isPathElement = false;
    if (auto* info = obj->getComponent<mapObjectInformation>()) {
        isPathElement = info->typeName == "Path Element";
        info->checkPointReachedEvent();
    }
    if (mapCreator* creator = mapCreatorManager.get()) creator->removeMapObject(obj, isPathElement);
}

void screenObjectivesSystem::setScreenObjectiveVisibleState(bool state, SceneObject* mapObject) {
    if (!showObjectivesActive) return;
    // Only the manager's records change here; players who join later receive the new value with
    // their copy.
    for (objectiveInfo& record : objectiveList)
        if (record.mapObject.get() == mapObject) record.showIconPaused = state;
}

void screenObjectivesSystem::startColorFade(int objectiveID, bool removeAtEnd) {
    // The fade is given the ID rather than the record, which may move or vanish between frames.
    startTask(colorFade(*this, objectiveID, removeAtEnd));
}

const engine::MessageTable* screenObjectivesSystem::messageTable() const {
    // The table is built on the first call and shared by all instances. Its entry lets the manager
    // be registered by message name, without a direct call.
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &screenObjectivesSystem::getComponentInstance);
    return &table;
}
