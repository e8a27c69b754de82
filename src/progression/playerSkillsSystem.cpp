#include "src/progression/playerSkillsSystem.h"

// The skill tree belongs to the progression subsystem; these are its neutral forms.
void playerSkillsSystem::getSkillByName(const std::string& skillName) {}
void playerSkillsSystem::disableSkillByName(const std::string& skillName) {}
