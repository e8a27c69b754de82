// The options screen: two-state scroll bars snapping at one half, opposite values, start-up
// application restricted to options that always apply, the slider's text, and graphics
// quality names applied once.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ui/options/graphicQualitySettingsSystem.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using option = playerOptionsEditorInfo::optionInfo;

// Builds an options editor from a list of options and records what their events pass on, as text
// such as "Shadows=on", in the order they fire. One list thus shows which options were applied,
// with what value and in what order.
class OptionsEditor : public testing_support::SceneFixture {
  protected:
    playerOptionsEditorSystem* editor = nullptr;
    std::vector<std::string> fired;

    void build(std::vector<option> options, bool onlyWhenLoading = false) {
        SceneObject& screen = object("Options");
        // The screen stays inactive until the options and listeners are in place, so the start-up
        // application cannot run before the recorder is listening.
        screen.setActive(false);
        editor = &screen.addComponent<playerOptionsEditorSystem>();
        editor->initializeOptionsOnlyWhenLoadingGame = onlyWhenLoading;
        editor->optionInfoList = std::move(options);
        // The listeners go on the editor's own stored options, since these are the ones whose
        // events fire.
        for (option& o : editor->optionInfoList) {
            // The name is copied into the lambdas, so they do not depend on the option's address
            // after this loop.
            const std::string name = o.Name;
            o.optionEvent.addListener(
                [this, name](bool v) { fired.push_back(name + "=" + (v ? "on" : "off")); });
            o.floatOptionEvent.addListener(
                [this, name](float v) { fired.push_back(name + "=" + std::to_string(v)); });
        }
        screen.setActive(true);
        step(2);  // the values are applied 0.01 s after the first frame
    }
    engine::Scrollbar& bar(const char* name) { return objectWith<engine::Scrollbar>(name); }
};

TEST_F(OptionsEditor, scrollBarsSnapAtOneHalfAndMayPassTheOpposite) {
    option shadows;
    shadows.Name = "Shadows";
    shadows.scrollBar = &bar("Shadows Bar");
    option invert;
    invert.Name = "Invert Look";
    invert.scrollBar = &bar("Invert Bar");
    invert.useOppositeBoolValue = true;
    build({shadows, invert});
    // Drops what start-up fired, leaving the three scroll bar calls below to be compared.
    fired.clear();
    engine::Scrollbar& s = *editor->optionInfoList[0].scrollBar;
    // Set without notifying, so that the explicit call below is what applies the option.
    s.setValueWithoutNotify(0.49f);
    editor->setOptionByScrollBar(&s);
    EXPECT_EQ(s.value(), 0);
    // One half itself belongs to the upper state: 0.49 snaps to 0 and 0.5 snaps to 1.
    s.setValueWithoutNotify(0.5f);
    editor->setOptionByScrollBar(&s);
    EXPECT_EQ(s.value(), 1);
    engine::Scrollbar& i = *editor->optionInfoList[1].scrollBar;
    i.setValueWithoutNotify(1);
    editor->setOptionByScrollBar(&i);
    EXPECT_EQ(fired, (std::vector<std::string>{"Shadows=off", "Shadows=on", "Invert Look=off"}));
    // The opposite is taken just for the event: the bar at 1 fires "off", while the stored value
    // stays true, in step with what the bar shows.
    EXPECT_TRUE(editor->optionInfoList[1].currentScrollBarValue);
}

TEST_F(OptionsEditor, startUpAppliesOnlyOptionsThatAlwaysApplyUnlessLoading) {
    option volume;
    volume.Name = "Volume";
    volume.useScrollBar = false;
    volume.useSlider = true;
    volume.slider = &objectWith<engine::Slider>("Volume Slider");
    volume.currentSliderValue = 0.5f;
    volume.showSliderText = true;
    volume.sliderText = &objectWith<engine::Text>("Volume Text");
    option subtitles;
    subtitles.Name = "Subtitles";
    subtitles.scrollBar = &bar("Subtitles Bar");
    subtitles.currentScrollBarValue = false;
    // This flag lets the option fire at start-up although the editor is limited to loading a game.
    // The volume option leaves it unset and stays silent.
    subtitles.initializeAlwaysValueOnStart = true;
    build({volume, subtitles}, true);
    EXPECT_EQ(fired, (std::vector<std::string>{"Subtitles=off"}));
    // The limit holds back events, not the display: the slider and its text still take the stored
    // 0.5.
    EXPECT_FLOAT_EQ(editor->optionInfoList[0].slider->value(), 0.5f);  // shown all the same
    EXPECT_EQ(editor->optionInfoList[0].sliderText->text, "0.5");
    EXPECT_EQ(editor->optionInfoList[1].scrollBar->value(), 0);
}

TEST_F(OptionsEditor, sliderTextsShowAtMostOneDecimal) {
    // Values round to one decimal and a zero decimal is dropped: 0.26 gives 0.3, while 2.04 rounds
    // to 2.0 and shows as "2".
    for (const auto& [value, text] : std::vector<std::pair<float, std::string>>{
             {1, "1"}, {0.5f, "0.5"}, {0.26f, "0.3"}, {2.04f, "2"}, {0, "0"}})
        EXPECT_EQ(playerOptionsEditorSystem::sliderValueText(value), text) << value;
}

TEST_F(OptionsEditor, aQualityNameChosenAgainDoesNothing) {
    auto& quality = objectWith<graphicQualitySettingsSystem>("Quality");
    const int levels = engine::QualitySettings::levelCount();
    // With a single level, "Low" and "High" would both map to level 0 and no change could be seen.
    ASSERT_GE(levels, 2);
    for (int i = 0; i < 2; ++i) {
        graphicQualitySettingsSystem::qualitySettingInfo q;
        q.Name = i == 0 ? "Low" : "High";
        q.qualityValue = i == 0 ? 0 : levels - 1;
        q.useEventsOnStateChange = true;
        quality.qualitySettingInfoList.push_back(q);
    }
    int changes = 0;
    // Attached to the stored entry once the list is complete, because the list holds copies and
    // may move them as it grows.
    quality.qualitySettingInfoList[1].eventOnStateChange.addListener([&] { ++changes; });
    // Starts from the lowest level, so that reaching levels - 1 below must come from the chosen
    // name.
    engine::QualitySettings::setQualityLevel(0);
    quality.setGraphicQualityValue("High");
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), levels - 1);
    quality.setGraphicQualityValue("High");
    // Counted after both calls: the first fires the event, and the second finds "High" already
    // current and fires nothing.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(quality.currentSettingIndex, 1);
    quality.setAntiAliasingState(std::string("4"));
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
    quality.setAntiAliasingState(std::string("four"));  // not a number: ignored
    EXPECT_EQ(engine::QualitySettings::antiAliasing(), 4);
}

}  // namespace
