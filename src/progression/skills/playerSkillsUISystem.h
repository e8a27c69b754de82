// The player's skill-tree screen: one panel of skill slots per category, the selected skill's
// name, description, level text, the skill points held and those required, and the purchase of
// the selected skill (or its next level) after a confirmation. A purchase spends the points
// through the experience system and may unlock further slots of the same category. The screen
// keeps only the selection; the skills themselves live in the skills component.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerExperienceSystem;
class playerSkillsSystem;
class skillSlotPanel;
namespace engine {
class RectTransform;
class ScrollRect;
class Scrollbar;
class Task;
class Text;
}  // namespace engine

class playerSkillsUISystem : public engine::Behaviour {
  public:
    struct skillUIInfo {
        std::string Name;
        Ref<skillSlotPanel> mainSkillSlotPanel;
        int categorySkillIndex = -1;
        int skillIndex = -1;
        bool unlockOtherSkillSlots = false;
        bool unlockWhenCurrentSlotIsComplete = false;
        bool useMinSkillLevelToUnlock = false;
        int minSkillLevelToUnlock = 0;
        std::vector<std::string> skillNameListToUnlock;
    };

    struct skillUICategoryInfo {
        std::string Name;
        Ref<SceneObject> categorySlot;
        Ref<SceneObject> categorySkillPanel;
        std::vector<skillUIInfo> skillUIInfoList;
    };

    std::vector<skillUICategoryInfo> skillUICategoryInfoList;
    bool skillsMenuOpened = false;
    bool showLockedSkillName = true;
    std::string lockedSkillNameToShow = "???";
    bool showLockedSkillDescription = true;
    std::string lockedSkillDescriptionToShow = "???";
    bool useDoublePressToShowIncreaseSkillButtonEnabled = true;
    Ref<SceneObject> skillsMenuPanel;
    Ref<engine::Text> currentSkillCategoryNameText;
    Ref<engine::Text> currentSkillNameText;
    Ref<engine::Text> currentSkillDescriptionText;
    Ref<engine::Text> currentSkillLevelDescriptionText;
    Ref<engine::Text> currentSkillPointsText;
    Ref<engine::Text> requiredSkillPointsText;
    Ref<engine::RectTransform> confirmUseSkillPointsPanel;
    Ref<engine::Scrollbar> categoryScrollBar;
    Ref<engine::RectTransform> categoryListContent;
    Ref<engine::ScrollRect> categoryScrollRect;
    Event<> eventOnSkillMenuOpened;
    Event<> eventOnSkillMenuClosed;
    Event<> eventOnSkillPointsUsed;
    Event<> eventOnNotEnoughSkillPoints;
    Ref<playerExperienceSystem> playerExperienceManager;
    Ref<playerSkillsSystem> playerSkillsManager;
    std::string skillSlotsName = "Skill Slot ";
    bool showDebugPrint = false;

    void openOrCloseSkillsMenu(bool state);
    void checkSkillCategoryPressed(SceneObject* categorySlot);
    void checkSkillPressed(SceneObject* skillSlot);
    void confirmUseSkillPointsOnCurrentSkillSlot();
    void cancelUseSkillPointsOnCurrentSkillSlot();
    void unlockSkillSlot(int skillSlotIndex);
    void updateSkillSlots();
    void updateCurrentSkillInfo();
    void resetScroll(engine::Scrollbar* scrollBarToReset);
    void resetScrollRectTransfrom(engine::RectTransform* listContent,
                                  engine::ScrollRect* scrollRect);

    // Authoring.
    void assignSkillsToSlots();
    void assignSkillsNamesToSlots(int listIndex);
    void activateAllSkills(int listIndex);

    // The selection: the category and slot in hand (none before the first press).
    skillUICategoryInfo* currentSkillUICategoryInfo();
    skillUIInfo* currentSkillUIInfo();
    bool isConfirmationShown() const;
    // The level text of a skill with levels: levels bought, a slash, levels.
    static std::string levelText(int currentSkillLevel, bool complete, int levelCount);

    const engine::MessageTable* messageTable() const override;

  private:
    int currentCategoryIndex = -1;
    int currentSlotIndex = -1;
    // The slot selected before the current press, as (category, slot); -1 when forgotten.
    int previousCategoryIndex = -1;
    int previousSlotIndex = -1;

    void setConfirmationShown(bool state);
    void forgetPrevious() { previousCategoryIndex = previousSlotIndex = -1; }
    skillUIInfo* slotAt(int category, int slot);
    std::string localized(const std::string& text) const;
    void debugPrint(const std::string& text) const;
    engine::Task scrollBarTask(Ref<engine::Scrollbar> bar);
    engine::Task scrollRectTask(Ref<engine::RectTransform> content, Ref<engine::ScrollRect> scroll);
};
