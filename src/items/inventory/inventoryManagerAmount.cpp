// The menu's amount chooser: the number of units the next Use or Drop acts on, stepped by the
// chooser's + and - buttons (held down, they repeat, faster after a while) or set to the whole
// slot. It is offered only when `activeNumberOfObjectsToUseMenu` is on.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/ui/pause/menuPause.h"

namespace {

// Works on the squared distance, so no square root is needed: 1e-10 is 1e-5 squared, and two
// anchors closer than 0.00001 units count as the same place. An exact float comparison would be
// more brittle.
bool sameAnchor(const engine::RectTransform& a, const engine::RectTransform& b) {
    const Vector2 d = a.anchoredPosition - b.anchoredPosition;
    return d.x * d.x + d.y * d.y < 1e-10f;
}

}  // namespace

// With one unit, no item, or the chooser switched off, the press acts at once. Otherwise the first
// press on a button opens the chooser there and a second press on that button confirms the chosen
// number. Pressing the other button in between goes to enableNumberOfObjectsToUseMenu, which moves
// the chooser and restarts the count.
void inventoryManager::useCurrentObjectByButton(engine::RectTransform* button) {
    const bool severalUnits =
        currentInventoryObject.inventoryGameObject && currentInventoryObject.amount >= 2;
    if (!severalUnits || !activeNumberOfObjectsToUseMenu) {
        useCurrentObject();
        return;
    }
    SceneObject* chooser = numberOfObjectsToUseMenu.get();
    engine::RectTransform* place = numberOfObjectsToUseMenuRectTransform.get();
    // The chooser's position doubles as the memory of which button opened it, since
    // enableNumberOfObjectsToUseMenu copies that button's anchor. Moving the chooser elsewhere
    // while it is open would make the confirming press count as a first one.
    if (chooser && chooser->activeSelf() && place && button && sameAnchor(*place, *button)) {
        useCurrentObject();
        // Closing must come after the use, because it puts numberOfObjectsToUse back to 1 and the
        // chosen number would be lost.
        disableNumberOfObjectsToUseMenu();
        return;
    }
    enableNumberOfObjectsToUseMenu(button);
}

// Opens the chooser only for the Use or Drop anchor, recognised by pointer, and only if the
// current item allows that action. On refusal nothing changes, so a chooser that is already open
// keeps its place and number.
void inventoryManager::enableNumberOfObjectsToUseMenu(engine::RectTransform* button) {
    if (!activeNumberOfObjectsToUseMenu || !currentInventoryObject.inventoryGameObject || !button)
        return;
    const bool useAnchor =
        button == numberOfObjectsToUseMenuPosition.get() && currentInventoryObject.canBeUsed;
    const bool dropAnchor =
        button == numberOfObjectsToDropMenuPosition.get() && currentInventoryObject.canBeDropped;
    if (!useAnchor && !dropAnchor) return;
    if (SceneObject* chooser = numberOfObjectsToUseMenu.get()) chooser->setActive(true);
    if (engine::RectTransform* place = numberOfObjectsToUseMenuRectTransform.get())
        place->anchoredPosition = button->anchoredPosition;
    // A count chosen for one button is not carried over to the other: each successful call starts
    // again at 1.
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

// Resets the count even when the chooser is already hidden, but leaves the displayed text as it
// was; resetAndDisableNumberOfObjectsToUseMenu also rewrites the text.
void inventoryManager::disableNumberOfObjectsToUseMenu() {
    numberOfObjectsToUse = 1;
    if (SceneObject* chooser = numberOfObjectsToUseMenu.get(); chooser && chooser->activeSelf())
        chooser->setActive(false);
}

void inventoryManager::resetAndDisableNumberOfObjectsToUseMenu() {
    disableNumberOfObjectsToUseMenu();
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::resetNumberOfObjectsToUse() {
    numberOfObjectsToUse = 1;
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

// Stops at the size of the slot: with 5 units and a count of 5, min(6, 5) stays 5. The outer max
// keeps the count at 1 even if the amount is 0.
void inventoryManager::addObjectToUse() {
    const inventoryInfo* slot = currentSlot();
    // The slot in the list is preferred for the limit; the current object's own record serves only
    // when no slot is selected.
    const int most = slot ? slot->amount : currentInventoryObject.amount;
    numberOfObjectsToUse = std::max(1, std::min(numberOfObjectsToUse + 1, most));
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::removeObjectToUse() {
    numberOfObjectsToUse = std::max(numberOfObjectsToUse - 1, 1);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::setAllAmountObjectToUse() {
    const inventoryInfo* slot = currentSlot();
    // An amount of 0 still gives 1, the same floor that the + and - steps keep.
    numberOfObjectsToUse = std::max(1, slot ? slot->amount : currentInventoryObject.amount);
    setNumberOfObjectsToUseText(numberOfObjectsToUse);
}

void inventoryManager::setNumberOfObjectsToUseText(int amount) {
    if (engine::Text* text = numberOfObjectsToUseText.get()) text->text = std::to_string(amount);
}

// The chooser's time base is the menu hub's: game time while its regular time scale runs, real
// time while the game is paused.
float inventoryManager::amountChooserTime() const {
    // Without a hub on this object the chooser runs on game time.
    const menuPause* hub = getComponent<menuPause>();
    return hub && !hub->isRegularTimeScaleActive() ? engine::Time::realtimeSinceStartup()
                                                   : engine::Time::time();
}

void inventoryManager::startToAddObjectToUse() {
    addingObjectToUse = true;
    // Marks the start of the hold, from which stepHeldAmountButtons measures when to switch to the
    // faster rate.
    lastTimeConfigureNumberOfObjects = amountChooserTime();
}

void inventoryManager::stopToAddObjectToUse() {
    addingObjectToUse = false;
    // Zero means "no step yet", so the next hold steps immediately instead of waiting out the
    // rate. Dropping the faster flag makes that hold begin at the normal rate again.
    lastTimeAddObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

void inventoryManager::startToRemoveObjectToUse() {
    removinvObjectToUse = true;
    lastTimeConfigureNumberOfObjects = amountChooserTime();
}

void inventoryManager::stopToRemoveObjectToUse() {
    removinvObjectToUse = false;
    lastTimeRemoveObjectToUse = 0;
    useFasterNumberObjectsToUseRateActive = false;
}

// Meant to be called repeatedly while a button is held; each call makes at most one step per held
// button. The + and - buttons keep separate step times but share the hold start and the faster
// flag, so releasing either one returns both to the normal rate until the wait is found to have
// passed again.
void inventoryManager::stepHeldAmountButtons() {
    if (!addingObjectToUse && !removinvObjectToUse) return;
    currentTimeTime = amountChooserTime();
    const float now = currentTimeTime;
    // With a wait of 1 second and a hold begun at 10.0, the flag goes up on the first call later
    // than 11.0. It is set before the rate is picked, so it already counts in this call.
    if (!useFasterNumberObjectsToUseRateActive &&
        now > lastTimeConfigureNumberOfObjects + waitTimeToUseFasterNumberObjectsToUseRate)
        useFasterNumberObjectsToUseRateActive = true;
    const float rate = useFasterNumberObjectsToUseRateActive ? fasterNumberObjectsToUseRate
                                                             : configureNumberObjectsToUseRate;
    // The first step comes on the first frame of holding (a released button clears its time).
    if (addingObjectToUse && (lastTimeAddObjectToUse == 0 || now > lastTimeAddObjectToUse + rate)) {
        addObjectToUse();
        // Stores the current time, not the previous step plus the rate, so a long frame is not
        // made up for. At a rate of 0.2 with the last step at 10.0, a call at 10.9 makes one step
        // and the next follows after 11.1.
        lastTimeAddObjectToUse = now;
    }
    if (removinvObjectToUse &&
        (lastTimeRemoveObjectToUse == 0 || now > lastTimeRemoveObjectToUse + rate)) {
        removeObjectToUse();
        lastTimeRemoveObjectToUse = now;
    }
}

// Selects the slot of an equipped item and runs its item behaviour for one unit, whatever the
// chooser shows. Does nothing if neither the record nor the name leads to a slot.
void inventoryManager::useEquippedObjectAction(const std::string& objectName,
                                               const inventoryInfo* record) {
    int index = -1;
    // Compares addresses, so only a pointer into inventoryList itself matches. This picks the
    // exact slot when several share a name; a null pointer or a copy of a record falls through to
    // the search by name.
    for (size_t i = 0; i < inventoryList.size() && index < 0; ++i)
        if (record && &inventoryList[i] == record) index = static_cast<int>(i);
    if (index < 0) index = getInventoryObjectIndexByName(objectName);
    if (index < 0) return;
    // Selection has to come first, because the lookup below reads currentInventoryObject.
    selectSlot(index);
    inventoryListManager* list = catalog();
    inventoryObject* item = list ? list->getInventoryObjectComponentByInventoryGameObject(
                                       currentInventoryObject.inventoryGameObject.get())
                                 : nullptr;
    if (item) item->useObjectOnNewBehavior(&sceneObject(), 1);
}

void inventoryManager::playSound(Trelvik::Audio::AudioElement& clip) {
    if (useAudioSounds) Trelvik::Audio::AudioPlayer::PlayOneShot(&clip, &sceneObject(), 1);
}
