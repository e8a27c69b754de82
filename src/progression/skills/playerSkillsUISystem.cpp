/*
 * Turns presses on categories and slots into a selection, detail texts and purchases. The
 * selection is a pair of positions in the UI list, while each slot carries a second pair that
 * finds its skill in the skills component; `assignSkillsToSlots` fills that second pair by name.
 * Opening the menu refreshes the icons and presses the first category, which in turn presses its
 * first slot. A slot press rewrites the texts and may show the confirmation panel. Confirming buys
 * through the skills component, charges the returned amount to the experience component, unlocks
 * further slots and hides the panel.
 */
#include "src/progression/skills/playerSkillsUISystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/skillSlotPanel.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/skillsLocalizationManager.h"

namespace {

// Accepts null, so optional icons and panels need no test at the call, and leaves an object alone
// when it already has the wanted state.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// A skill marked as having levels but with an empty list counts as one without, so its flat price
// and plain description are used.
bool hasLevels(const playerSkillsSystem::skillInfo& skill) {
    return skill.useSkillLevel && !skill.skillLevelInfoList.empty();
}

}  // namespace

// The level index doubles as the number bought until the skill is complete, when one is added.
// With 3 levels, index 2 reads "2/3" while incomplete and "3/3" once complete.
std::string playerSkillsUISystem::levelText(int currentSkillLevel, bool complete, int levelCount) {
    const int bought = complete ? currentSkillLevel + 1 : currentSkillLevel;
    return std::to_string(bought) + "/" + std::to_string(levelCount);
}

void playerSkillsUISystem::debugPrint(const std::string& text) const {
    if (showDebugPrint) engine::Debug::log(text);
}

// The text itself is the lookup key when the language check is active, so changing a name or
// description in the data also changes its key.
std::string playerSkillsUISystem::localized(const std::string& text) const {
    return gameLanguageSelector::isCheckLanguageActive()
               ? QRN::Localization::skillsLocalizationManager::GetLocalizedValue(text)
               : text;
}

// Null stands for no slot, which is how the -1 of an empty or forgotten selection is handled. The
// pointer leads into the vector, so it must not be kept across a change to the list.
playerSkillsUISystem::skillUIInfo* playerSkillsUISystem::slotAt(int category, int slot) {
    if (category < 0 || category >= int(skillUICategoryInfoList.size())) return nullptr;
    auto& slots = skillUICategoryInfoList[category].skillUIInfoList;
    if (slot < 0 || slot >= int(slots.size())) return nullptr;
    return &slots[slot];
}

playerSkillsUISystem::skillUICategoryInfo* playerSkillsUISystem::currentSkillUICategoryInfo() {
    if (currentCategoryIndex < 0 || currentCategoryIndex >= int(skillUICategoryInfoList.size()))
        return nullptr;
    return &skillUICategoryInfoList[currentCategoryIndex];
}

playerSkillsUISystem::skillUIInfo* playerSkillsUISystem::currentSkillUIInfo() {
    return slotAt(currentCategoryIndex, currentSlotIndex);
}

// A missing panel counts as not shown.
bool playerSkillsUISystem::isConfirmationShown() const {
    const engine::RectTransform* panel = confirmUseSkillPointsPanel.get();
    return panel && panel->sceneObject().activeSelf();
}

void playerSkillsUISystem::setConfirmationShown(bool state) {
    if (engine::RectTransform* panel = confirmUseSkillPointsPanel.get())
        setShown(&panel->sceneObject(), state);
}

void playerSkillsUISystem::openOrCloseSkillsMenu(bool state) {
    skillsMenuOpened = state;
    setShown(skillsMenuPanel.get(), state);
    // Forgotten on opening and on closing, so a slot pressed before the menu closed can't make a
    // later press count as its second.
    forgetPrevious();
    if (state) {
        updateSkillSlots();
        if (!skillUICategoryInfoList.empty())
            checkSkillCategoryPressed(skillUICategoryInfoList.front().categorySlot.get());
        eventOnSkillMenuOpened.invoke();
        // Both resets only start tasks, which move the scroll positions after two frame ends, well
        // after the opened event has run.
        resetScroll(categoryScrollBar.get());
        resetScrollRectTransfrom(categoryListContent.get(), categoryScrollRect.get());
    } else {
        if (isConfirmationShown()) setConfirmationShown(false);
        eventOnSkillMenuClosed.invoke();
    }
}

void playerSkillsUISystem::resetScroll(engine::Scrollbar* scrollBarToReset) {
    startTask(scrollBarTask(scrollBarToReset));
}

// The parameter is a `Ref` stored with the coroutine, and it is tested after the waits because the
// scrollbar is needed only then.
engine::Task playerSkillsUISystem::scrollBarTask(Ref<engine::Scrollbar> bar) {
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (bar) bar->setValue(1);
}

void playerSkillsUISystem::resetScrollRectTransfrom(engine::RectTransform* listContent,
                                                    engine::ScrollRect* scrollRect) {
    startTask(scrollRectTask(listContent, scrollRect));
}

engine::Task playerSkillsUISystem::scrollRectTask(Ref<engine::RectTransform> content,
                                                  Ref<engine::ScrollRect> scroll) {
    // The layout is rebuilt at once, before the waits, so the scroll position set at the end
    // applies to the list's new size. Content and scroll view are tested separately, and either
    // may be absent.
    if (content) engine::LayoutRebuilder::forceRebuildLayoutImmediate(*content);
    co_await engine::waitForEndOfFrame();
    co_await engine::waitForEndOfFrame();
    if (scroll) scroll->setVerticalNormalizedPosition(1);
}

// Brings the icons in line with skills that are already unlocked. Slots of locked skills are
// skipped and keep the icons they have.
void playerSkillsUISystem::updateSkillSlots() {
    playerSkillsSystem* skills = playerSkillsManager.get();
    if (!skills) return;
    for (auto& category : skillUICategoryInfoList)
        for (auto& slot : category.skillUIInfoList) {
            // Looked up by the slot's stored indices and not by the loop position, since the UI
            // lists may be ordered differently from the skills.
            const auto* skill =
                skills->getSkillInfoByIndex(slot.categorySkillIndex, slot.skillIndex);
            if (!skill) {
                debugPrint("skill with category and index " +
                           std::to_string(slot.categorySkillIndex) + " " +
                           std::to_string(slot.skillIndex) + " not found");
                continue;
            }
            if (!skill->skillUnlocked) continue;
            skillSlotPanel* panel = slot.mainSkillSlotPanel.get();
            if (!panel) continue;
            auto& info = panel->mainSkillSlotPanelInfo;
            setShown(info.slotLocked.get(), false);
            if (skill->skillActive)
                setShown(info.slotActive.get(), true);
            else
                setShown(info.slotUnlocked.get(), true);
            // The level counter is revealed only for skills with levels; for others it is left as
            // it is.
            if (hasLevels(*skill) && info.slotSkillAmountText) {
                setShown(&info.slotSkillAmountText->sceneObject(), true);
                info.slotSkillAmountText->text =
                    levelText(skill->currentSkillLevel, skill->skillComplete,
                              int(skill->skillLevelInfoList.size()));
            }
        }
}

// Shows the panel of the category whose slot object is the one given and hides the rest. Null
// matches no category, so it hides them all.
void playerSkillsUISystem::checkSkillCategoryPressed(SceneObject* categorySlot) {
    // Keeps the automatic press on the first slot below from counting as a second press when the
    // same category is chosen again.
    forgetPrevious();
    for (int c = 0; c < int(skillUICategoryInfoList.size()); ++c) {
        auto& category = skillUICategoryInfoList[c];
        if (categorySlot && category.categorySlot.get() == categorySlot) {
            setShown(category.categorySkillPanel.get(), true);
            // The previous pair has just been forgotten, so `checkSkillPressed` can't clear the
            // old slot's pressed icon. The current pair still points at that slot until the press
            // below moves it.
            if (skillUIInfo* held = currentSkillUIInfo())
                if (skillSlotPanel* panel = held->mainSkillSlotPanel.get())
                    setShown(panel->mainSkillSlotPanelInfo.slotPressedIcon.get(), false);
            // Pressing the first slot fills the detail texts and records it as the previous slot,
            // so the player's next press on it counts as the second. A category without slots
            // leaves the selection and texts as they were.
            if (!category.skillUIInfoList.empty())
                if (skillSlotPanel* first =
                        category.skillUIInfoList.front().mainSkillSlotPanel.get())
                    checkSkillPressed(first->mainSkillSlotPanelInfo.skillSlot.get());
        } else {
            setShown(category.categorySkillPanel.get(), false);
        }
    }
    // Has to come last: with double press switched off, the automatic press above may have shown
    // the confirmation.
    setConfirmationShown(false);
}

// Searches every category, not just the visible one, and stops at the first slot whose object
// matches. An unknown object changes nothing.
void playerSkillsUISystem::checkSkillPressed(SceneObject* skillSlot) {
    if (!skillSlot) return;
    for (int c = 0; c < int(skillUICategoryInfoList.size()); ++c) {
        auto& slots = skillUICategoryInfoList[c].skillUIInfoList;
        for (int s = 0; s < int(slots.size()); ++s) {
            skillSlotPanel* panel = slots[s].mainSkillSlotPanel.get();
            if (!panel || panel->mainSkillSlotPanelInfo.skillSlot.get() != skillSlot) continue;
            currentCategoryIndex = c;
            currentSlotIndex = s;
            // Hides a confirmation left from another slot; it is shown again below only if this
            // press earns it.
            setConfirmationShown(false);
            // The old icon goes off before the new one goes on. On a repeated press both are the
            // same icon, and the reverse order would leave it off.
            if (skillUIInfo* previous = slotAt(previousCategoryIndex, previousSlotIndex))
                if (skillSlotPanel* p = previous->mainSkillSlotPanel.get())
                    setShown(p->mainSkillSlotPanelInfo.slotPressedIcon.get(), false);
            updateCurrentSkillInfo();
            // Must be worked out before the previous pair is overwritten. Pressing slots 2, 2 of a
            // category makes the second press count; 2, 3, 2 gives no second press, as only the
            // last slot is remembered.
            const bool secondPress = previousCategoryIndex == c && previousSlotIndex == s;
            previousCategoryIndex = c;
            previousSlotIndex = s;
            debugPrint(slots[s].Name);
            setShown(panel->mainSkillSlotPanelInfo.slotPressedIcon.get(), true);
            playerSkillsSystem* skills = playerSkillsManager.get();
            const auto* skill = skills ? skills->getSkillInfoByIndex(slots[s].categorySkillIndex,
                                                                     slots[s].skillIndex)
                                       : nullptr;
            // Only an unlocked, unfinished skill can be bought. Whether the points suffice is not
            // tested here but when the purchase is confirmed.
            if (skill && skill->skillUnlocked && !skill->skillComplete &&
                (secondPress || !useDoublePressToShowIncreaseSkillButtonEnabled)) {
                setConfirmationShown(true);
                if (Transform* place =
                        panel->mainSkillSlotPanelInfo.confirmUseSkillPointsPanelPosition.get())
                    confirmUseSkillPointsPanel->transform().setPosition(place->position());
            }
            return;
        }
    }
}

// Writes the detail texts from the selected slot and its skill. A text whose source can't be found
// keeps its former content, and the category name is written even when the skill lookup fails.
void playerSkillsUISystem::updateCurrentSkillInfo() {
    skillUICategoryInfo* category = currentSkillUICategoryInfo();
    skillUIInfo* slot = currentSkillUIInfo();
    if (!category || !slot) return;
    setText(currentSkillCategoryNameText.get(), localized(category->Name));
    playerSkillsSystem* skills = playerSkillsManager.get();
    auto* skill =
        skills ? skills->getSkillInfoByIndex(slot->categorySkillIndex, slot->skillIndex) : nullptr;
    if (!skill) return;
    const bool locked = !skill->skillUnlocked;
    // The placeholder replaces the name only when the skill is locked and locked names are to be
    // hidden.
    setText(currentSkillNameText.get(),
            localized(!showLockedSkillName && locked ? lockedSkillNameToShow : slot->Name));
    const bool levels = hasLevels(*skill);
    // Guards the list access below. With 3 levels, an index of 3 or -1 leaves `level` null, and
    // the level description and price are then not read from the list.
    const bool levelExists = levels && skill->currentSkillLevel >= 0 &&
                             skill->currentSkillLevel < int(skill->skillLevelInfoList.size());
    const auto* level =
        levelExists ? &skill->skillLevelInfoList[skill->currentSkillLevel] : nullptr;
    // The level line gets the placeholder only if the level has a description to hide; otherwise
    // it is blanked.
    if (!showLockedSkillDescription && locked) {
        setText(currentSkillDescriptionText.get(), localized(lockedSkillDescriptionToShow));
        setText(currentSkillLevelDescriptionText.get(),
                level && !level->skillLevelDescription.empty()
                    ? localized(lockedSkillDescriptionToShow)
                    : std::string());
    } else {
        setText(currentSkillDescriptionText.get(), localized(skill->skillDescription));
        if (!levels)
            setText(currentSkillLevelDescriptionText.get(), "");
        else if (level)
            setText(currentSkillLevelDescriptionText.get(),
                    localized(level->skillLevelDescription));
    }
    if (playerExperienceSystem* experience = playerExperienceManager.get())
        setText(currentSkillPointsText.get(), std::to_string(experience->totalExperiencePoints));
    // A complete skill has no price left to show. Otherwise the price is the skill's own or, with
    // levels, that of the entry at `currentSkillLevel`, the next one to buy.
    if (skill->skillComplete)
        setText(requiredSkillPointsText.get(), "");
    else if (!levels)
        setText(requiredSkillPointsText.get(), std::to_string(skill->neededSkillPoints));
    else if (level)
        setText(requiredSkillPointsText.get(), std::to_string(level->neededSkillPoints));
}

// Buys the selected skill or its next level. It works from the selection alone and doesn't ask
// whether the confirmation panel is visible, which `activateAllSkills` relies on.
void playerSkillsUISystem::confirmUseSkillPointsOnCurrentSkillSlot() {
    skillUIInfo* slot = currentSkillUIInfo();
    playerSkillsSystem* skills = playerSkillsManager.get();
    playerExperienceSystem* experience = playerExperienceManager.get();
    if (!slot || !skills) return;
    // Without an experience component the purchase is tried with 0 points.
    const int points = experience ? experience->totalExperiencePoints : 0;
    const int amount =
        skills->useSkillPoints(slot->categorySkillIndex, slot->skillIndex, points, false);
    debugPrint(std::to_string(amount));
    // Fetched after the purchase, so the level and complete flag used below are the ones it left
    // behind.
    auto* skill = skills->getSkillInfoByIndex(slot->categorySkillIndex, slot->skillIndex);
    if (!skill) {
        setConfirmationShown(false);
        return;
    }
    // An amount below 1 is taken as a refusal: nothing is charged, no icon changes and only the
    // not-enough event fires.
    if (amount < 1) {
        eventOnNotEnoughSkillPoints.invoke();
    } else {
        if (experience) experience->useSkillPoints(amount);
        if (skillSlotPanel* panel = slot->mainSkillSlotPanel.get()) {
            auto& info = panel->mainSkillSlotPanelInfo;
            setShown(info.slotActive.get(), true);
            setShown(info.slotUnlocked.get(), false);
            if (skill->skillActive && hasLevels(*skill) && info.slotSkillAmountText) {
                setShown(&info.slotSkillAmountText->sceneObject(), true);
                info.slotSkillAmountText->text =
                    levelText(skill->currentSkillLevel, skill->skillComplete,
                              int(skill->skillLevelInfoList.size()));
            }
        }
        // Evaluated after each purchase. The slot must allow unlocking, be complete if that is
        // demanded, and have reached the minimum level if it has levels and uses one. With a
        // minimum of 2, `currentSkillLevel` 1 unlocks nothing and 2 does.
        const bool unlock = slot->unlockOtherSkillSlots &&
                            (!slot->unlockWhenCurrentSlotIsComplete || skill->skillComplete) &&
                            (!hasLevels(*skill) || !slot->useMinSkillLevelToUnlock ||
                             skill->currentSkillLevel >= slot->minSkillLevelToUnlock);
        // Logs the slot's own switch, not the result of the whole condition.
        debugPrint("try unlock " + std::string(slot->unlockOtherSkillSlots ? "True" : "False"));
        if (unlock) {
            // Copied: unlocking reads the category's list by position.
            const std::vector<std::string> names = slot->skillNameListToUnlock;
            // Only the selected category is searched, so names of skills in other categories have
            // no effect. The index is in range because `slot` was found through it.
            auto& slots = skillUICategoryInfoList[currentCategoryIndex].skillUIInfoList;
            for (int s = 0; s < int(slots.size()); ++s)
                for (const auto& name : names)
                    if (slots[s].Name == name) {
                        debugPrint("unlock " + name);
                        unlockSkillSlot(s);
                        break;
                    }
        }
        // Runs after the charge and the unlocks, so the texts show the remaining points and the
        // next price before listeners of the event run.
        updateCurrentSkillInfo();
        eventOnSkillPointsUsed.invoke();
    }
    setConfirmationShown(false);
}

void playerSkillsUISystem::cancelUseSkillPointsOnCurrentSkillSlot() {
    setConfirmationShown(false);
}

// The index is a position in the selected category, so a category must be selected first. The
// skill itself is unlocked by name, without the slot's stored indices.
void playerSkillsUISystem::unlockSkillSlot(int skillSlotIndex) {
    skillUIInfo* slot = slotAt(currentCategoryIndex, skillSlotIndex);
    if (!slot) return;
    if (skillSlotPanel* panel = slot->mainSkillSlotPanel.get()) {
        setShown(panel->mainSkillSlotPanelInfo.slotLocked.get(), false);
        setShown(panel->mainSkillSlotPanelInfo.slotUnlocked.get(), true);
    }
    if (playerSkillsSystem* skills = playerSkillsManager.get())
        skills->unlockSkillSlotByName(slot->Name);
}

// Stores positions found by name, so it has to be run again after skills or categories are
// renamed, added or reordered. A failed match overwrites the old index with a negative one and is
// reported only when debug printing is on.
void playerSkillsUISystem::assignSkillsToSlots() {
    playerSkillsSystem* skills = playerSkillsManager.get();
    if (!skills) return;
    for (auto& category : skillUICategoryInfoList)
        for (auto& slot : category.skillUIInfoList) {
            slot.categorySkillIndex = skills->getCategoryIndex(category.Name);
            slot.skillIndex = skills->getSkillIndex(category.Name, slot.Name);
            if (slot.categorySkillIndex < 0 || slot.skillIndex < 0)
                debugPrint("WARNING: the skill slot with the name " + slot.Name +
                           " hasn't found the skill configured. Make sure it exists");
            else
                debugPrint("Assigned skill " + slot.Name + " " +
                           std::to_string(slot.categorySkillIndex) + " " +
                           std::to_string(slot.skillIndex));
        }
    debugPrint("All skills assigned to every slot");
}

// Renames the panel objects of one category. The prefix brings its own trailing space: a slot
// named "Jump" becomes "Skill Slot Jump".
void playerSkillsUISystem::assignSkillsNamesToSlots(int listIndex) {
    if (listIndex < 0 || listIndex >= int(skillUICategoryInfoList.size())) return;
    for (auto& slot : skillUICategoryInfoList[listIndex].skillUIInfoList)
        if (skillSlotPanel* panel = slot.mainSkillSlotPanel.get())
            panel->sceneObject().setName(skillSlotsName + slot.Name);
    debugPrint("All skills names assigned to every slot");
}

// Buys along one category by the same press and confirm steps as the player, so points are spent
// and unlocks follow in list order. Each slot is confirmed once, which for a skill with levels is
// a single purchase.
void playerSkillsUISystem::activateAllSkills(int listIndex) {
    if (listIndex < 0 || listIndex >= int(skillUICategoryInfoList.size())) return;
    checkSkillCategoryPressed(skillUICategoryInfoList[listIndex].categorySlot.get());
    const int count = int(skillUICategoryInfoList[listIndex].skillUIInfoList.size());
    for (int s = 0; s < count; ++s) {
        skillSlotPanel* panel =
            skillUICategoryInfoList[listIndex].skillUIInfoList[s].mainSkillSlotPanel.get();
        // Without a panel the slot can't be pressed, and confirming would act on the slot selected
        // before it.
        if (!panel) continue;
        checkSkillPressed(panel->mainSkillSlotPanelInfo.skillSlot.get());
        confirmUseSkillPointsOnCurrentSkillSlot();
    }
}

// The table is built on the first call, on top of the base class's table, and shared by all
// instances. The strings are the names messages are sent under, so they have to stay the same if a
// method is renamed in C++.
const engine::MessageTable* playerSkillsUISystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("openOrCloseSkillsMenu", &playerSkillsUISystem::openOrCloseSkillsMenu)
            .add("checkSkillCategoryPressed", &playerSkillsUISystem::checkSkillCategoryPressed)
            .add("checkSkillPressed", &playerSkillsUISystem::checkSkillPressed)
            .add("confirmUseSkillPointsOnCurrentSkillSlot",
                 &playerSkillsUISystem::confirmUseSkillPointsOnCurrentSkillSlot)
            .add("cancelUseSkillPointsOnCurrentSkillSlot",
                 &playerSkillsUISystem::cancelUseSkillPointsOnCurrentSkillSlot)
            .add("unlockSkillSlot", &playerSkillsUISystem::unlockSkillSlot)
            .add("updateSkillSlots", &playerSkillsUISystem::updateSkillSlots)
            .add("updateCurrentSkillInfo", &playerSkillsUISystem::updateCurrentSkillInfo);
    return &table;
}
