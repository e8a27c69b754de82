/*
 * Carries option values between their stored fields, the widgets and the callbacks. After a short
 * delay at start, one pass holds each enabled option to its widget's range, shows it and fires its
 * callbacks where allowed. From then on a changed widget reaches a setOptionBy handler, which
 * finds the option by widget pointer, fires its event, records the value and asks for a save; the
 * reset reuses these handlers. The valuesInitialized flag keeps handlers and reset idle until the
 * first pass is over. The frame-rate list follows MobileFpsLocker instead of its stored index.
 */
#include "src/ui/options/playerOptionsEditorSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/camera/playerCamera.h"
#include "src/core/utils/textCase.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "src/save/system/savedAmount.h"

void playerOptionsEditorSystem::start() {
    // A reference that is already set is kept; the search only fills an empty one.
    if (!mainSavePlayerOptionsInfo)
        mainSavePlayerOptionsInfo = engine::findObjectOfType<savePlayerOptionsInfo>(true);
    initializeCoroutine = startTask(initializeTask());
}

engine::Task playerOptionsEditorSystem::initializeTask() {
    co_await engine::waitForSeconds(0.01f);
    initializeOptionValues();
}

// Rounds to tenths first, then tests for a whole number, so 3.04 becomes 3.0 and prints "3", while
// 2.46 becomes 2.5 and prints "2.5".
std::string playerOptionsEditorSystem::sliderValueText(float value) {
    const float rounded = std::round(value * 10) / 10;
    char buffer[32];
    if (rounded == std::round(rounded))
        std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", rounded);
    return buffer;
}

// The inversion affects just what the callbacks hear: a toggle that is on sends false when
// useOppositeBoolValue is set, yet the widget and the stored value stay true.
void playerOptionsEditorSystem::fireBool(optionInfo& option, bool value) {
    option.optionEvent.invoke(option.useOppositeBoolValue ? !value : value);
}

// Null when there is no locker, so callers must check before treating a drop-down as the
// frame-rate list.
engine::Dropdown* playerOptionsEditorSystem::fpsDropdown() const {
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    return locker ? locker->GetFPSDropdown() : nullptr;
}

void playerOptionsEditorSystem::holdToWidgets(optionInfo& option) {
    const std::string told = "WARNING: the options give " + option.Name;
    if (option.useSlider && option.slider) {
        const engine::Slider& slider = *option.slider;
        const float low = slider.minValue(), high = slider.maxValue();
        float held = option.currentSliderValue;
        // NaN passes through std::clamp unchanged and infinity would land on an end of the range,
        // so both take the option's default before clamping.
        if (!std::isfinite(held)) held = option.defaultSliderValue;
        // std::clamp needs its lower bound first, hence the min and max, which also cover a slider
        // whose ends are reversed.
        held = std::clamp(held, std::min(low, high), std::max(low, high));
        // On a whole-number slider from 0 to 10, a stored 12.6 is clamped to 10 and a stored 3.4
        // is rounded to 3.
        if (slider.wholeNumbers()) held = std::round(held);
        // NaN compares unequal to everything, so a replaced NaN is also reported and stored.
        if (held != option.currentSliderValue) {
            engine::Debug::logWarning(
                told + " the value " + savedAmount::text(option.currentSliderValue) +
                ", which its slider cannot give (" + savedAmount::text(low) + " to " +
                savedAmount::text(high) + "); it takes " + savedAmount::text(held));
            option.currentSliderValue = held;
        }
    }
    if (option.useDropDown && option.dropDown) {
        // The size becomes an int before 1 is subtracted, so an empty list gives -1, raised to 0,
        // and not a huge unsigned number. With three entries the last index is 2: a stored 7
        // becomes 2 and a stored -1 becomes 0.
        const int last = std::max(0, static_cast<int>(option.dropDown->options.size()) - 1);
        const int held = std::clamp(option.currentDropDownValue, 0, last);
        if (held != option.currentDropDownValue) {
            engine::Debug::logWarning(told + " the choice " +
                                      std::to_string(option.currentDropDownValue) +
                                      ", which its list does not hold (0 to " +
                                      std::to_string(last) + "); it takes " + std::to_string(held));
            option.currentDropDownValue = held;
        }
    }
}

// The widget kinds are tested independently, so one option may use several. Disabled options are
// skipped and keep their stored values untouched.
void playerOptionsEditorSystem::initializeOptionValues() {
    if (!playerOptionsEditorEnabled) return;
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    engine::Dropdown* fps = fpsDropdown();
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled) continue;
        // A value read from a file goes to the callbacks only as its widget can give it.
        holdToWidgets(option);
        // Decides only whether callbacks fire; widgets are updated either way. With
        // initializeOptionsOnlyWhenLoadingGame set and no game loading, just the options marked
        // initializeAlwaysValueOnStart fire.
        const bool apply = !initializeOptionsOnlyWhenLoadingGame || isLoadingGame ||
                           option.initializeAlwaysValueOnStart;
        if (option.useScrollBar) {
            if (engine::Scrollbar* bar = option.scrollBar.get())
                bar->setValue(option.currentScrollBarValue ? 1.0f : 0.0f);
            // Fires even without a scroll bar object, since the value comes from the option; the
            // drop-down below needs its widget, because the text it sends is in the widget's list.
            if (apply) fireBool(option, option.currentScrollBarValue);
        }
        if (option.useSlider) {
            if (engine::Slider* slider = option.slider.get())
                slider->setValue(option.currentSliderValue);
            if (option.showSliderText && option.sliderText)
                option.sliderText->text = sliderValueText(option.currentSliderValue);
            if (apply) option.floatOptionEvent.invoke(option.currentSliderValue);
        }
        if (option.useToggle) {
            if (engine::Toggle* toggle = option.toggle.get())
                toggle->setIsOn(option.currentToggleValue);
            if (apply) fireBool(option, option.currentToggleValue);
        }
        if (option.useDropDown && option.dropDown) {
            engine::Dropdown& list = *option.dropDown;
            // The locker's index replaces the stored one before the list is shown, so the screen
            // and the callback text agree with the cap in force.
            if (locker && fps == &list) option.currentDropDownValue = locker->GetCurrentIndex();
            list.setValueWithoutNotify(option.currentDropDownValue);
            list.refreshShownValue();
            if (apply) {
                // Read back from the list, so the text sent is that of the entry shown; an index
                // outside the list, as with an empty one, sends an empty string.
                const int index = list.value();
                option.stringOptionEvent.invoke(index >= 0 && index < int(list.options.size())
                                                    ? list.options[index].text
                                                    : std::string());
            }
        }
    }
    // Set after the loop, so that on the first pass change notifications raised by the setValue
    // and setIsOn calls are ignored by the handlers. Set earlier, they would fire callbacks a
    // second time and save halfway through.
    valuesInitialized = true;
    if (locker && fps) {
        // Searches disabled options too, which the main loop skipped, and stops at the first one
        // holding the frame-rate list.
        for (optionInfo& option : optionInfoList)
            if (option.dropDown.get() == fps) {
                option.currentDropDownValue = locker->GetCurrentIndex();
                break;
            }
        locker->ForceSyncFromIndex(locker->GetCurrentIndex());
    }
}

// The first enabled option bound to this bar takes the change and ends the search, so a bar shared
// by two options would reach just the first.
void playerOptionsEditorSystem::setOptionByScrollBar(engine::Scrollbar* scrollBar) {
    if (!valuesInitialized || !scrollBar) return;
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled || !option.useScrollBar || option.scrollBar.get() != scrollBar)
            continue;
        // The bar works as a two-state switch: 0.5 counts as on and 0.49 as off. Snapping it to an
        // end without notifying keeps this handler from being called again.
        const bool value = scrollBar->value() >= 0.5f;
        scrollBar->setValueWithoutNotify(value ? 1.0f : 0.0f);
        option.currentScrollBarValue = value;
        fireBool(option, value);
        applyBuiltInAimAssistOption(option, value);
        saveOptionsOnValueChanged();
        return;
    }
}

void playerOptionsEditorSystem::applyBuiltInAimAssistOption(optionInfo& option, bool state) {
    // Matches the phrase anywhere in the name, ignoring case: "Use AIM Assist" qualifies,
    // "AimAssist" without the space does not.
    if (toLowerText(option.Name).find("aim assist") == std::string::npos) return;
    // Looked up on first use and kept, so later changes skip the search; an empty reference is
    // searched for again.
    if (!cachedPlayerCameraForAimAssist)
        cachedPlayerCameraForAimAssist = engine::findObjectOfType<playerCamera>(true);
    if (playerCamera* camera = cachedPlayerCameraForAimAssist.get())
        camera->setLookAtTargetEnabledState(state);
}

void playerOptionsEditorSystem::setOptionBySlider(engine::Slider* slider) {
    if (!valuesInitialized || !slider) return;
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled || !option.useSlider || option.slider.get() != slider) continue;
        option.floatOptionEvent.invoke(slider->value());
        // Read again after the callbacks, so if one of them moved the slider, the value stored and
        // shown is where it ended.
        option.currentSliderValue = slider->value();
        if (option.showSliderText && option.sliderText)
            option.sliderText->text = sliderValueText(option.currentSliderValue);
        saveOptionsOnValueChanged();
        return;
    }
}

void playerOptionsEditorSystem::setOptionByToggle(engine::Toggle* toggle) {
    if (!valuesInitialized || !toggle) return;
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled || !option.toggle || !option.useToggle ||
            option.toggle.get() != toggle)
            continue;
        fireBool(option, toggle->isOn());
        // Also read after the callbacks, so the stored state is the toggle's final one,
        // uninverted.
        option.currentToggleValue = toggle->isOn();
        saveOptionsOnValueChanged();
        return;
    }
}

void playerOptionsEditorSystem::setOptionByDropDown(engine::Dropdown* dropDown) {
    if (!valuesInitialized || !dropDown) return;
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled || !option.dropDown || !option.useDropDown ||
            option.dropDown.get() != dropDown)
            continue;
        // Read once before the callbacks, so the text sent, the stored index and the locker all
        // get the same choice.
        const int index = dropDown->value();
        option.stringOptionEvent.invoke(index >= 0 && index < int(dropDown->options.size())
                                            ? dropDown->options[index].text
                                            : std::string());
        option.currentDropDownValue = index;
        // A choice in the frame-rate list also has to reach the locker, whose index overrides the
        // stored one at the next initialisation.
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance();
            locker && locker->GetFPSDropdown() == dropDown)
            locker->ForceSyncFromIndex(index);
        saveOptionsOnValueChanged();
        return;
    }
}

// Each widget is set silently and its handler then called directly, so the callbacks run once even
// if the widget already showed the default. Before initialisation the handlers would ignore these
// calls, hence the early return.
void playerOptionsEditorSystem::setDefaultValues() {
    if (!valuesInitialized) return;
    MobileFpsLocker* locker = MobileFpsLocker::Instance();
    engine::Dropdown* fps = fpsDropdown();
    for (optionInfo& option : optionInfoList) {
        if (!option.optionEnabled) continue;
        if (option.useScrollBar) {
            if (engine::Scrollbar* bar = option.scrollBar.get()) {
                bar->setValueWithoutNotify(option.defaultScrollerbarValue ? 1.0f : 0.0f);
                setOptionByScrollBar(bar);
            } else {
                // With no bar there is nothing for the handler to search by, so the default is
                // stored and sent here. Sliders, toggles and drop-downs without a widget are left
                // unchanged.
                option.currentScrollBarValue = option.defaultScrollerbarValue;
                fireBool(option, option.defaultScrollerbarValue);
            }
        }
        if (option.useSlider && option.slider) {
            option.slider->setValueWithoutNotify(option.defaultSliderValue);
            setOptionBySlider(option.slider.get());
        }
        if (option.useToggle && option.toggle) {
            option.toggle->setIsOnWithoutNotify(option.defaultToggleValue);
            setOptionByToggle(option.toggle.get());
        }
        if (option.useDropDown && option.dropDown) {
            // For the frame-rate list the locker's current index stands in for
            // defaultDropDownValue, so a reset does not alter the cap.
            const bool fpsList = locker && fps == option.dropDown.get();
            option.dropDown->setValueWithoutNotify(fpsList ? locker->GetCurrentIndex()
                                                           : option.defaultDropDownValue);
            setOptionByDropDown(option.dropDown.get());
        }
    }
    // The handlers have already asked for a save; this one covers scroll-bar options without a
    // widget, which were changed without one.
    saveOptionsOnValueChanged();
}

const engine::MessageTable* playerOptionsEditorSystem::messageTable() const {
    // Built on the first call and shared by all instances. The names are plain strings, so
    // renaming a method does not change the name it is looked up by.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setOptionByScrollBar", &playerOptionsEditorSystem::setOptionByScrollBar)
            .add("setOptionBySlider", &playerOptionsEditorSystem::setOptionBySlider)
            .add("setOptionByToggle", &playerOptionsEditorSystem::setOptionByToggle)
            .add("setOptionByDropDown", &playerOptionsEditorSystem::setOptionByDropDown)
            .add("setDefaultValues", &playerOptionsEditorSystem::setDefaultValues);
    return &table;
}
