// Options set on the pause menu's options editor in one level hold in the next one, reached
// through the level door, and after a slot saved and loaded there: the volume heard and the
// shadows drawn are the player's, and the editor's widgets show them.
#include <gtest/gtest.h>

#include "content/scenes/levelNames.h"
#include "engine/audio/audioListener.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "src/character/playerComponentsManager.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "tests/content/optionsScreens.h"
#include "tests/content/playedByHand.h"

namespace {

class OptionsThroughTheDoor : public testing_support::PlayedByHand {
  protected:
    OptionsThroughTheDoor() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}
    testing_support::OptionsHands hands{engine};

    void SetUp() override {
        MobileGlobalVolume::ResetSettingsCache();
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::QualitySettings::setShadows(engine::ShadowQuality::All);
        engine::AudioListener::setVolume(1);
        MobileGlobalVolume::ResetSettingsCache();
    }

    // The options as the player sees them: the volume heard, the shadows drawn, the widgets.
    void expectHisOptions() {
        EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.02f);
        EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
        auto* editor = part<playerComponentsManager>()->getPlayerOptionsEditorSystem();
        ASSERT_NE(editor, nullptr);
        for (const auto& option : editor->optionInfoList) {
            if (option.Name == "Shadows") {
                EXPECT_EQ(option.scrollBar->value(), 0.0f);
            }
            if (option.Name == "Master Volume") {
                EXPECT_NEAR(option.slider->value(), 0.5f, 0.01f);
            }
        }
    }
};

TEST_F(OptionsThroughTheDoor, TheVolumeAndTheShadowsHoldThroughTheDoorAndALoad) {
    hands.press(engine::KeyCode::Escape);
    hands.click("Pause Options Button");
    hands.clickAlong("Master Volume Slider", 0.5f);
    hands.click("Shadows Switch");
    hands.click("Options Back Button");
    hands.click("Resume Button");
    {
        SCOPED_TRACE("in the course");
        expectHisOptions();
    }
    walkThroughTheDoorTo(content::kCompoundLevel, 2);
    {
        SCOPED_TRACE("through the door");
        expectHisOptions();
    }
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    {
        SCOPED_TRACE("after the load");
        expectHisOptions();
    }
}

}  // namespace
