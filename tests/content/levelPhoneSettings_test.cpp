// What the player set on the home menu's options screen in one run comes back at the start of
// the next, in every level: shadows switched off stay off (whatever the quality level brought
// with it), the frame cap and the HUD size he chose apply, and the master volume is his. The
// home menu's screen applies each change at once.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "engine/audio/audioListener.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/rectTransform.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "tests/content/optionsScreens.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;

class PhoneSettingsAtLevelStart : public testing_support::SceneFixture,
                                  public ::testing::WithParamInterface<const char*> {
  protected:
    testing_support::TestSaveFolder folder{"phone_settings_test"};
    testing_support::OptionsHands hands{engine};
    static inline std::vector<std::string> lines;

    // A run's home menu: Options, the shadows switch tapped off, the 120 cap picked, the HUD
    // made larger and the volume halved, each change applied as it is made.
    void chooseOnTheHomeMenu() {
        MobileGlobalVolume::ResetSettingsCache();
        lines.clear();
        content::setLevelTravelEnabled(false);
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("MainMenu");
        step(1);
        // The player's hand, not the menus' pilot, which would start the game.
        if (auto* pilot = engine::findObjectOfType<content::MenuPilot>()) pilot->setEnabled(false);
        step(60);
        hands.click("Options Button");
        ASSERT_TRUE(hands.shown("Options"));
        hands.click("Shadows Switch");
        EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
        hands.pick("Frame Cap Drop Down", 3);
        EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
        // 1.2 on the slider from 0.6 to 1.25.
        hands.clickAlong("HUD Size Slider", 0.6f / 0.65f);
        hands.clickAlong("Master Volume Slider", 0.5f);
        EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.02f);
        hands.click("Back Button");
        EXPECT_TRUE(hands.shown("Main Menu"));
        step(60);
    }

    // The run ends: what it set on the engine goes with it.
    void endTheRun() {
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance())
            engine::Object::destroy(&locker->sceneObject());
        step(1);
        MobileGlobalVolume::ResetSettingsCache();
        engine::QualitySettings::setShadows(engine::ShadowQuality::All);
        engine::FrameRate::setTargetFrameRate(-1);
        engine::AudioListener::setVolume(1);
    }
};

TEST_P(PhoneSettingsAtLevelStart, TheLevelAppliesWhatThePlayerSaved) {
    chooseOnTheHomeMenu();
    ASSERT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    endTheRun();
    ASSERT_EQ(MobileFpsLocker::Instance(), nullptr);

    engine::SceneManager::loadScene(GetParam());
    step(60);

    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
    EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.01f);
    // The touch controls' buttons at the HUD size he chose.
    int scaled = 0, buttons = 0;
    for (const auto& button : content::levelActionTable().touchButtonList) {
        if (!button) continue;
        ++buttons;
        if (std::abs(button->transform().localScale().x - 1.2f) < 0.02f) ++scaled;
    }
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(scaled, buttons);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PhoneSettingsAtLevelStart,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kOutskirtsLevel, content::kHarbourLevel,
                                           content::kDepotLevel));

}  // namespace
