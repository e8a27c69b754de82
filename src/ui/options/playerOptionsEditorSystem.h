// The options screen: named options shown by scroll bars, sliders, toggles and drop-downs, each
// change passed to the option's callbacks (which do the work) and saved at once in the options
// quick save. Saved values are in place before the editor applies them, 0.01 s after it starts.
#pragma once

#include "engine/core/taskHandle.h"
#include "src/save/records/playerOptionsEditorInfo.h"

class playerCamera;
namespace engine {
class Task;
}

class playerOptionsEditorSystem : public playerOptionsEditorInfo {
  public:
    bool initializeOptionsOnlyWhenLoadingGame = false;
    bool valuesInitialized = false;
    Ref<playerCamera> cachedPlayerCameraForAimAssist;

    void start() override;

    // Bound to the widgets' change notifications; the widget names the option. Ignored until
    // the values are initialised.
    void setOptionByScrollBar(engine::Scrollbar* scrollBar);
    void setOptionBySlider(engine::Slider* slider);
    void setOptionByToggle(engine::Toggle* toggle);
    void setOptionByDropDown(engine::Dropdown* dropDown);
    // The reset button; the frame-rate drop-down keeps the cap in force.
    void setDefaultValues();
    // Shows the stored values and, where allowed, fires their callbacks.
    void initializeOptionValues();
    void setIsLoadingGameState(bool state) { isLoadingGame = state; }
    bool isLoadingGameState() const { return isLoadingGame; }
    // Options named "Aim Assist" switch the camera's look-at targets.
    void applyBuiltInAimAssistOption(optionInfo& option, bool state);

    // The slider's text: at most one decimal, no trailing zero.
    static std::string sliderValueText(float value);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle initializeCoroutine;
    engine::Task initializeTask();
    static void fireBool(optionInfo& option, bool value);
    // Holds the option's slider value and drop-down index to what its widgets can give (a
    // settings file may hold any number), with a warning for each value changed.
    static void holdToWidgets(optionInfo& option);
    engine::Dropdown* fpsDropdown() const;
};
