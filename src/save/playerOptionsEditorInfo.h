// The saved state of the player's options editor: the named options (each shown as a scroll
// bar, slider, toggle or drop-down, with its current values) and its switches. The options save
// section reads and writes it; the options editor's menu derives from it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class savePlayerOptionsInfo;

class playerOptionsEditorInfo : public engine::Behaviour {
  public:
    struct optionInfo {
        std::string Name;
        bool useScrollBar = false;
        bool currentScrollBarValue = false;
        bool useSlider = false;
        float currentSliderValue = 0;
        bool useToggle = false;
        bool currentToggleValue = false;
        bool useDropDown = false;
        int currentDropDownValue = 0;
    };

    bool playerOptionsEditorEnabled = true;
    bool saveCurrentPlayerOptionsToSaveFile = true;
    std::vector<optionInfo> optionInfoList;
    // Set by the options section when it has applied saved options.
    bool isLoadingGame = false;
    Ref<savePlayerOptionsInfo> mainSavePlayerOptionsInfo;

    // An option changed: the quick save is written again.
    void saveOptionsOnValueChanged();
};
