// The ads a player meets around the levels, over the ad service's stand-in: the home menu's
// banner while the menu is up, and the interstitial a level door shows before the travel,
// within the ad manager's spacing between interstitials only once.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/demoPowers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/platform/adMediationScript.h"
#include "tests/content/adStandIn.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using testing_support::AdStandIn;

long countOf(const std::vector<std::string>& calls, const std::string& call) {
    return std::count(calls.begin(), calls.end(), call);
}

class AdsBetweenLevels : public testing_support::SceneFixture {
  protected:
    testing_support::TestSaveFolder folder{"ads_between_levels"};
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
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
    static int lineOf(const std::string& text, int from = 0) {
        for (std::size_t i = static_cast<std::size_t>(from); i < lines.size(); ++i)
            if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
    static std::string journal() {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
};

TEST_F(AdsBetweenLevels, TheHomeMenuShowsABannerUntilStartTakesThePlayerAway) {
    AdStandIn ads;
    content::setLevelTravelEnabled(false);
    engine::SceneManager::loadScene("MainMenu");
    play(1);
    if (auto* pilot = engine::findObjectOfType<content::MenuPilot>()) pilot->setEnabled(false);
    play(30);
    EXPECT_TRUE(AdStandIn::service().isBannerShowing());
    const engine::SceneObject* strip = engine::SceneObject::find("Ad Banner");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->activeInHierarchy());
    EXPECT_EQ(countOf(AdStandIn::service().calls(), "show(BannerBottom, default)"), 1);

    // Start, clicked: the menu goes, and its banner with it.
    engine::SceneObject* start = engine::SceneObject::find("Start Button");
    ASSERT_NE(start, nullptr);
    ASSERT_TRUE(content::pressMouseOn(*start));
    play(1);
    content::releaseMouse();
    while (engine::SceneManager::activeScene().name() == "MainMenu" && lines.size() < 5000) play(1);
    play(2);
    EXPECT_FALSE(AdStandIn::service().isBannerShowing());
    EXPECT_EQ(countOf(AdStandIn::service().calls(), "hide(Banner)"), 1);
    EXPECT_GE(lineOf("ads: the home menu showed a banner at the bottom, taken down as the menu "
                     "goes"),
              0)
        << journal();
}

// The outskirts played with only its powers window, the harbour after it with none: its door
// opens as the level starts, a second after the first interstitial closed.
TEST_F(AdsBetweenLevels, ALevelDoorShowsAnInterstitialAndTheNextDoorWithinTheSpacingDoesNot) {
    AdStandIn ads;
    content::setLevelTravelEnabled(true);
    content::setLevelAreasOnly({"powers"});
    engine::SceneManager::loadScene(content::kOutskirtsLevel);
    const auto shows = [] {
        return countOf(AdStandIn::service().calls(), "show(Interstitial, default)");
    };
    while (lineOf("harbour level built") < 0 && content::levelTime() < content::kPowersEnd + 5)
        play(1);
    const int asked = lineOf("ads: an interstitial before the door to the harbour level");
    const int closed = lineOf("ads: the interstitial closed");
    const int door = lineOf("travel: through the door to the harbour level");
    const int built = lineOf("harbour level built");
    ASSERT_GE(asked, 0) << journal();
    EXPECT_LT(asked, closed);
    EXPECT_LT(closed, door);
    EXPECT_LT(door, built);
    EXPECT_EQ(shows(), 1);
    // The stand-in's ad came and went before the travel.
    EXPECT_FALSE(ads.manager->isAdShowing());

    // The harbour's door, within the manager's 60 s: no interstitial, the wait named.
    play(10);
    EXPECT_GE(lineOf("ads: no interstitial at the door to the depot level, the next one in 59 сек",
                     built),
              0)
        << journal();
    EXPECT_GE(lineOf("travel: through the door to the depot level", built), 0);
    EXPECT_EQ(shows(), 1);
}

// A service that takes the interstitial's show and never reports on it (nor sends the game to
// the background, whose return the ad manager checks): the manager still counts the ad as on the
// screen, and the door goes on after its longest wait, with a journal line.
TEST_F(AdsBetweenLevels, ALevelDoorGoesOnWhenTheInterstitialNeverReports) {
    AdStandIn ads;
    engine::AdMediationScript::ShowOutcome silent;
    silent.result = engine::AdMediationScript::ShowOutcome::Result::NoReports;
    AdStandIn::service().setDefaultShow(engine::AdType::Interstitial, silent);
    content::setLevelTravelEnabled(true);
    content::setLevelAreasOnly({"powers"});
    engine::SceneManager::loadScene(content::kOutskirtsLevel);
    while (lineOf("harbour level built") < 0 && content::levelTime() < content::kPowersEnd + 40)
        play(1);
    const int asked = lineOf("ads: an interstitial before the door to the harbour level");
    const int gaveUp = lineOf("ads: the interstitial has not closed in 30 s: the door goes on");
    const int door = lineOf("travel: through the door to the harbour level");
    ASSERT_GE(asked, 0) << journal();
    EXPECT_LT(asked, gaveUp) << journal();
    EXPECT_LT(gaveUp, door) << journal();
    EXPECT_GE(lineOf("harbour level built", door), 0) << journal();
    EXPECT_EQ(lineOf("ads: the interstitial closed"), -1) << journal();
    EXPECT_TRUE(ads.manager->isAdShowing());
}

}  // namespace
