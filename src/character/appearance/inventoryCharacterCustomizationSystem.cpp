// Equipping pieces and applying their effects and those of complete sets.
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/appearance/nameLists.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/characterCustomizationManager.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/playerStatsSystem.h"

using appearance_names::contains;
using appearance_names::text;

namespace {}  // namespace

// Puts pieces on or off a character and carries through the effects that follow. A request enters
// at equipOrUnequipObject, where the menu or the manager changes the character first; when a
// change is reported, the list of worn pieces is updated and the piece check and the full set
// check run, in that order. Both end in configureStats, which applies a list of effects or takes
// it back. Amounts added to stats are kept in temporalStatValueList, so that removal can subtract
// what was added. The set check on equipping counts the worn list, so the list has to be updated
// before it.
void inventoryCharacterCustomizationSystem::print(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

// ---- Equipping ----

bool inventoryCharacterCustomizationSystem::equipOrUnequipObject(bool state,
                                                                 const std::string& objectName,
                                                                 const std::string& categoryName) {
    print(std::string("equip or unequip object ") + text(state) + " " + objectName + " " +
          categoryName);
    if (inventoryCase())
        if (inventoryManager* inventory = mainInventoryManager.get())
            print(std::string("initializingInventory ------------------------------------------ ") +
                  text(inventory->initializingInventory));
    // This comes before the menu and manager references are read below, because the call may be
    // what fills them in.
    if (!mainCharacterAspectCustomizationUISystemAssigned) assignCustomizationComponents();

    characterAspectCustomizationUISystem* menu = mainCharacterAspectCustomizationUISystem.get();
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    // Has to be read before the change is made, since afterwards a newly equipped piece could no
    // longer be told from one that was already on.
    bool alreadyOn = false;
    if (inventoryCase()) {
        // With inventory items the menu is the way to the character, so without it nothing changes
        // and no effect is applied.
        if (!menu) return false;
        alreadyOn = menu->checkIfObjectAlreadyOnCurrentPiecesList(objectName);
    } else if (manager) {
        alreadyOn = manager->checkIfObjectAlreadyOnCurrentPiecesList(objectName);
    }

    bool changed = false;
    if (inventoryCase()) {
        changed = menu->equipOrUnequipObject(state, objectName, categoryName);
    } else if (manager) {
        changed = manager->setObjectState(state, objectName, true, categoryName, true);
        // Runs just after a successful change made directly on the manager; the inventory route
        // leaves this step to the menu call.
        if (changed) manager->checkEquippedStateOnObject(state, objectName, categoryName);
    }

    bool applyEffects = true;
    // Equipping a piece that is already on must not add its amounts a second time: a piece giving
    // 5 would otherwise raise the stat by 10. The piece is still entered in the worn list below if
    // it is absent there.
    if (state && alreadyOn) {
        print("piece was already equipped, cancel to check stats values");
        applyEffects = false;
    }
    print(std::string("objectAdjustedProperly result ") + text(changed));
    // A refused change leaves the worn list, the durability records and the stats as they were.
    if (!changed) return false;
    checkArmorClothPieceStatsValues(state, objectName, applyEffects, categoryName);
    return true;
}

std::vector<std::string>
inventoryCharacterCustomizationSystem::checkIfArmorPartCanBeEquippedOnSameBodyPart(
    const std::string& objectName) {
    characterCustomizationManager* manager = mainCharacterCustomizationManager.get();
    return manager ? manager->checkIfArmorPartCanBeEquippedOnSameBodyPart(objectName)
                   : std::vector<std::string>();
}

// ---- Effects ----

void inventoryCharacterCustomizationSystem::checkArmorClothPieceStatsValues(
    bool state, const std::string& objectName, bool checkArmorClothPieceResult,
    const std::string& categoryName) {
    // Membership is tested first so that a name is held at most once: equipping a listed piece or
    // removing an unlisted one leaves both lists alone.
    const bool listed = contains(currentPiecesList, objectName);
    if (state && !listed) {
        currentPiecesList.push_back(objectName);
        // Durability is read once, at the moment the piece goes on. Without an inventory object
        // the record is still made, with -1 as its amount.
        if (storeDurabilityValuesOfPiecesEnabled && useInventoryManager) {
            inventoryManager* inventory = mainInventoryManager.get();
            currentPiecesInfoList.push_back(
                {objectName, categoryName,
                 inventory ? inventory->getDurabilityValueOnObjectByName(objectName) : -1.0f});
        }
    } else if (!state && listed) {
        if (storeDurabilityValuesOfPiecesEnabled) {
            // The record is looked up by name and may be absent, for instance when storing was off
            // while the piece was put on, so the end check is needed before erasing.
            auto record = std::find_if(currentPiecesInfoList.begin(), currentPiecesInfoList.end(),
                                       [&](const pieceInfo& p) { return p.Name == objectName; });
            if (record != currentPiecesInfoList.end()) currentPiecesInfoList.erase(record);
        }
        currentPiecesList.erase(
            std::find(currentPiecesList.begin(), currentPiecesList.end(), objectName));
    }
    // The lists are up to date at this point in either direction, whether or not effects are to be
    // applied. The piece's own effects come before those of a set it completes, so a set
    // multiplier works on a stat that already includes the piece's amount.
    if (checkArmorClothPieceResult) {
        checkArmorClothPieceToUse(objectName, state);
        checkFullArmorClothState(objectName, state);
    }
}

void inventoryCharacterCustomizationSystem::checkArmorClothPieceToUse(const std::string& objectName,
                                                                      bool state) {
    // The first template with the piece's name is used and the search stops. A piece without a
    // template simply has no effects of its own.
    for (const armorClothPieceTemplate& piece :
         mainArmorClothPieceTemplateData.armorClothPieceTemplateList)
        if (piece.Name == objectName) {
            print("setting armor cloth stat " + objectName);
            configureStats(state, piece.armorClothStatsInfoList, objectName, false);
            return;
        }
}

void inventoryCharacterCustomizationSystem::checkFullArmorClothState(const std::string& objectName,
                                                                     bool state) {
    if (state) {
        // Sets are tried in the order of the template list and the first complete one ends the
        // search, so an earlier set takes precedence over a later one.
        for (const fullArmorClothTemplate& set :
             mainFullArmorClothTemplateData.fullArmorClothTemplateList) {
            currentFullArmorClothTemplate = set;
            const size_t n = set.fullArmorPiecesList.size();
            // Fewer worn pieces than the set names cannot complete it: with 2 worn and a set of 3,
            // the count below is skipped.
            if (currentPiecesList.size() < n) continue;
            print("checking if armor is full");
            size_t inSet = 0;
            // Counts worn pieces that belong to the set; other pieces do not spoil it. With 5
            // worn, 3 of them in a set of 3, inSet reaches 3 and the set is complete. With 2 of
            // the 3 among those 5, it stays at 2 and the next set is tried.
            for (const std::string& worn : currentPiecesList) {
                if (contains(set.fullArmorPiecesList, worn))
                    ++inSet;
                else
                    print("armor piece " + worn + " not found on full armor " + set.Name);
            }
            if (inSet < n) continue;
            print("full armor/cloth configured");
            // The name is kept because removal finds the set again by it, not by counting pieces.
            currentFullArmorClothActiveName = set.Name;
            fullArmorClothActive = true;
            configureStats(true, set.armorClothStatsInfoList, objectName, true);
            return;
        }
        fullArmorClothActive = false;
        return;
    }
    // Without an active set there is nothing to take back when a piece comes off.
    if (!fullArmorClothActive) return;
    print("checking to remove full armor " + currentFullArmorClothActiveName);
    for (const fullArmorClothTemplate& set :
         mainFullArmorClothTemplateData.fullArmorClothTemplateList) {
        if (set.Name != currentFullArmorClothActiveName) continue;
        // Taking off a piece that is not part of the active set leaves the set and its effects in
        // place.
        if (!contains(set.fullArmorPiecesList, objectName)) return;
        print("found");
        // The piece passed here may differ from the one that completed the set. The set's amounts
        // are still found, because reading and removing set records ignores the piece name: a set
        // completed by the helmet can be undone by taking off the boots.
        configureStats(false, set.armorClothStatsInfoList, objectName, true);
        currentFullArmorClothActiveName.clear();
        fullArmorClothActive = false;
        return;
    }
}

// Handles both directions with the same list, for a single piece or for a full set. Each group of
// effects has its own enabling flag, apart from remote events, and is skipped when the component
// it needs is absent.
void inventoryCharacterCustomizationSystem::configureStats(
    bool state, const std::vector<armorClothStatsInfo>& list, const std::string& objectName,
    bool isFullSetActive) {
    print("configure stats " + objectName + " " + text(state));
    if (list.empty()) return;
    playerStatsSystem* stats = mainPlayerStatsSystem.get();
    // Without a stats system this is false, and the stat branch below is not entered anyway.
    const bool loading = stats && stats->isLoadingGameState();
    Transform* root = playerTransform.get();
    for (const armorClothStatsInfo& info : list) {
        if (info.useRemoteEvent)
            if (remoteEventSystem* events = mainRemoteEventSystem.get())
                for (const std::string& name :
                     state ? info.remoteEventNameListOnEquip : info.remoteEventNameListOnUnequip)
                    events->callRemoteEvent(name);

        if (upgradeStatsEnabled && !info.Name.empty() && stats) {
            if (info.statIsAmount) {
                float change = 0;
                if (state) {
                    float amount = info.statAmount;
                    // A random amount is rounded to a whole number: a draw of 7.4 between 5 and 10
                    // gives 7. It is drawn anew on each equip, so it could not be worked out again
                    // at removal.
                    if (info.useRandomRange)
                        amount = std::rint(
                            engine::Random::range(info.randomRange.x, info.randomRange.y));
                    // Here the amount, fixed or random, is a factor, and what gets added is the
                    // distance between the current value and its product. With a current value of
                    // 100 and a factor of 1.25, the product is 125 and 25 is added.
                    if (info.useStatMultiplier) {
                        const float current = stats->getStatValue(info.Name);
                        amount = std::abs(current - current * amount);
                    }
                    // Stored after the random draw and the multiplier, so the record holds the
                    // final amount and not the template's figure.
                    addOrRemoveTemporalStatValueList(true, info.Name, amount, objectName,
                                                     isFullSetActive);
                    change = amount;
                } else {
                    const float recorded =
                        getTemporalStatValue(info.Name, objectName, isFullSetActive);
                    // The lookup answers -1 when it finds no record; the template's fixed amount
                    // is then subtracted. With a record of 25, the change is -25 and the record is
                    // dropped, so the same amount is not taken back twice.
                    if (recorded > -1) {
                        change = -recorded;
                        addOrRemoveTemporalStatValueList(false, info.Name, 0, objectName,
                                                         isFullSetActive);
                    } else {
                        change = -info.statAmount;
                    }
                }
                print(info.Name + " " + std::to_string(change) + " " + objectName + " " +
                      text(isFullSetActive));
                // During loading the stat is left untouched while the record above is still made,
                // so taking the piece off later subtracts the right amount.
                if (!loading) stats->increasePlayerStat(info.Name, change);
            } else {
                // Boolean stats have no record. Removal writes the opposite of the template's
                // state, not a value remembered from before.
                stats->enableOrDisableBoolPlayerStat(
                    info.Name, state ? info.newBoolState : !info.newBoolState);
            }
        }

        // Skills are unlocked on equipping; nothing here locks them again when the piece comes
        // off.
        if (state && upgradeSkillsEnabled && info.unlockSkill)
            if (playerSkillsSystem* skills = mainPlayerSkillsSystem.get())
                skills->unlockSkillSlotByName(info.skillNameToUnlock);

        // Damage type changes are undone from the template alone, by inverting the states and
        // negating the amount: 0.2 added on equipping becomes -0.2 on removal.
        if (upgradeDamageResistanceValuesEnabled)
            if (health* life = mainHealth.get()) {
                if (info.setDamageTypeState)
                    life->enableOrDisableDamageTypeInfo(
                        info.damageTypeName, state ? info.damageTypeState : !info.damageTypeState);
                if (info.increaseDamageType)
                    life->increaseDamageTypeInfo(
                        info.damageTypeName, state ? info.extraDamageType : -info.extraDamageType);
                if (info.setObtainHealthOnDamageType)
                    life->setObtainHealthOnDamageTypeState(
                        info.damageTypeName,
                        state ? info.obtainHealthOnDamageType : !info.obtainHealthOnDamageType);
            }

        if (upgradeAbilitiesEnabled && root) {
            // The order differs by direction. On removal the ability call comes before the listed
            // abilities are switched off, and on equipping it comes after they are switched on, so
            // both calls happen while the group is enabled.
            if (!state && info.activateAbility)
                QRN_Utils::activateAbilityByName(root, info.abilityToActivateName, true, true);
            if (info.useAbilitiesListToEnable) {
                QRN_Utils::enableOrDisableAbilityGroupByName(root, state,
                                                             info.abilitiesListToEnable);
                QRN_Utils::setUnlockStateOnSkillList(root, info.abilitiesListToEnable, true);
            }
            if (state && info.activateAbility)
                QRN_Utils::activateAbilityByName(root, info.abilityToActivateName, true, true);
        }
    }
}

namespace {

// The matching rule of the stat records: adding needs stat, piece and set flag equal; removing
// or reading a set amount ignores the piece; a piece amount needs stat and piece and no set.
template <typename Record>
bool statRecordMatches(const Record& r, bool adding, const std::string& statName,
                       const std::string& objectName, bool isFullSetActive) {
    if (r.Name != statName) return false;
    // The strict match lets the piece that completes a set hold two records for one stat, such as
    // 5 of its own and 20 for the set, without one hiding the other.
    if (adding) return r.objectName == objectName && r.isFullSetActive == isFullSetActive;
    if (isFullSetActive) return r.isFullSetActive;
    return r.objectName == objectName && !r.isFullSetActive;
}

}  // namespace

void inventoryCharacterCustomizationSystem::addOrRemoveTemporalStatValueList(
    bool state, const std::string& statName, float statValue, const std::string& objectName,
    bool isFullSetActive) {
    int match = -1;
    // The scan does not stop at a hit, so the last matching record counts. getTemporalStatValue
    // does the same, which makes a read followed by a removal concern the same record.
    for (size_t i = 0; i < temporalStatValueList.size(); ++i)
        if (statRecordMatches(temporalStatValueList[i], state, statName, objectName,
                              isFullSetActive))
            match = int(i);
    // An existing record keeps its value when the same stat, piece and set flag are added again.
    if (state && match < 0)
        temporalStatValueList.push_back({statName, objectName, isFullSetActive, statValue});
    if (!state && match >= 0) temporalStatValueList.erase(temporalStatValueList.begin() + match);
}

float inventoryCharacterCustomizationSystem::getTemporalStatValue(const std::string& statName,
                                                                  const std::string& objectName,
                                                                  bool isFullSetActive) const {
    // Points into the vector and is used only before returning, while the list cannot change.
    const temporalStatValue* found = nullptr;
    for (const temporalStatValue& r : temporalStatValueList)
        if (statRecordMatches(r, false, statName, objectName, isFullSetActive)) found = &r;
    return found ? found->statValue : -1.0f;
}

// The input handlers scene data binds by name.
const engine::MessageTable* inventoryCharacterCustomizationSystem::messageTable() const {
    using T = inventoryCharacterCustomizationSystem;
    // Built on the first call and shared by all instances. It starts from the base class's table,
    // so handlers known there stay reachable.
    static const engine::MessageTable table =
        engine::MessageTable(engine::Behaviour::messageTable())
            .add("inputSetRotationInputActive", &T::inputSetRotationInputActive);
    return &table;
}
