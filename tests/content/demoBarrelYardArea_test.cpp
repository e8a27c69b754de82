// The depot's barrel yard played alone: the player walks to the stand, draws his pistol, puts
// three bullet holes in the wall, shoots the explosive barrel, whose blast pushes the crates and
// hurts the bandit beside it (the far one is untouched), holsters and walks back to the strip;
// the bandits and their bars go when the window closes; their names never cover each other.
#include <string>
#include <vector>

#include "content/levels/depot/depotBarrelYard.h"
#include "content/levels/depot/depotLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/health/healthBarManagementSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoBarrelYardArea : public testing_support::DemoLevelFixture {
  protected:
    DemoBarrelYardArea() : DemoLevelFixture(content::kDepotLevel) {}

    // The names of the bandits' bars shown now.
    static std::vector<engine::SceneObject*> shownBanditNames() {
        std::vector<engine::SceneObject*> names;
        engine::SceneObject* hud = engine::SceneObject::find("Barrel Yard HUD");
        if (!hud) return names;
        for (engine::RectTransform* rect :
             hud->getComponentsInChildren<engine::RectTransform>(false))
            if (rect->sceneObject().name() == "Name" && rect->sceneObject().activeInHierarchy())
                names.push_back(&rect->sceneObject());
        return names;
    }
    static bool overlap(engine::SceneObject& a, engine::SceneObject& b) {
        const auto p = a.getComponent<engine::RectTransform>()->worldCorners();
        const auto q = b.getComponent<engine::RectTransform>()->worldCorners();
        return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
    }
};

TEST_F(DemoBarrelYardArea, TheBarrelsBlastPushesTheCratesAndHurtsTheBanditBesideIt) {
    runUntil(content::kBarrelYardStart + 0.1f);
    // The two bandits' floating names, both shown from the stand, never cover each other.
    int bothShown = 0, covered = 0;
    while (lineOf("bandits and their bars are gone", "barrel yard") < 0 &&
           content::levelTime() < content::kBarrelYardEnd + 1) {
        step(1);
        const std::vector<engine::SceneObject*> names = shownBanditNames();
        if (names.size() < 2) continue;
        ++bothShown;
        if (overlap(*names[0], *names[1])) ++covered;
    }
    EXPECT_GT(bothShown, 0);
    EXPECT_EQ(covered, 0) << "frames with one bandit's name over the other's";

    const std::vector<std::string> expected = {
        "barrel yard: at the stand facing the barrel and the wall",
        "barrel yard: press G, draw the ",
        "barrel yard: left mouse button, shoot the wall",
        "barrel yard: bullet holes on the wall: 3",
        "barrel yard: left mouse button, shoot the barrel",
        "barrel yard: the barrel blows apart",
        "barrel yard: the blast pushed 3 of 3 crates",
        "barrel yard: the bandit by the barrel is hurt, health 65 of 100",
        "barrel yard: the bandit by the far wall is untouched, health 100",
        "barrel yard: holstered",
        "barrel yard: back on the strip",
        "barrel yard: the bandits and their bars are gone",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    EXPECT_LT(lineOf("out of time", "barrel yard"), 0);
    EXPECT_LT(lineOf("did not reach the strip", "barrel yard"), 0);
    step(2);
    healthBarManagementSystem* bars = healthBarManagementSystem::Instance();
    ASSERT_NE(bars, nullptr);
    EXPECT_TRUE(bars->healthSliderInfoList.empty()) << "no bar outlives its bandit";
    EXPECT_EQ(engine::SceneObject::find("Barrel Yard HUD"), nullptr);
}

// On the touch scheme the keys and mouse buttons reach no action: the player's finger takes the
// touch buttons (Draw, Aim, Fire), and the yard is played through in its window as on the keyboard.
class DemoBarrelYardByTouch : public testing_support::DemoLevelFixture {
  protected:
    DemoBarrelYardByTouch() : DemoLevelFixture(content::kDepotLevel) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        DemoLevelFixture::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    // The yard played in frames of `frameSeconds` each: a window's frames are as long as its
    // drawing takes, several physics steps each when the drawing is slow.
    void playTheYard(float frameSeconds) {
        while (content::levelTime() < content::kBarrelYardEnd + 1) step(1, frameSeconds);
        const std::vector<std::string> expected = {
            "barrel yard: tap Draw, draw the ",
            "barrel yard: tap Aim, aim the ",
            "barrel yard: tap Fire, shoot the wall",
            "barrel yard: bullet holes on the wall: 3",
            "barrel yard: the barrel blows apart",
            "barrel yard: tap Draw, holster the ",
            "barrel yard: holstered",
            "barrel yard: back on the strip",
        };
        int previous = -1;
        for (const std::string& line : expected) {
            SCOPED_TRACE(line);
            const int at = lineOf(line);
            ASSERT_GE(at, 0);
            EXPECT_GT(at, previous);
            previous = at;
        }
        EXPECT_LT(lineOf("barrel yard: press "), 0) << "a key pressed on the touch scheme";
        EXPECT_LT(lineOf("mouse button", "barrel yard"), 0);
        EXPECT_LT(lineOf("out of time", "barrel yard"), 0);
    }
};

TEST_F(DemoBarrelYardByTouch, TheFingerOnTheTouchButtonsDrawsShootsAndHolsters) {
    playTheYard(frame);
}

// Three physics steps a frame, as a window drawing 20 frames a second: the look input the pilot
// gives is held through the frame's steps, and his aim still settles on each point in time.
TEST_F(DemoBarrelYardByTouch, AtTwentyFramesASecondTheAimStillMarksTheWallAndBlowsTheBarrel) {
    playTheYard(1.0f / 20);
}

// Six physics steps a frame, as a slow machine's window: each tap and wait of the pilot lasts
// a whole frame at least, and the yard still ends within its window.
TEST_F(DemoBarrelYardByTouch, AtTenFramesASecondTheYardStillEndsOnTheStrip) {
    playTheYard(1.0f / 10);
}

}  // namespace
