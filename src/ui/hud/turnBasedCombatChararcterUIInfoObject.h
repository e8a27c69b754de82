// The stat bar of a turn-based combat participant: the component on a stat-bar template, whose
// record lists the bar's name text and its stat rows.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
class Slider;
}  // namespace engine

class turnBasedCombatChararcterUIInfoObject : public engine::Behaviour {
  public:
    struct turnBasedCombatStatUIInfo {
        std::string Name;
        bool statAssigned = false;
        bool useStatNameText = false;
        Ref<engine::Text> statNameText;
        bool useStatAmountText = false;
        Ref<engine::Text> statAmountText;
        Ref<engine::Slider> statSlider;
        Ref<SceneObject> statObject;
    };
    struct turnBasedCombatChararcterUIInfo {
        std::string Name;
        int ID = 0;
        Ref<SceneObject> characterUIGameObject;
        Ref<SceneObject> characterUIOwner;
        Ref<engine::Text> characterNameText;
        std::vector<turnBasedCombatStatUIInfo> turnBasedCombatStatUIInfoList;
    };
    // A short label for a stat's name.
    struct statNameLettersInfo {
        std::string Name;
        std::string statLetters;
    };

    turnBasedCombatChararcterUIInfo mainTurnBasedCombatChararcterUIInfo;
};
