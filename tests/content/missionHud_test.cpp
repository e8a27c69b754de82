// The mission texts on the player's HUD as the course plays them: the level's mission "Clear The
// Yard", given at the start, names its first objective with its count of steps done, and the
// walk to the lookout moves it on to the next; a timed mission started by walking into its
// place shows the time left counting down, and its running out fails it and clears the time.
// Every other mission the player takes names its objective on the HUD too: the board's, accepted
// with a click, and Mira's errand, accepted in her dialog.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/levels/course/demoProgression.h"
#include "content/levels/course/demoVillager.h"
#include "content/missions/levelMission.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Runs the level with just the "progression" area and steers the player through its pilot. The
// tests compare HUD elements as strings, so a hidden or missing element fails with a readable
// value instead of a null dereference.
class MissionTextsOnTheHud : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        // The area choice is made before the base SetUp, after which `player` is available. It is
        // held outside the fixture object, so TearDown empties it again to keep it from carrying
        // over to the next test.
        content::setLevelAreasOnly({"progression"});
        DemoLevelFixture::SetUp();
        pilot = player->getComponent<content::DemoPilot>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use `pilot`
        // without checking it.
        ASSERT_NE(pilot, nullptr);
        step(10);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    content::DemoPilot* pilot = nullptr;

    // The element `element` of the HUD group `group` as the player reads it.
    std::string shown(const char* group, const char* element) {
        // Each lookup passes a null on to the next, and the results stay distinct: no element, an
        // element inactive in the hierarchy, an element's text, or "(shown)" for an active element
        // that has no Text, such as a panel.
        auto* registry = player->getComponent<playerComponentsManager>();
        showGameInfoHud* directory = registry ? registry->getGameInfoHudManager() : nullptr;
        SceneObject* o = directory ? directory->getHudElement(group, element) : nullptr;
        if (!o) return "(no such element)";
        if (!o->activeInHierarchy()) return "(hidden)";
        const auto* text = o->getComponent<engine::Text>();
        return text ? text->text : "(shown)";
    }
    std::string objectiveName() { return shown("Objective Info", "Objective Name Text"); }
    std::string objectiveDescription() {
        return shown("Objective Info", "Objective Description Text");
    }
    std::string timeLeft() { return shown("Timer", "Timer Text"); }
    // Gives null when any link of the lookup is missing, so callers must check it before use.
    engine::RectTransform* rectOf(const char* group, const char* element) {
        auto* registry = player->getComponent<playerComponentsManager>();
        showGameInfoHud* directory = registry ? registry->getGameInfoHudManager() : nullptr;
        SceneObject* o = directory ? directory->getHudElement(group, element) : nullptr;
        return o ? o->getComponent<engine::RectTransform>() : nullptr;
    }
    void walkTo(Vector3 point, const char* what) {
        pilot->addSteps({content::DemoPilot::walkToStep(content::levelTime(), what, point)});
        // Looks for the arrival line only from `arrivedBefore` on, so an earlier walk's line
        // cannot end this one. It gives up after 600 steps, ten seconds at 60 steps a second.
        for (int i = 0; i < 600 && lineOf("arrived", "pilot", arrivedBefore) < 0; ++i) step(1);
        // Moves the search start one past the line found: a line at index 7 makes it 8. A failed
        // search is negative, which leaves this at zero or below and trips the assertion.
        arrivedBefore = lineOf("arrived", "pilot", arrivedBefore) + 1;
        ASSERT_GT(arrivedBefore, 0) << "the pilot did not get to " << what;
    }
    int arrivedBefore = 0;
};

TEST_F(MissionTextsOnTheHud, TheLevelsMissionNamesItsObjectiveAndCountsTheStepsDone) {
    EXPECT_EQ(objectiveName(), content::kReachLookout);
    EXPECT_EQ(objectiveDescription(), "Walk to the lookout by the damage area (0/3)");
    EXPECT_EQ(shown("Objective Info", "Objective Info Panel"), "(shown)");
    // Expecting "(hidden)" also proves that the timer element exists, since a missing one would
    // read "(no such element)".
    EXPECT_EQ(timeLeft(), "(hidden)") << "a mission without a time limit shows a time";

    walkTo(Vector3(9.5f, 0, -2.5f), "walk to the lookout");
    // A few steps pass between the arrival and the reading, leaving the mission and the HUD time
    // to take up the next objective.
    step(5);
    EXPECT_EQ(objectiveName(), content::kDefeatEnemies);
    EXPECT_EQ(objectiveDescription(), "Defeat the target dummy (1/3)");
}

TEST_F(MissionTextsOnTheHud, ATimedMissionShowsItsTimeAndFailsWhenItRunsOut) {
    // A race against the clock, started by walking into its place on the strip.
    SceneObject& race = SceneObject::create("Beat The Clock");
    auto& mission = race.addComponent<objectiveEventSystem>();
    // A name long enough to fill its strip's row.
    const std::string name = "Beat The Clock Along The Whole Strip Before The Bell Rings Twice";
    mission.generalObjectiveName = name;
    mission.generalObjectiveDescription = "Reach the far post in time";
    mission.showObjectiveName = true;
    mission.useTimeLimit = true;
    // Minutes and seconds add up: 1 * 60 + 5 gives a limit of 65 seconds.
    mission.secondsToComplete = 5;
    mission.minutesToComplete = 1;
    objectiveEventSystem::objectiveInfo post;
    post.Name = post.objectiveName = "Reach The Far Post";
    // The list takes a copy of `post`, so its names must be filled in before this line.
    mission.objectiveInfoList = {post};
    SceneObject& start = SceneObject::create("Race Start");
    start.setLayer(content::kTriggerVolumeLayer);
    start.transform().setPosition(Vector3(0, 1, -2.5f));
    start.addComponent<engine::BoxCollider>(Vector3(1.5f, 2, 1.5f)).setIsTrigger(true);
    auto& trigger = start.addComponent<eventTriggerSystem>();
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.dontUseDelay = true;
    eventTriggerSystem::eventInfo go;
    go.useEventFunction = true;
    // Binds the event to this mission's startObjective, so entering the trigger is what starts the
    // race; the test never calls it directly.
    go.eventFunction.addPersistentListener(mission, &objectiveEventSystem::startObjective);
    // `go` is copied into the list as well, so the listener has to be added first.
    trigger.eventList = {go};
    step(2);
    // Shows that the race has not started by itself before the walk, so the timer seen later comes
    // from entering the trigger.
    ASSERT_EQ(timeLeft(), "(hidden)");

    walkTo(Vector3(0, 0, -2.5f), "walk into the race's start");
    step(2);
    ASSERT_TRUE(mission.isObjectiveInProcess()) << "walking in did not start the race";
    EXPECT_EQ(objectiveName(), name);
    // The 65 seconds have already begun to run during the steps since the trigger was entered,
    // hence 01:04 and not 01:05.
    EXPECT_EQ(timeLeft(), "01:04");
    // The name's letters, wrapped and drawn smaller as they are drawn, and the time's keep
    // apart at every shape.
    engine::RectTransform* nameRect = rectOf("Objective Info", "Objective Name Text");
    engine::RectTransform* timerRect = rectOf("Timer", "Timer Text");
    ASSERT_TRUE(nameRect && timerRect);
    struct Box {
        float xmin, ymin, xmax, ymax;
    };
    // Measures the box around the laid out lines rather than the whole rect, as a rect may be
    // larger than its letters. Layout is applied on each call because the screen size changes
    // between calls.
    const auto drawn = [](engine::RectTransform& rect) {
        rect.applyLayout();
        const auto c = rect.worldCorners();
        // World units per layout unit: a rect 200 wide whose corners lie 300 apart gives 1.5,
        // which scales the line offsets below.
        const float unit = (c[2].x - c[0].x) / rect.rect().width;
        const engine::TextLayout& text = rect.sceneObject().getComponent<engine::Text>()->layout();
        // Starts inside out, with the minimums at the far corner and the maximums at the near one,
        // so the lines pull it into shape. Text without lines leaves xmin above xmax, which the
        // ASSERT_LT checks below catch.
        Box b{c[2].x, c[2].y, c[0].x, c[0].y};
        for (const engine::TextLayout::Line& line : text.lines) {
            b.xmin = std::min(b.xmin, c[0].x + line.x * unit);
            b.xmax = std::max(b.xmax, c[0].x + (line.x + line.width) * unit);
            // A line reaches from baseline + ascent down by one lineHeight: baseline 10, ascent 15
            // and lineHeight 20 span 5 to 25.
            b.ymin =
                std::min(b.ymin, c[0].y + (line.baseline - text.lineHeight + text.ascent) * unit);
            b.ymax = std::max(b.ymax, c[0].y + (line.baseline + text.ascent) * unit);
        }
        return b;
    };
    // The size is kept so that it can be put back after the loop, before the countdown goes on.
    const int width = engine::Screen::width(), height = engine::Screen::height();
    // The widths cover ratios of 4:3, 16:9 and 21:9 at one height.
    for (const auto& [w, h] : {std::pair{960, 720}, std::pair{1280, 720}, std::pair{1680, 720}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        engine::Screen::setSize(w, h);
        const Box a = drawn(*nameRect), b = drawn(*timerRect);
        ASSERT_LT(a.xmin, a.xmax);
        ASSERT_LT(b.xmin, b.xmax);
        // Boxes overlap only when their ranges cross on both axes, so being apart on one is
        // enough, and touching edges pass.
        EXPECT_FALSE(a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax)
            << "the name runs under the time left";
    }
    engine::Screen::setSize(width, height);
    // 600 steps are ten seconds, taking 01:04 to 00:54. The 55 seconds stepped next outlast what
    // is left.
    step(60 * 10);
    EXPECT_EQ(timeLeft(), "00:54");
    step(60 * 55);
    EXPECT_FALSE(mission.isObjectiveInProcess()) << "the race goes on past its time";
    // Being out of process would also fit a finished mission; this check tells failure from
    // success.
    EXPECT_FALSE(mission.isObjectiveComplete());
    EXPECT_EQ(timeLeft(), "(hidden)");
    // The name goes too: the HUD does not fall back to the level's own mission after the race
    // fails.
    EXPECT_EQ(objectiveName(), "(hidden)");
}

struct TakenMission {
    const char* name;
    std::vector<std::string> areas;
    // The level time to run to before the wait for the `taken` line begins.
    float window;
    // Where the player waits for the window, near where the area's hands take the mission.
    Vector3 waitAt;
    // The journal's line once the area's hands have taken the mission.
    const char* taken;
    const char* objectiveName;
    const char* objectiveDescription;
};

// Runs one test body over several missions, each with its own areas, so that only the parts a
// mission needs are set up.
class TakenMissionTexts : public testing_support::DemoLevelFixture,
                          public testing::WithParamInterface<TakenMission> {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly(GetParam().areas);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { content::setLevelAreasOnly({}); }
    std::string shown(const char* element) {
        auto* registry = player->getComponent<playerComponentsManager>();
        showGameInfoHud* directory = registry ? registry->getGameInfoHudManager() : nullptr;
        SceneObject* o = directory ? directory->getHudElement("Objective Info", element) : nullptr;
        // Missing and inactive elements both read "(hidden)" here, as either one fails the
        // comparisons.
        if (!o || !o->activeInHierarchy()) return "(hidden)";
        const auto* text = o->getComponent<engine::Text>();
        return text ? text->text : "(shown)";
    }
};

TEST_P(TakenMissionTexts, TheMissionTakenNamesItsObjectiveOnTheHud) {
    const TakenMission& c = GetParam();
    // The player is placed before time runs on, so they are already waiting when the window opens.
    player->transform().setPosition(c.waitAt);
    runUntil(c.window);
    // Waits at most 30 seconds and stops as soon as the line appears; the assertion after it
    // separates a mission never taken from a wrong HUD text.
    for (int i = 0; i < 60 * 30 && lineOf(c.taken) < 0; ++i) step(1);
    ASSERT_GE(lineOf(c.taken), 0);
    step(5);
    EXPECT_EQ(shown("Objective Name Text"), c.objectiveName);
    EXPECT_EQ(shown("Objective Description Text"), c.objectiveDescription);
    EXPECT_EQ(shown("Objective Info Panel"), "(shown)");
}

// A new mission is covered by adding a row; its texts must match the HUD exactly, including the
// step count such as "(0/1)".
const TakenMission kTakenMissions[] = {
    {"FromTheBoard",
     {"progression", "board"},
     content::kBoardStart,
     Vector3(content::kBoardX + 1, 0.02f, content::kBoardZ),
     "progression: board closed",
     content::kReachPost,
     "Reach the east post of the strip (0/1)"},
    {"FromMira",
     {"villager"},
     content::kVillagerStart,
     Vector3(0, 0.02f, 0),
     "given by Mira",
     "Reach The Old Well",
     "Reach the old well south of Mira (0/1)"},
};

INSTANTIATE_TEST_SUITE_P(Missions, TakenMissionTexts, testing::ValuesIn(kTakenMissions),
                         [](const testing::TestParamInfo<TakenMission>& info) {
                             // The row's name becomes the test's suffix, so it must be unique and
                             // made of letters and digits, as in "FromMira".
                             return std::string(info.param.name);
                         });

}  // namespace
