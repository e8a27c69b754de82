// The proving ground's course, played by the pilot through the use key and his walk: the post's
// use starts the course against the HUD's timer with a screen marker on each point; walking
// into each point in order counts it and adds time, and the course run through lights the
// post's lamp green; started again, the second point reached first ends it incomplete, red; and
// a course whose time runs out before the first point ends incomplete too.
#include <string>

#include "content/levels/proving/northGround/provingCourse.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/devices/waypointPlayerPathSystem.h"
#include "src/progression/playerScreenObjectivesSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCourse : public ProvingStationFixture {
  protected:
    ProvingCourse() : ProvingStationFixture("course") {}

    static waypointPlayerPathSystem* path() {
        engine::SceneObject* post = engine::SceneObject::find("Course Start");
        return post ? post->getComponent<waypointPlayerPathSystem>() : nullptr;
    }
};

TEST_F(ProvingCourse, ThePointsInOrderRunTheCourseThroughAndTheSecondFirstEndsIt) {
    while (lineOf("course: point 1 reached") < 0 && content::levelTime() < content::kCourseEnd)
        step(1);
    // On the way: the HUD's timer counts down, and the points still to reach carry markers.
    ASSERT_NE(path(), nullptr);
    ASSERT_NE(path()->screenTimerText.get(), nullptr);
    EXPECT_TRUE(path()->screenTimerText->sceneObject().activeInHierarchy());
    EXPECT_EQ(player->getComponent<playerScreenObjectivesSystem>()->objectiveList.size(), 2u);

    playStation(content::kCourseEnd);
    expectInOrder({
        "press E at the Course Start",
        "the course runs: 3 points in order, 3 marked on the screen, the timer shows 00:24",
        // The timer's seconds, give or take one with the step of the clock.
        "point 1 reached, the timer shows 00:2",
        "point 2 reached, the timer shows 00:3",
        "point 3 reached, no timer shown",
        "the course is over: the post's lamp lights green, no timer shown, 0 markers left",
        "press E at the Course Start",
        "the course runs: 3 points in order, 3 marked on the screen, the timer shows 00:24",
        "the course is over: the post's lamp lights red, no timer shown, 0 markers left",
        "back on the strip",
    });
    EXPECT_FALSE(path()->pathActive);
    EXPECT_EQ(path()->pointsReached, 0);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingCourse, ACourseWhoseTimeRunsOutEndsIncompleteBeforeItsFirstPoint) {
    ASSERT_NE(path(), nullptr);
    path()->secondsToComplete = 1;
    playStation(content::kCourseEnd);
    expectInOrder({
        "press E at the Course Start",
        "the course runs: 3 points in order, 3 marked on the screen, the timer shows 00:00",
        "the course is over: the post's lamp lights red, no timer shown, 0 markers left",
        "press E at the Course Start",
        "the course is over: the post's lamp lights red, no timer shown, 0 markers left",
        "back on the strip",
    });
    EXPECT_EQ(lineOf("course: point 1 reached"), -1);
}

}  // namespace
