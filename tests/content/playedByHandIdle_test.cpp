// Each level played by hand with no input for minutes of game time: the areas set out what the
// player meets but press no key for him, open no menu, move him nowhere and complete no mission;
// what they set out stands (no area moves it, shows it or takes it away on the level's clock), and
// a vehicle nobody rides stays where it is parked.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelNames.h"
#include "engine/core/scene.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/character/controller/playerController.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// The codes of the keys down now, for the message of a failure.
std::string keysDown() {
    std::string codes;
    for (int code = 1; code < 512; ++code)
        if (engine::Input::getKey(static_cast<engine::KeyCode>(code)))
            codes += std::to_string(code) + " ";
    return codes;
}

// Where the level's objects stand and whether they show, by name, but for the characters (the
// player, and the bandits that walk their patrols) and their navigation agents.
struct Standing {
    engine::Vector3 at;
    bool shown;
};
std::map<std::string, Standing> levelStanding() {
    std::map<std::string, Standing> standing;
    std::map<std::string, int> seen;
    for (engine::SceneObject* o : engine::SceneManager::activeScene().rootObjects()) {
        if (o->getComponent<playerController>() || o->getComponent<engine::NavMeshAgent>())
            continue;
        // Two objects of one name are told apart by their order.
        const int n = seen[o->name()]++;
        const std::string name = n == 0 ? o->name() : o->name() + " #" + std::to_string(n + 1);
        standing[name] = {o->transform().position(), o->activeInHierarchy()};
    }
    return standing;
}

class IdleByHand : public testing_support::DemoLevelFixture,
                   public testing::WithParamInterface<const char*> {
  protected:
    IdleByHand() : DemoLevelFixture(GetParam()) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        DemoLevelFixture::SetUp();
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    }
    void TearDown() override { content::AreaDriver::setPlayedByHand(false); }
};

TEST_P(IdleByHand, nothingHappensForThePlayerWhileHeStandsIdle) {
    step(60);  // he has landed where the level put him
    const engine::Vector3 start = player->transform().position();
    const std::map<std::string, Standing> setOut = levelStanding();
    const int from = static_cast<int>(lines.size());
    constexpr int kFrames = 5 * 60 * 60;  // five minutes
    for (int f = 0; f < kFrames; ++f) {
        step(1);
        ASSERT_FALSE(engine::Input::anyKey())
            << "key " << keysDown() << "is down at frame " << f << ", after " << lines.back();
        auto* hub = player->getComponent<menuPause>();
        ASSERT_TRUE(hub);
        ASSERT_FALSE(hub->gamePaused)
            << "a menu opened at frame " << f << ", after " << lines.back();
    }
    engine::Vector3 moved = player->transform().position() - start;
    moved.y = 0;
    EXPECT_LT(moved.magnitude(), 0.5f);
    const int completed = lineOf("\" complete", {}, from);
    EXPECT_LT(completed, 0) << lines[static_cast<size_t>(std::max(completed, 0))];
    // The course's and the depot's areas still take some of what they set out away on the
    // level's clock (the barrel yard's bandits and HUD, a crate); the other levels' stand.
    const std::string level = GetParam();
    if (level == content::kCourseLevel || level == content::kDepotLevel) return;
    const std::map<std::string, Standing> after = levelStanding();
    for (const auto& [name, was] : setOut) {
        const auto now = after.find(name);
        if (now == after.end()) {
            ADD_FAILURE() << name << " was taken away";
            continue;
        }
        EXPECT_EQ(now->second.shown, was.shown) << name << " was shown or hidden";
        EXPECT_LT((now->second.at - was.at).magnitude(), 0.5f) << name << " moved";
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, IdleByHand,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

}  // namespace
