/*
 * Runs named sliders up or down over time. Activation resets the slider, shows it and starts
 * runSlider, which changes the value on each physics step; deactivation hides it and stops the
 * task. Reaching the end of the range does neither, so a full or drained slider keeps its task
 * until it is deactivated.
 */
#include "src/ui/hud/sliderInfoSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"

// The first entry of that name, when the system and the entry may be used.
sliderInfoSystem::sliderInfo* sliderInfoSystem::usableSlider(const std::string& sliderName) {
    if (!sliderInfoSystemEnabled) return nullptr;
    // The first entry of that name decides; if it is disabled, a later namesake is not tried.
    for (sliderInfo& info : sliderInfoList)
        if (info.Name == sliderName) return info.sliderInfoEnable ? &info : nullptr;
    return nullptr;
}

void sliderInfoSystem::activateSliderByName(const std::string& sliderName) {
    sliderInfo* info = usableSlider(sliderName);
    if (!info) return;
    info->sliderActive = true;
    if (SceneObject* shown = info->sliderGameObject.get(); shown && !shown->activeSelf())
        shown->setActive(true);
    if (engine::Slider* slider = info->mainSlider.get()) {
        // The maximum goes first because the slider limits its value to its range: a start value
        // of 100 would be cut to 1 under an old maximum of 1.
        slider->setMaxValue(info->sliderMaxValue);
        slider->setValue(info->decreaseSliderValue ? info->sliderMaxValue : 0);
    }
    // A second task on the same slider would double its rate.
    stopTask(info->sliderCoroutine);
    info->sliderCoroutine = startTask(runSlider(static_cast<size_t>(info - sliderInfoList.data())));
}

void sliderInfoSystem::deactivateSliderByName(const std::string& sliderName) {
    sliderInfo* info = usableSlider(sliderName);
    if (!info) return;
    if (SceneObject* shown = info->sliderGameObject.get(); shown && shown->activeSelf())
        shown->setActive(false);
    stopTask(info->sliderCoroutine);
    info->sliderCoroutine = {};
    info->sliderActive = false;
}

// Once per physics step until stopped; the slider holds the value within its range.
engine::Task sliderInfoSystem::runSlider(size_t index) {
    for (;;) {
        co_await engine::waitForFixedUpdate();
        if (index >= sliderInfoList.size()) co_return;
        sliderInfo& info = sliderInfoList[index];
        engine::Slider* slider = info.mainSlider.get();
        // A missing slider skips this step but keeps the task alive for the next one.
        if (!slider) continue;
        const float dt = info.useUnscaledTime ? engine::Time::fixedUnscaledDeltaTime()
                                              : engine::Time::fixedDeltaTime();
        // The rate is in slider units per second: 10 with a 0.02 s step gives 0.2 per step, so a
        // maximum of 100 takes about 10 seconds.
        const float change = info.useSliderValueRate * dt;
        slider->setValue(slider->value() + (info.decreaseSliderValue ? -change : change));
    }
}

const engine::MessageTable* sliderInfoSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateSliderByName", &sliderInfoSystem::activateSliderByName)
            .add("deactivateSliderByName", &sliderInfoSystem::deactivateSliderByName);
    return &table;
}
