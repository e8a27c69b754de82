/*
 * Builds a slot from a prefab for each listed scene and loads the matching scene when a slot's
 * button is clicked. start joins the two halves by storing each slot's button in its scene entry,
 * and loadScene finds the entry again by that button. The scene number is read at the click, so
 * renumbering also reaches slots already built, while a change of addSceneToList after start does
 * not.
 */
#include "src/ui/sceneLoading/sceneLoadSystem.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/sceneLoading/sceneSlot.h"

void sceneLoadSystem::start() {
    if (!instantiateScenePanelsActivated) return;
    SceneObject* prefab = sceneSlotPrefab.get();
    if (!prefab) return;
    // Counts listed entries only, while the object name uses the position in the whole list. With
    // three entries and the second left out, the objects are Scene Slot 1 and Scene Slot 3, but
    // their texts are numbered 1 and 2.
    int added = 0;
    for (size_t i = 0; i < sceneInfoList.size(); ++i) {
        sceneInfo& entry = sceneInfoList[i];
        if (!entry.addSceneToList) continue;
        ++added;
        SceneObject& slotObject =
            engine::instantiate(*prefab, Vector3::zero(), Quaternion::identity());
        slotObject.setName("Scene Slot " + std::to_string(i + 1));
        if (!slotObject.activeSelf()) slotObject.setActive(true);
        slotObject.transform().setParent(sceneSlotsParent.get());
        // Set after the parent, so the slot ends at a local scale of one whatever the change of
        // parent did to it.
        slotObject.transform().setLocalScale(Vector3::one());
        sceneSlot* slot = slotObject.getComponent<sceneSlot>();
        // A copy without the component stays in the list unfilled, and it has already used up a
        // number.
        if (!slot) continue;
        sceneSlotInfo& parts = slot->sceneSlotInfo;
        // The name and the description are keys of the UI table: shown in the player's
        // language, and rewritten when he changes it.
        if (engine::Text* name = parts.sceneNameText.get())
            QRN::Localization::writeLocalizedText(
                *name,
                addSceneNumberToName ? std::to_string(added) + " - " + entry.Name : entry.Name);
        if (engine::Text* description = parts.sceneDescriptionText.get()) {
            QRN::Localization::writeLocalizedText(*description, entry.sceneDescription);
            description->fontSize = entry.fontSize;
        }
        if (engine::RawImage* image = parts.sceneImage.get())
            image->texture = entry.sceneImage.get();
        // This link is what loadScene searches by; without it a click would find no scene.
        entry.sceneButton = parts.sceneButton;
        if (engine::Button* button = parts.sceneButton.get())
            button->onClick.addPersistentListener(*this, &sceneLoadSystem::loadScene, button);
    }
    // The template is switched off once the copies are made, so it does not show beside them.
    prefab->setActive(false);
    startTask(resetScrollPosition());
}

// Waits for the end of the frame, so the new slots are in place before the scroll position is set.
// The menu is switched on just for this and off again with no wait between, so it ends closed even
// if it was open before.
engine::Task sceneLoadSystem::resetScrollPosition() {
    co_await engine::waitForEndOfFrame();
    if (sceneLoadMenu) sceneLoadMenu->setActive(true);
    if (engine::ScrollRect* scroll = mainScrollRect.get()) {
        scroll->setVerticalNormalizedPosition(0);
        scroll->setHorizontalNormalizedPosition(0.5f);
    }
    if (engine::Scrollbar* bar = mainScrollbar.get()) bar->setValue(0);
    if (sceneLoadMenu) sceneLoadMenu->setActive(false);
    co_await engine::nextFrame();
}

void sceneLoadSystem::loadScene(engine::Button* buttonToCheck) {
    // Entries that got no slot can hold an empty button, and a null argument would match them and
    // load their scenes.
    if (!buttonToCheck) return;
    // The main menu is hidden before the search, so it goes away even when no entry holds the
    // button.
    if (mainMenuContent) mainMenuContent->setActive(false);
    for (const sceneInfo& entry : sceneInfoList)
        if (entry.sceneButton.get() == buttonToCheck)
            QRN_Utils::loadScene(entry.sceneNumber, useLoadScreen, loadScreenScene,
                                 sceneToLoadAsyncPrefsName, useLastSceneIndexAsLoadScreen,
                                 checkLoadingScreenSceneConfigured, loadingScreenSceneName);
}

// Entries left out of the list use up a number too: with a starting index of 2, three entries get
// 2, 3 and 4.
void sceneLoadSystem::setSceneNumberInOrder() {
    for (size_t i = 0; i < sceneInfoList.size(); ++i)
        sceneInfoList[i].sceneNumber = static_cast<int>(i) + startingSceneIndex;
}

// Numbering restarts at startingSceneIndex from the given entry on, and earlier entries keep
// theirs. With index 2 and a starting index of 1, the third entry gets 1 and the fourth 2. An
// index past the end changes nothing.
void sceneLoadSystem::setSceneNumberInOrderByIndex(int index) {
    int number = startingSceneIndex;
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < sceneInfoList.size(); ++i)
        sceneInfoList[i].sceneNumber = number++;
}

void sceneLoadSystem::setAddSceneToListFrom(int index, bool state) {
    // A negative index is raised to 0 before the cast; cast directly, -1 would become a huge
    // unsigned number and the loop would not run at all.
    for (size_t i = static_cast<size_t>(std::max(index, 0)); i < sceneInfoList.size(); ++i)
        sceneInfoList[i].addSceneToList = state;
}

const engine::MessageTable* sceneLoadSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("loadScene", &sceneLoadSystem::loadScene)
            .add("setSceneNumberInOrder", &sceneLoadSystem::setSceneNumberInOrder)
            .add("setSceneNumberInOrderByIndex", &sceneLoadSystem::setSceneNumberInOrderByIndex);
    return &table;
}
