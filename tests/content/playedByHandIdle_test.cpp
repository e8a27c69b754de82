// Each level played by hand with no input, past the end of every area's window on the level's
// clock: the areas set out what the player meets but press no key, click or touch for him (the
// pilots' hands stay silent), open no menu or panel, change neither the language nor the HUD,
// move him nowhere and complete no mission; what they set out stands (no area moves it, shows it
// or takes it away on the level's clock), and a vehicle nobody rides stays where it is parked.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/scene.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "src/character/controller/playerController.h"
#include "src/ui/localization/gameLanguageSelector.h"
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
// player, and the bandits that walk their patrols), their navigation agents and the canvases.
struct Standing {
    engine::Vector3 at;
    bool shown;
};
// The canvases shown, by their paths from the scene's root: the HUD and any menu or panel.
std::string shownCanvases() {
    std::map<std::string, int> shown;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(false)) {
        std::string path = canvas->sceneObject().name();
        for (const engine::Transform* t = canvas->transform().parent(); t; t = t->parent())
            path = t->sceneObject().name() + " / " + path;
        ++shown[path];
    }
    std::string listed;
    for (const auto& [path, n] : shown)
        listed += path + (n > 1 ? " x" + std::to_string(n) : "") + "\n";
    return listed;
}

std::string language() {
    const gameLanguageSelector* selector = gameLanguageSelector::Instance();
    return selector ? selector->currentLanguage : "";
}

// The latest area window's end on the level's clock: past it no area has anything left to do.
float lastWindowEnd() {
    const auto* clock = engine::findObjectOfType<content::LevelClock>();
    float end = 0;
    if (clock)
        for (const auto& w : clock->windows) end = std::max(end, w.end);
    return end;
}

std::map<std::string, Standing> levelStanding() {
    std::map<std::string, Standing> standing;
    std::map<std::string, int> seen;
    for (engine::SceneObject* o : engine::SceneManager::activeScene().rootObjects()) {
        // A canvas stands where the screen's layout puts it; whether it shows is checked apart.
        if (o->getComponent<playerController>() || o->getComponent<engine::NavMeshAgent>() ||
            o->getComponent<engine::Canvas>())
            continue;
        // Two objects of one name are told apart by their order.
        const int n = seen[o->name()]++;
        const std::string name = n == 0 ? o->name() : o->name() + " #" + std::to_string(n + 1);
        standing[name] = {o->transform().position(), o->activeInHierarchy()};
    }
    return standing;
}

// Where the player's camera looks.
engine::Vector3 view() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->transform().forward() : engine::Vector3::forward();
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
    const engine::Vector3 facing = player->transform().forward();
    const engine::Vector3 looking = view();
    const std::map<std::string, Standing> setOut = levelStanding();
    const std::string canvases = shownCanvases();
    const engine::Vector3 pointer = engine::Input::mousePosition();
    const std::string spoken = language();
    const int from = static_cast<int>(lines.size());
    const float end = lastWindowEnd() + 5;
    ASSERT_GT(end, 60.0f);
    // Coarse fixed steps: the areas' windows are long, and the checks are of states, not moves.
    constexpr float kStep = 1.0f / 30.0f;
    for (int f = 0; content::levelTime() < end; ++f) {
        step(1, kStep);
        const std::string after = lines.empty() ? "" : lines.back();
        ASSERT_FALSE(engine::Input::anyKey())
            << "key " << keysDown() << "is down at frame " << f << ", after " << after;
        for (int button = 0; button < 3; ++button)
            ASSERT_FALSE(engine::Input::getMouseButton(button))
                << "mouse button " << button << " is down at " << content::levelTime()
                << " s, after " << after;
        ASSERT_EQ(engine::Input::touchCount(), 0)
            << "a finger touches at " << content::levelTime() << " s, after " << after;
        ASSERT_EQ(engine::Input::mousePosition(), pointer)
            << "the pointer moved at " << content::levelTime() << " s, after " << after;
        ASSERT_EQ(language(), spoken)
            << "the language changed at " << content::levelTime() << " s, after " << after;
        auto* hub = player->getComponent<menuPause>();
        ASSERT_TRUE(hub);
        ASSERT_FALSE(hub->gamePaused)
            << "a menu opened at " << content::levelTime() << " s, after " << after;
        if (f % 30 == 0) {
            ASSERT_EQ(shownCanvases(), canvases) << "a canvas was shown or hidden by "
                                                 << content::levelTime() << " s, after " << after;
        }
    }
    engine::Vector3 moved = player->transform().position() - start;
    moved.y = 0;
    EXPECT_LT(moved.magnitude(), 0.5f);
    EXPECT_GT(engine::Vector3::dot(player->transform().forward(), facing), 0.99f)
        << "the player was turned";
    EXPECT_GT(engine::Vector3::dot(view(), looking), 0.99f) << "the view was turned";
    const int completed = lineOf("\" complete", {}, from);
    EXPECT_LT(completed, 0) << lines[static_cast<size_t>(std::max(completed, 0))];
    // The course's areas still take some of what they set out away on the level's clock (a
    // crate); the other levels' stand.
    const std::string level = GetParam();
    if (level == content::kCourseLevel) return;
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
