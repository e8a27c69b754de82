/*
 * Passes bar changes from their owners to the drawers of all registered players, and keeps enough
 * state to rebuild the bars for a player who joins late. `addNewTargetSlider` comes first, since
 * the id it returns is the key for the calls about a single bar. A change of amount, maximum,
 * name, colour or offset is written to the matching record and then sent to the drawers, even if
 * no record matches. Visible, located and paused states are not recorded and go only to the
 * drawers registered at that moment. While `showSlidersActive` is false, new bars, new players and
 * changes are turned away, except for the offset.
 */
#include "src/combat/health/healthBarManagementSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/playerHealthBarManagementSystem.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"

engine::Ref<healthBarManagementSystem>
    healthBarManagementSystem::_healthBarManagementSystemInstance;

healthBarManagementSystem* healthBarManagementSystem::Instance() {
    return _healthBarManagementSystemInstance.get();
}

void healthBarManagementSystem::getComponentInstance() {
    registerSceneManagerInstance(*this, _healthBarManagementSystemInstance, instanceInitialized);
}

// Fills the caller's reference, so the search runs again only if that reference is null. The
// result can still be null, and callers have to check it.
healthBarManagementSystem* healthBarManagementSystem::findManager(
    Ref<healthBarManagementSystem>& reference) {
    if (!reference)
        reference = findOrCreateMainManager<healthBarManagementSystem>(getMainManagerName());
    return reference.get();
}

void healthBarManagementSystem::awake() {
    getComponentInstance();
}

// The table is built on the first call and shared by all instances.
const engine::MessageTable* healthBarManagementSystem::messageTable() const {
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &healthBarManagementSystem::getComponentInstance);
    return &table;
}

// Skips drawers whose reference has become null but leaves their entries in the list. The callback
// must not register a drawer, because growing the vector would invalidate this loop.
template <typename F>
void healthBarManagementSystem::forEachDrawer(F&& f) {
    for (const Ref<playerHealthBarManagementSystem>& drawer : playerHealthBarManagementSystemList)
        if (drawer) f(*drawer);
}

int healthBarManagementSystem::addNewTargetSlider(
    SceneObject* sliderOwner, SceneObject* sliderPrefab, Vector3 sliderOffset, float healthAmount,
    float shieldAmount, const std::string& ownerName, Color textColor, Color sliderColor,
    bool healthBarSliderActiveOnStart, bool useHealthSlideInfoOnScreen,
    bool useCircleHealthSlider) {
    // A refused bar leaves the counter alone, so ids have no gaps from refusals.
    if (!showSlidersActive || !sliderOwner) return -1;
    healthSliderInfo info;
    // Counting up before use makes the first id 1. Removing a bar doesn't lower the counter, so an
    // old id held by some owner can't come to mean another owner's bar.
    info.ID = ++currentID;
    info.Name = ownerName;
    info.sliderOwner = &sliderOwner->transform();
    info.sliderPrefab = sliderPrefab;
    info.sliderOffset = sliderOffset;
    // One amount serves as both current value and maximum: 80 starts the bar at 80 of 80 until
    // `setSliderAmount` sends something else.
    info.healthAmount = info.maxHealthAmount = healthAmount;
    // This is the shield's maximum; its current value is the separate `currentShieldAmount`.
    info.shieldAmount = shieldAmount;
    info.textColor = textColor;
    info.sliderColor = sliderColor;
    info.healthBarSliderActiveOnStart = healthBarSliderActiveOnStart;
    info.useHealthSlideInfoOnScreen = useHealthSlideInfoOnScreen;
    info.useCircleHealthSlider = useCircleHealthSlider;
    healthSliderInfoList.push_back(info);
    // Drawers receive the local copy, not the list element, so it stays valid even if the list
    // changes during the calls.
    forEachDrawer([&](playerHealthBarManagementSystem& d) { d.addNewTargetSlider(info); });
    return info.ID;
}

// Registers a drawer and replays the existing bars to it. Register each drawer once, as the list
// isn't searched for it first.
void healthBarManagementSystem::addNewPlayer(playerHealthBarManagementSystem& newPlayer) {
    if (!showSlidersActive) return;
    playerHealthBarManagementSystemList.emplace_back(&newPlayer);
    for (const healthSliderInfo& info : healthSliderInfoList) {
        // The bar has to exist in the drawer before amounts can reach it by id. The maximum goes
        // before the amount, so that 150 of a raised 200 is set when the range already extends to
        // 200.
        newPlayer.addNewTargetSlider(info);
        // The bar is made from the record, then brought to the owner's present state.
        newPlayer.updateSliderMaxValue(info.ID, info.maxHealthAmount);
        newPlayer.setSliderAmount(info.ID, info.healthAmount);
        // Only the negative start value is held back; 0 is a real amount, an empty shield, and is
        // sent.
        if (info.currentShieldAmount >= 0)
            newPlayer.setShieldSliderAmount(info.ID, info.currentShieldAmount);
    }
}

// Returns a pointer into the vector, good only until a bar is added or removed, so use it at once
// and don't keep it. Null means the id is unknown or already removed.
healthBarManagementSystem::healthSliderInfo* healthBarManagementSystem::findRecord(int objectID) {
    for (healthSliderInfo& info : healthSliderInfoList)
        if (info.ID == objectID) return &info;
    return nullptr;
}

void healthBarManagementSystem::removeTargetSlider(int objectID) {
    if (!showSlidersActive) return;
    forEachDrawer([&](playerHealthBarManagementSystem& d) { d.removeTargetSlider(objectID); });
    std::erase_if(healthSliderInfoList,
                  [&](const healthSliderInfo& i) { return i.ID == objectID; });
}

// For a removal that begins in one drawer. The record goes first, so a player who joins later
// doesn't get the bar; then the other drawers are told, and the one that called is left out.
void healthBarManagementSystem::removeElementFromObjectiveListCalledByPlayer(
    int objectId, playerHealthBarManagementSystem* currentPlayer) {
    if (!showSlidersActive) return;
    std::erase_if(healthSliderInfoList,
                  [&](const healthSliderInfo& i) { return i.ID == objectId; });
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        if (&d != currentPlayer) d.removeTargetSlider(objectId);
    });
}

void healthBarManagementSystem::setSliderInfo(int objectID, const std::string& newName,
                                              Color textColor, Color backgroundColor) {
    if (!showSlidersActive) return;
    if (healthSliderInfo* record = findRecord(objectID)) {
        record->Name = newName;
        record->textColor = textColor;
        // The background colour of the call is the record's `sliderColor`, the same field the
        // creation colour went into.
        record->sliderColor = backgroundColor;
    }
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        d.setSliderInfo(objectID, newName, textColor, backgroundColor);
    });
}

// The value is recorded and sent as it comes, with no clamping to the maximum.
void healthBarManagementSystem::setSliderAmount(int objectID, float value) {
    if (!showSlidersActive) return;
    if (healthSliderInfo* record = findRecord(objectID)) record->healthAmount = value;
    forEachDrawer([&](playerHealthBarManagementSystem& d) { d.setSliderAmount(objectID, value); });
}

void healthBarManagementSystem::setShieldSliderAmount(int objectID, float value) {
    if (!showSlidersActive) return;
    // The first amount sent replaces the -1, and from then on `addNewPlayer` replays it.
    if (healthSliderInfo* record = findRecord(objectID)) record->currentShieldAmount = value;
    forEachDrawer(
        [&](playerHealthBarManagementSystem& d) { d.setShieldSliderAmount(objectID, value); });
}

// Leaves the current amount alone: 100 of 100 with a new maximum of 150 is recorded as 100 of 150
// until a new amount arrives.
void healthBarManagementSystem::updateSliderMaxValue(int objectID, float maxSliderValue) {
    if (!showSlidersActive) return;
    if (healthSliderInfo* record = findRecord(objectID)) record->maxHealthAmount = maxSliderValue;
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        d.updateSliderMaxValue(objectID, maxSliderValue);
    });
}

void healthBarManagementSystem::updateShieldSliderMaxValue(int objectID, float maxSliderValue) {
    if (!showSlidersActive) return;
    // `addNewPlayer` has no separate call for this maximum; a late drawer gets it inside the
    // record passed to `addNewTargetSlider`.
    if (healthSliderInfo* record = findRecord(objectID)) record->shieldAmount = maxSliderValue;
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        d.updateShieldSliderMaxValue(objectID, maxSliderValue);
    });
}

void healthBarManagementSystem::updateSliderOffset(int objectID, float value) {
    if (healthSliderInfo* record = findRecord(objectID)) record->sliderOffset.y = value;
    forEachDrawer(
        [&](playerHealthBarManagementSystem& d) { d.updateSliderOffset(objectID, value); });
}

void healthBarManagementSystem::setSliderVisibleState(int objectID, bool state) {
    if (!showSlidersActive) return;
    forEachDrawer(
        [&](playerHealthBarManagementSystem& d) { d.setSliderVisibleState(objectID, state); });
}

void healthBarManagementSystem::setSliderVisibleStateForPlayer(int objectID, SceneObject* player,
                                                               bool state) {
    if (!showSlidersActive) return;
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        // Drawers are matched by the identity of their player object. If none belongs to `player`,
        // nothing happens.
        if (d.getPlayerGameObject() == player) d.setSliderVisibleState(objectID, state);
    });
}

void healthBarManagementSystem::setSliderLocatedState(int objectID, bool state) {
    if (!showSlidersActive) return;
    forEachDrawer(
        [&](playerHealthBarManagementSystem& d) { d.setSliderLocatedState(objectID, state); });
}

void healthBarManagementSystem::setSliderLocatedStateForPlayer(int objectID, SceneObject* player,
                                                               bool state) {
    if (!showSlidersActive) return;
    forEachDrawer([&](playerHealthBarManagementSystem& d) {
        if (d.getPlayerGameObject() == player) d.setSliderLocatedState(objectID, state);
    });
}

// Reaches every bar of every drawer without changing `showSlidersActive`, so amounts and names go
// on being recorded while the bars are disabled this way.
void healthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    if (!showSlidersActive) return;
    forEachDrawer([&](playerHealthBarManagementSystem& d) { d.enableOrDisableHealhtBars(state); });
}

// Like the switch above, this acts in the drawers alone, and the records keep following changes in
// the meantime.
void healthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    if (!showSlidersActive) return;
    forEachDrawer(
        [&](playerHealthBarManagementSystem& d) { d.pauseOrResumeShowHealthSliders(state); });
}
