// The timed course: the clock text, points reached in order with extra time for all but the last,
// a wrong point ending the course, order-free points counted once each, and the time running out.
#include <gtest/gtest.h>

#include "src/devices/waypointPlayerPathSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Drives a three-point course through pointReached and the frame clock, and checks when it ends
// and with which result. The fixture's build hooks this listener to both end events and starts the
// course through resetPath with ten seconds on the timer. The listener appends to the fixture's
// list, so comparing the whole list shows which ending fired and that it fired just once. The list
// pointer has to be set before either event fires, because the methods use it unchecked.
class courseEvents : public engine::Behaviour {
  public:
    std::vector<std::string>* calls = nullptr;
    void complete() { calls->push_back("complete"); }
    void incomplete() { calls->push_back("incomplete"); }
};

class TimedPaths : public testing_support::SceneFixture {
  protected:
    waypointPlayerPathSystem* course = nullptr;
    std::vector<engine::Transform*> points;
    std::vector<std::string> calls;

    void build(bool ordered) {
        SceneObject& o = object("Course");
        // The object stays inactive until its points, timer settings and listeners are in place,
        // so it becomes active fully configured.
        o.setActive(false);
        course = &o.addComponent<waypointPlayerPathSystem>();
        for (int i = 0; i < 3; ++i) {
            engine::Transform& p = object("Point " + std::to_string(i + 1)).transform();
            p.setPosition(Vector3(10.0f * i, 0, 0));
            points.push_back(&p);
            waypointPlayerPathSystem::wayPointInfo info;
            info.Name = std::to_string(i + 1);
            info.point = &p;
            course->wayPoints.push_back(info);
        }
        course->inOrder = ordered;
        course->useTimer = true;
        course->timerSpeed = 1;
        course->secondsToComplete = 10;
        course->extraTimePerPoint = 5;
        auto& events = o.addComponent<courseEvents>();
        events.calls = &calls;
        course->eventOnPathComplete.addPersistentListener(events, &courseEvents::complete);
        course->eventOnPathIncomplete.addPersistentListener(events, &courseEvents::incomplete);
        o.setActive(true);
        step();
        course->resetPath();
    }
};

TEST_F(TimedPaths, TheClockShowsWholeMinutesAndSeconds) {
    build(true);
    // Fractions are dropped, not rounded: 59.9 still shows 00:59, and 125 splits into 2 * 60 + 5.
    const std::pair<float, const char*> cases[] = {
        {125, "02:05"}, {59.9f, "00:59"}, {0.5f, "00:00"}, {600, "10:00"}};
    for (const auto& [seconds, shown] : cases) {
        course->totalSecondsTimer = seconds;
        EXPECT_EQ(course->convertSeconds(), shown);
    }
}

TEST_F(TimedPaths, InOrderEachPointButTheLastAddsTimeAndTheLastCompletes) {
    build(true);
    EXPECT_TRUE(course->pathActive);
    step(60);
    EXPECT_NEAR(course->totalSecondsTimer, 9, 0.05f);
    course->pointReached(points[0]);
    course->pointReached(points[1]);
    // About 9 s were left and each of the first two points adds 5, giving 19. The last point adds
    // nothing, so the timer must not read 24.
    EXPECT_NEAR(course->totalSecondsTimer, 19, 0.05f);
    course->pointReached(points[2]);
    EXPECT_NEAR(course->totalSecondsTimer, 19, 0.05f);
    EXPECT_FALSE(course->pathActive);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
    course->pointReached(points[2]);  // nothing left to match
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TimedPaths, AWrongPointInOrderEndsTheCourse) {
    build(true);
    course->pointReached(points[0]);
    // After the first point the second is due, so the third is wrong here even though it belongs
    // to the course.
    course->pointReached(points[2]);
    EXPECT_FALSE(course->pathActive);
    EXPECT_EQ(calls, std::vector<std::string>{"incomplete"});
    // A restart begins from zero.
    course->resetPath();
    EXPECT_EQ(course->pointsReached, 0);
    EXPECT_TRUE(course->pathActive);
}

TEST_F(TimedPaths, OrderFreePointsCountOnceEachAndUnknownOnesNotAtAll) {
    build(false);
    course->pointReached(points[2]);
    // A repeat neither counts again nor ends the course, which leaves the count at 1 after three
    // calls.
    course->pointReached(points[2]);
    engine::Transform& stray = object("Stray").transform();
    course->pointReached(&stray);
    EXPECT_EQ(course->pointsReached, 1);
    EXPECT_TRUE(course->pathActive);
    course->pointReached(points[0]);
    course->pointReached(points[1]);
    EXPECT_EQ(calls, std::vector<std::string>{"complete"});
}

TEST_F(TimedPaths, RunningOutOfTimeEndsTheCourseIncomplete) {
    build(false);
    course->pointReached(points[0]);  // 15 s now
    // The timer holds 10 + 5 = 15 s. These frames use 14 of them, and the next 70 frames, about
    // 1.17 s, carry it past zero.
    step(60 * 14);
    EXPECT_TRUE(course->pathActive);
    step(70);
    EXPECT_FALSE(course->pathActive);
    EXPECT_EQ(calls, std::vector<std::string>{"incomplete"});
}

}  // namespace
