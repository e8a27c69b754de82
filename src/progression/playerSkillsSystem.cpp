/*
 * Looks skills up by exact name or by category and skill index, then changes their flags and
 * values in place inside skillCategoryInfoList, the state every method here shares. Purchases and
 * grants both end in useSkillPoints, which picks the price, updates the skill and passes the new
 * values on through its events. At start-up or after a load, initializeSkillsValues sends the
 * stored values through the separate initialize events, so the loading flag, the template and any
 * restored values must be in place before it runs. The switch playerSkillsActive stops the value
 * setters and the initialization, but not purchases, disabling, unlocking or the getters.
 */
#include "src/progression/playerSkillsSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "src/progression/skills/skillSettingsTemplate.h"

// Walks the categories in list order and stops at the first match, so with duplicate names the
// later ones are never reached. The index outputs are optional and stay untouched when nothing
// matches. The pointer refers into the vectors and must not be kept across a change to their size.
playerSkillsSystem::skillInfo* playerSkillsSystem::find(const std::string& skillName,
                                                        int* categoryIndex, int* skillIndex) {
    for (size_t c = 0; c < skillCategoryInfoList.size(); ++c) {
        auto& skills = skillCategoryInfoList[c].skillInfoList;
        for (size_t s = 0; s < skills.size(); ++s) {
            if (skills[s].Name != skillName) continue;
            if (categoryIndex) *categoryIndex = static_cast<int>(c);
            if (skillIndex) *skillIndex = static_cast<int>(s);
            return &skills[s];
        }
    }
    return nullptr;
}

playerSkillsSystem::skillInfo* playerSkillsSystem::getSkillInfoByIndex(int categoryIndex,
                                                                       int skillIndex) {
    if (categoryIndex < 0 || categoryIndex >= static_cast<int>(skillCategoryInfoList.size()))
        return nullptr;
    auto& skills = skillCategoryInfoList[static_cast<size_t>(categoryIndex)].skillInfoList;
    if (skillIndex < 0 || skillIndex >= static_cast<int>(skills.size())) return nullptr;
    return &skills[static_cast<size_t>(skillIndex)];
}

// An inactive skill is bought at its own price, which only activates it; once active, a leveled
// skill is charged by its level table. With three levels, the first purchase activates the skill
// and the next three buy levels 0, 1 and 2.
int playerSkillsSystem::useSkillPoints(int categoryIndex, int skillIndex, int totalSkillPoints,
                                       bool ignoreSkillPoints) {
    skillInfo* skill = getSkillInfoByIndex(categoryIndex, skillIndex);
    if (!skill) {
        engine::Debug::logWarning("WARNING: skill with category and index " +
                                  std::to_string(categoryIndex) + " " + std::to_string(skillIndex) +
                                  " not found");
        return -1;
    }
    // A skill marked as leveled but with an empty table is treated as a plain one; otherwise
    // lastLevel would be -1 and the clamp below would get an upper bound under its lower one.
    const bool leveled = skill->useSkillLevel && !skill->skillLevelInfoList.empty();
    const int lastLevel = leveled ? static_cast<int>(skill->skillLevelInfoList.size()) - 1 : 0;
    // A stored level beyond the table is brought back within it.
    if (leveled) skill->currentSkillLevel = std::clamp(skill->currentSkillLevel, 0, lastLevel);
    const bool buysLevel = leveled && skill->skillActive;
    const int cost = buysLevel
                         ? skill->skillLevelInfoList[static_cast<size_t>(skill->currentSkillLevel)]
                               .neededSkillPoints
                         : skill->neededSkillPoints;
    // Points equal to the cost are enough. Refusal comes before any event fires or any flag
    // changes.
    if (cost > totalSkillPoints && !ignoreSkillPoints) return -1;

    if (buysLevel) {
        // Kept before the index advances, because the events further down must come from the level
        // just paid for, not from the next one.
        const int bought = skill->currentSkillLevel;
        skill->currentSkillLevel = std::min(bought + 1, lastLevel);
        // The index stops at the last level, so completion is judged by the level bought. With
        // three levels, buying level 1 moves the index to 2 and leaves the skill incomplete;
        // buying level 2 keeps it at 2 and completes the skill.
        if (bought == lastLevel) skill->skillComplete = true;
        if (skill->useFloatValue) {
            skill->currentValue = skill->valueToConfigure;
            skill->eventToIncreaseSkill.invoke(skill->currentValue);
        }
        if (skill->useBoolValue) {
            skill->currentBoolState = skill->boolStateToConfigure;
            skill->eventToActivateBoolSkill.invoke(skill->currentBoolState);
        }
        // The skill's own events have already fired by now, so a level's value arrives after the
        // general one and has the last word where both drive the same target.
        const skillLevelInfo& level = skill->skillLevelInfoList[static_cast<size_t>(bought)];
        if (level.useFloatValue) level.eventToIncreaseSkill.invoke(level.currentValue);
        if (level.useBoolValue) level.eventToActivateBoolSkill.invoke(level.currentBoolState);
    } else {
        // A leveled skill is not complete on activation, since its levels are still to be bought.
        if (!leveled) skill->skillComplete = true;
        if (skill->useFloatValue) {
            skill->currentValue = skill->valueToConfigure;
            skill->eventToIncreaseSkill.invoke(skill->currentValue);
        }
        if (skill->useBoolValue) {
            skill->currentBoolState = skill->boolStateToConfigure;
            skill->eventToActivateBoolSkill.invoke(skill->currentBoolState);
        }
    }
    skill->skillActive = true;
    // The price is returned even when ignoreSkillPoints waived the check, so a caller granting a
    // skill for free must not deduct it.
    return cost;
}

void playerSkillsSystem::getSkillByName(const std::string& skillName) {
    int c = -1, s = -1;
    if (find(skillName, &c, &s)) useSkillPoints(c, s, 0, true);
}

// Searches by itself instead of using find, because a disabled or inactive namesake must be passed
// over. No event fires, and currentSkillLevel is kept: a skill bought again pays its own price
// first and then goes on from that level.
void playerSkillsSystem::disableSkillByName(const std::string& skillName) {
    for (auto& category : skillCategoryInfoList) {
        for (auto& skill : category.skillInfoList) {
            if (skill.Name != skillName || !skill.skillEnabled || !skill.skillActive) continue;
            skill.skillComplete = false;
            if (skill.useFloatValue) skill.currentValue = 0;
            if (skill.useBoolValue) skill.currentBoolState = !skill.boolStateToConfigure;
            skill.skillActive = false;
            return;
        }
    }
}

void playerSkillsSystem::unlockSkillSlotByName(const std::string& skillName) {
    if (skillInfo* skill = find(skillName)) skill->skillUnlocked = true;
}

// Reaches every skill of that name, unlike the setters below. Listeners receive the added amount,
// not the total: raising 10 by 5 stores 15 and sends 5.
void playerSkillsSystem::increasePlayerSkill(const std::string& skillName, float skillExtraValue) {
    if (!playerSkillsActive) return;
    for (auto& category : skillCategoryInfoList)
        for (auto& skill : category.skillInfoList) {
            if (skill.Name != skillName) continue;
            skill.currentValue += skillExtraValue;
            skill.eventToIncreaseSkill.invoke(skillExtraValue);
        }
}

// Stores the value silently; no event fires.
void playerSkillsSystem::updateSkillValue(const std::string& skillName, float newValue) {
    if (!playerSkillsActive) return;
    if (skillInfo* skill = find(skillName)) skill->currentValue = newValue;
}

void playerSkillsSystem::enableOrDisableBoolPlayerSkill(const std::string& skillName,
                                                        bool boolSkillValue) {
    if (!playerSkillsActive) return;
    if (skillInfo* skill = find(skillName)) {
        skill->currentBoolState = boolSkillValue;
        skill->eventToActivateBoolSkill.invoke(boolSkillValue);
    }
}

void playerSkillsSystem::updateBoolSkillValue(const std::string& skillName, bool boolSkillValue) {
    if (!playerSkillsActive) return;
    if (skillInfo* skill = find(skillName)) skill->currentBoolState = boolSkillValue;
}

// An absent skill gives -1, which a caller can't tell from a stored value of -1.
float playerSkillsSystem::getSkillValue(const std::string& skillName) {
    const skillInfo* skill = find(skillName);
    return skill ? skill->currentValue : -1.0f;
}

bool playerSkillsSystem::getBoolSkillValue(const std::string& skillName) {
    const skillInfo* skill = find(skillName);
    return skill && skill->currentBoolState;
}

int playerSkillsSystem::getCategoryIndex(const std::string& categoryName) {
    for (size_t c = 0; c < skillCategoryInfoList.size(); ++c)
        if (skillCategoryInfoList[c].Name == categoryName) return static_cast<int>(c);
    return -1;
}

// The index counts within the skill's own category, so it is of use to getSkillInfoByIndex only
// together with that category's index.
int playerSkillsSystem::getSkillIndex(const std::string& skillName) {
    int c = -1, s = -1;
    return find(skillName, &c, &s) ? s : -1;
}

int playerSkillsSystem::getSkillIndex(const std::string& skillCategoryName,
                                      const std::string& skillName) {
    for (const auto& category : skillCategoryInfoList) {
        if (category.Name != skillCategoryName) continue;
        for (size_t s = 0; s < category.skillInfoList.size(); ++s)
            if (category.skillInfoList[s].Name == skillName) return static_cast<int>(s);
    }
    return -1;
}

// Pairs categories and skills by name, so the template's order doesn't matter. Whatever has no
// counterpart in the template keeps its flags.
void playerSkillsSystem::loadSettingsFromTemplate(bool loadingFromEditor) {
    if (!mainSkillSettingsTemplate) return;
    for (auto& category : skillCategoryInfoList) {
        const skillTemplateCategoryInfo* entryCategory = nullptr;
        for (const auto& t : mainSkillSettingsTemplate->skillTemplateCategoryInfoList)
            if (t.Name == category.Name) {
                entryCategory = &t;
                break;
            }
        if (!entryCategory) continue;
        for (auto& skill : category.skillInfoList)
            for (const auto& entry : entryCategory->skillTemplateInfoList)
                if (entry.Name == skill.Name) {
                    skill.skillEnabled = entry.skillEnabled;
                    skill.skillComplete = skill.skillCompleteFromTemplate = entry.skillComplete;
                    break;
                }
    }
    if (loadingFromEditor) engine::Debug::log("Skills values loaded from template");
}

void playerSkillsSystem::initializeSkillsValues() {
    if (!playerSkillsActive || !initializeSkillsValuesAtStartActive) return;
    bool templateApplied = false;
    if (initializeValuesWhenNotLoadingFromTemplate && !isLoadingGame) {
        loadSettingsFromTemplate(false);
        templateApplied = true;
    }
    // Having gone through the template step overrides the restriction to loaded games.
    if (!templateApplied && initializeSkillsOnlyWhenLoadingGame && !isLoadingGame) return;
    for (auto& category : skillCategoryInfoList) {
        for (auto& skill : category.skillInfoList) {
            if (!skill.skillEnabled) continue;
            const int levels = static_cast<int>(skill.skillLevelInfoList.size());
            if (templateApplied && skill.skillCompleteFromTemplate) {
                skill.skillUnlocked = skill.skillActive = true;
                skill.currentValue = skill.valueToConfigure;
                skill.currentBoolState = skill.boolStateToConfigure;
                // The highest index of the table: four levels give 3, while a skill without levels
                // gives 0 rather than -1.
                skill.currentSkillLevel = std::max(0, levels - 1);
            }
            if (skill.useFloatValue) skill.eventToInitializeSkill.invoke(skill.currentValue);
            if (skill.useBoolValue) {
                // Either one of two events without arguments is chosen by the state, or a single
                // event carries the state as its argument.
                if (skill.useTwoEventsForActiveAndNotActive)
                    (skill.currentBoolState ? skill.eventToInitializeSkillActive
                                            : skill.eventToInitializeSkillNotActive)
                        .invoke();
                else
                    skill.eventToInitializeBoolSkill.invoke(skill.currentBoolState);
            }
            // The stored level isn't clamped here as it is on purchase, so an index outside the
            // table, or an empty table, simply skips the level's events.
            if (skill.useSkillLevel && skill.skillActive && skill.currentSkillLevel >= 0 &&
                skill.currentSkillLevel < levels) {
                const auto& level =
                    skill.skillLevelInfoList[static_cast<size_t>(skill.currentSkillLevel)];
                if (level.useFloatValue) level.eventToInitializeSkill.invoke(level.currentValue);
                if (level.useBoolValue)
                    level.eventToInitializeBoolSkill.invoke(level.currentBoolState);
            }
        }
    }
}
