/*
 * Keeps one record per registered pickup and passes each change on to the players that draw the
 * icons. setPickUpIcon resolves texture and prefab from the catalogue once and stores them, so a
 * player that joins later through addNewPlayer gets the same icons from the list. Records are tied
 * to the players' icons by an ID taken from currentID.
 */
#include "src/items/pickups/pickUpManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/render/texture.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/textCase.h"
#include "src/items/pickups/playerPickupIconManager.h"

engine::Ref<pickUpManager> pickUpManager::_pickUpManagerInstance;

pickUpManager* pickUpManager::Instance() {
    return _pickUpManagerInstance.get();
}

void pickUpManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _pickUpManagerInstance, instanceInitialized);
}

void pickUpManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* pickUpManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &pickUpManager::getComponentInstance);
    return &table;
}

void pickUpManager::addNewPlayer(playerPickupIconManager* player) {
    // A player that comes while icons are off is not listed and has to be added again later.
    if (!showIconsActive || !player) return;
    bool listed = false;
    for (const Ref<playerPickupIconManager>& entry : playerPickupIconManagerList)
        listed = listed || entry.get() == player;
    // A player joins once; joining again only draws the icons it lacks.
    if (!listed) playerPickupIconManagerList.push_back(player);
    for (const pickUpIconInfo& icon : pickUpIconList)
        player->setPickUpIcon(icon.target.get(), icon.iconTexture.get(), icon.ID,
                              icon.iconPrefab.get());
}

// Builds the record, looks up its icon, stores it and then tells the listed players, all under one
// ID.
void pickUpManager::setPickUpIcon(SceneObject* target, const std::string& typeName,
                                  const std::string& entryName) {
    if (!showIconsActive || !target) return;
    pickUpIconInfo record;
    record.ID = currentID;
    record.target = target;
    record.targetTransform = &target->transform();
    const std::string type = toLowerText(typeName);
    const std::string entry = toLowerText(entryName);
    // The first type with a matching name decides. If none matches, the pickup is still
    // registered, without texture or prefab.
    for (const pickUpElementInfo& kind : mainPickUpList) {
        if (toLowerText(kind.pickUpType) != type) continue;
        const pickUpElementInfo::pickUpTypeElementInfo* found = nullptr;
        if (!entry.empty())
            for (const auto& candidate : kind.pickUpTypeList)
                if (toLowerText(candidate.Name) == entry) {
                    found = &candidate;
                    break;
                }
        // The general icon stands in only for an entry that was not found; an entry found with an
        // empty pickupIcon keeps it empty.
        if (found)
            record.iconTexture = found->pickupIcon;
        else if (kind.useGeneralIcon)
            record.iconTexture = kind.generalIcon;
        // Chosen apart from the texture: an entry with its own icon but no prefab of its own still
        // takes the prefab of its type.
        if (found && found->useCustomIconPrefab)
            record.iconPrefab = found->customIconPrefab;
        else if (kind.useCustomIconPrefab)
            record.iconPrefab = kind.customIconPrefab;
        break;
    }
    pickUpIconList.push_back(record);
    for (const Ref<playerPickupIconManager>& player : playerPickupIconManagerList)
        if (player)
            player->setPickUpIcon(target, record.iconTexture.get(), record.ID,
                                  record.iconPrefab.get());
    // IDs go 0, 1, 2 and are not given out again after a removal, while positions in the list
    // shift.
    ++currentID;
}

void pickUpManager::removeTarget(SceneObject* target) {
    if (!showIconsActive || !target) return;
    for (size_t i = 0; i < pickUpIconList.size(); ++i)
        if (pickUpIconList[i].target && pickUpIconList[i].target.get() == target) {
            removeAtTarget(pickUpIconList[i].ID, static_cast<int>(i));
            // Leaving at once matters, as the erase has moved the later records down. A target
            // registered twice loses only its first record per call.
            return;
        }
}

// Players find their icon by ID, this list by position; an index out of range still clears the
// players' icons.
void pickUpManager::removeAtTarget(int objectID, int index) {
    if (!showIconsActive) return;
    for (const Ref<playerPickupIconManager>& player : playerPickupIconManagerList)
        if (player) player->removeAtTargetByID(objectID);
    if (index >= 0 && index < static_cast<int>(pickUpIconList.size()))
        pickUpIconList.erase(pickUpIconList.begin() + index);
}

// Erases the record only and does not call back into the players.
void pickUpManager::removeElementFromPickupListCalledByPlayer(int objectID) {
    if (!showIconsActive) return;
    for (size_t i = 0; i < pickUpIconList.size(); ++i)
        if (pickUpIconList[i].ID == objectID) {
            pickUpIconList.erase(pickUpIconList.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

// Runs through the whole list, so a target with several records has them all paused or resumed.
void pickUpManager::setPauseState(bool state, SceneObject* target) {
    if (!showIconsActive || !target) return;
    for (size_t i = 0; i < pickUpIconList.size(); ++i) {
        if (pickUpIconList[i].target.get() != target) continue;
        pickUpIconList[i].paused = state;
        for (const Ref<playerPickupIconManager>& player : playerPickupIconManagerList)
            if (player) player->setPauseState(state, static_cast<int>(i));
    }
}
