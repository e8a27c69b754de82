// The ad consent's privacy button on the Options screens, over the ad service's stand-in: on
// the home menu's Options and on the pause menu's it shows exactly when the consent service says
// the player must be offered privacy options, and its click opens the consent form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/input/keyCode.h"
#include "tests/content/adStandIn.h"
#include "tests/content/optionsScreens.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using testing_support::AdStandIn;
using testing_support::OptionsHands;

long formsOpened() {
    engine::ConsentManager* consent = AdStandIn::service().consentManager();
    if (!consent) return -1;
    const auto calls = consent->calls();
    return std::count(calls.begin(), calls.end(), "showPrivacyOptionsForm()");
}

class PrivacyButton : public testing_support::SceneFixture,
                      public ::testing::WithParamInterface<bool> {
  protected:
    testing_support::TestSaveFolder folder{"privacy_button"};
    OptionsHands hands{engine};
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
        content::setLevelTravelEnabled(false);
        content::registerDemoScenes(lines);
    }
    void TearDown() override {
        content::setLevelAreasOnly({});
        content::setLevelTravelEnabled(true);
    }
    void play(int frames) {
        for (int i = 0; i < frames; ++i) {
            step(1);
            AdStandIn::deliverAds();
        }
    }
    // The privacy button as the Options screen shows it, then its click when it is shown.
    void checkThePrivacyButton(bool required) {
        EXPECT_EQ(OptionsHands::shown("Privacy Button"), required);
        if (!required) {
            EXPECT_EQ(formsOpened(), 0);
            return;
        }
        hands.click("Privacy Button");
        AdStandIn::deliverAds();
        play(2);
        EXPECT_EQ(formsOpened(), 1);
    }
};

TEST_P(PrivacyButton, OnTheHomeMenusOptions) {
    AdStandIn ads(GetParam());
    engine::SceneManager::loadScene("MainMenu");
    play(1);
    if (auto* pilot = engine::findObjectOfType<content::MenuPilot>()) pilot->setEnabled(false);
    play(30);
    hands.click("Options Button");
    ASSERT_TRUE(OptionsHands::shown("Options"));
    checkThePrivacyButton(GetParam());
}

TEST_P(PrivacyButton, OnThePauseMenusOptions) {
    AdStandIn ads(GetParam());
    content::setLevelAreasOnly({"no area"});
    engine::SceneManager::loadScene(content::kCourseLevel);
    play(90);
    hands.press(engine::KeyCode::Escape);
    AdStandIn::deliverAds();
    ASSERT_TRUE(OptionsHands::shown("Pause Menu"));
    hands.click("Pause Options Button");
    ASSERT_TRUE(OptionsHands::shown("Options Menu"));
    checkThePrivacyButton(GetParam());
}

INSTANTIATE_TEST_SUITE_P(ConsentSays, PrivacyButton, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Required" : "NotRequired"; });

}  // namespace
