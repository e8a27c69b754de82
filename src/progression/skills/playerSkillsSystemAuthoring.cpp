// The skills component's authoring operations: the template written from the skills, and the
// enabled switches and configured values set per category while a scene is built.
#include <memory>

#include "engine/core/debug.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/skillSettingsTemplate.h"

// Rebuilds the template from the current skills, creating it first if there is none. The same
// template object is kept, so others that share it see the new contents.
void playerSkillsSystem::saveSettingsToTemplate() {
    if (!mainSkillSettingsTemplate)
        mainSkillSettingsTemplate = std::make_shared<skillSettingsTemplate>();
    auto& categories = mainSkillSettingsTemplate->skillTemplateCategoryInfoList;
    // Without this a second save would append every category again.
    categories.clear();
    for (const auto& category : skillCategoryInfoList) {
        skillTemplateCategoryInfo entry;
        entry.Name = category.Name;
        for (const auto& skill : category.skillInfoList)
            entry.skillTemplateInfoList.push_back(
                {skill.Name, skill.skillEnabled, skill.skillComplete});
        categories.push_back(std::move(entry));
    }
    engine::Debug::log("Skills values saved to template");
}

// Changes the template's flags alone; the skills in `skillCategoryInfoList` keep their own state.
void playerSkillsSystem::setAllSkillsCompleteStateOnTemplate(bool state) {
    if (!mainSkillSettingsTemplate) return;
    for (auto& category : mainSkillSettingsTemplate->skillTemplateCategoryInfoList)
        for (auto& skill : category.skillTemplateInfoList) skill.skillComplete = state;
    engine::Debug::log(std::string("All skills complete state configured as ") +
                       (state ? "True" : "False"));
}

// A negative index selects all categories, and one past the end matches none.
void playerSkillsSystem::setSkillsEnabled(int categoryIndex, bool state) {
    for (int c = 0; c < static_cast<int>(skillCategoryInfoList.size()); ++c)
        if (categoryIndex < 0 || c == categoryIndex)
            for (auto& skill : skillCategoryInfoList[static_cast<size_t>(c)].skillInfoList)
                skill.skillEnabled = state;
}

// Here a negative index selects nothing, unlike in `setSkillsEnabled`, and disabled skills keep
// their values.
void playerSkillsSystem::setSkillsConfigured(int categoryIndex, bool active) {
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(skillCategoryInfoList.size()))
        return;
    for (auto& skill : skillCategoryInfoList[static_cast<size_t>(categoryIndex)].skillInfoList) {
        if (!skill.skillEnabled) continue;
        skill.currentValue = active ? skill.valueToConfigure : 0;
        // Inactive means the opposite of the configured state, not false: with 5 and false
        // configured, active gives 5 and false, inactive gives 0 and true.
        skill.currentBoolState = active ? skill.boolStateToConfigure : !skill.boolStateToConfigure;
    }
}
