// Which skills are enabled and complete at the start of a new game, matched by name.
#pragma once

#include <vector>

#include "src/progression/playerSkillsSystem.h"

class skillSettingsTemplate {
  public:
    // Not read by the skills code.
    int characterTemplateID = 0;
    std::vector<playerSkillsSystem::skillTemplateCategoryInfo> skillTemplateCategoryInfoList;
};
