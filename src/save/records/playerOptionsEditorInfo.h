// The saved state of the player's options editor: the named options (each shown as a scroll
// bar, slider, toggle or drop-down, with its current values) and its switches. The options save
// section reads and writes it; the options editor's menu derives from it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class savePlayerOptionsInfo;
namespace engine {
class Dropdown;
class Scrollbar;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class playerOptionsEditorInfo : public engine::Behaviour {
  public:
    // One named option, shown by up to four kinds of widget; its callbacks do the work.
    struct optionInfo {
        std::string Name;
        bool optionEnabled = true;
        // A two-state scroll bar (value 0 or 1).
        bool useScrollBar = true;
        Ref<engine::Scrollbar> scrollBar;
        bool currentScrollBarValue = true;
        bool defaultScrollerbarValue = false;
        bool useSlider = false;
        Ref<engine::Slider> slider;
        float currentSliderValue = 0;
        float defaultSliderValue = 0;
        // The slider's value as text, "0.#".
        bool showSliderText = false;
        Ref<engine::Text> sliderText;
        bool useToggle = false;
        Ref<engine::Toggle> toggle;
        bool currentToggleValue = false;
        bool defaultToggleValue = false;
        bool useOppositeBoolValue = false;
        bool useDropDown = false;
        Ref<engine::Dropdown> dropDown;
        int currentDropDownValue = 0;
        int defaultDropDownValue = 0;
        Event<bool> optionEvent;
        Event<float> floatOptionEvent;
        Event<std::string> stringOptionEvent;
        // Applied at start even when start-up application is restricted.
        bool initializeAlwaysValueOnStart = false;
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
