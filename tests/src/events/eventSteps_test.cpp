// The smaller sequencers: timed callback steps, the alternating event, the enable check and
// the animator state behaviours.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animatorStateInfo.h"
#include "src/core/events/animatorTriggerEnterExitEvent.h"
#include "src/core/events/animatorTriggerEvent.h"
#include "src/core/events/eventInfoSystem.h"
#include "src/core/events/onEnableCheckSystem.h"
#include "src/core/events/remoteAnimatorEventTriggerSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/events/simpleEventSystem.h"
#include "tests/src/events/eventsScene.h"

namespace {

// Runs small event sequencers frame by frame and checks which callbacks fired, in what order and
// when. Listeners append timestamped notes to one shared list; texts compares their order, while
// times measures them from the start that begin records. Timed tests must therefore go through
// begin, or set start themselves, before reading times. Tests with several phases clear the notes
// in between, so that each expected list covers one phase.
class EventSteps : public EventsScene {
  protected:
    // An info system whose entries note "a", "b", "c" ... with the given delays.
    eventInfoSystem& infoSystem(std::vector<float> delays) {
        // The letter is computed from the entry's index, so the notes name the entry that fired:
        // index 0 gives "a", index 2 gives "c".
        eventInfoSystem& s = objectWith<eventInfoSystem>("Steps");
        s.eventInfoList.resize(delays.size());
        for (std::size_t i = 0; i < delays.size(); ++i) {
            s.eventInfoList[i].delayToActivate = delays[i];
            s.eventInfoList[i].eventToUse.addListener(noting(std::string(1, char('a' + i))));
        }
        return s;
    }
    float start = 0;
    void begin(eventInfoSystem& s) {
        // A frame runs before the start time is taken, so the object has been through one update
        // and the recorded time is that of the frame in which the run is asked for.
        step();
        start = engine::Time::time();
        s.activateActionEventInfoList();
    }
    std::vector<float> times() const {
        // Converts absolute note times to seconds since start, in the order the notes were made.
        std::vector<float> out;
        for (const note& n : notes) out.push_back(n.time - start);
        return out;
    }
};

TEST_F(EventSteps, accumulativeDelaysAddUp) {
    eventInfoSystem& s = infoSystem({1, 1, 1});
    s.useAccumulativeDelay = true;
    begin(s);
    EXPECT_TRUE(s.eventInProcess);
    step(200);
    ASSERT_EQ(notes.size(), 3u);
    // Each delay counts from the entry before it, so 1, 1, 1 fires at 1, 2 and 3 s. The 200 frames
    // cover about 3.3 s.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(times()[i], i + 1.0f, 0.02f);
    EXPECT_FALSE(s.eventInProcess);
}

TEST_F(EventSteps, delaysFromTheStartFireTogether) {
    eventInfoSystem& s = infoSystem({1, 1, 2});
    begin(s);
    step(150);
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "c"}));
    // Both delays of 1 s run from the same start, so "a" and "b" fire in the same frame and keep
    // their list order. The third fires at 2 s, not at the sum of 4.
    EXPECT_EQ(notes[0].time, notes[1].time);
    EXPECT_NEAR(times()[0], 1.0f, 0.02f);
    EXPECT_NEAR(times()[2], 2.0f, 0.02f);
    EXPECT_FALSE(s.eventInProcess);
}

TEST_F(EventSteps, aSpeedMultiplierShortensDelaysAndZeroIsRefused) {
    eventInfoSystem& s = infoSystem({2});
    s.useSpeedMultiplier = true;
    s.speedMultiplier = 2;
    begin(s);
    step(90);
    ASSERT_EQ(notes.size(), 1u);
    // The delay is divided by the multiplier: 2 s / 2 = 1 s.
    EXPECT_NEAR(times()[0], 1.0f, 0.02f);

    // The default multiplier of 0 would stretch the delay to forever: the delay is used as set.
    notes.clear();
    s.speedMultiplier = 0;
    s.useAccumulativeDelay = true;
    begin(s);
    // The 150 frames, 2.5 s, leave room for the full 2 s delay to run out.
    step(150);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(times()[0], 2.0f, 0.02f);
    // One warning in total: the earlier run with a multiplier of 2 adds none.
    EXPECT_EQ(warnings("WARNING: the speed multiplier of the event info system Steps is not above "
                       "0; the delays are used as set"),
              1);
}

TEST_F(EventSteps, restartingARunReportsTheStopAndStartsOver) {
    eventInfoSystem& s = infoSystem({1, 2});
    s.useEventOnStopCoroutineIfActive = true;
    s.eventOnStopCoroutineIfActive.addListener(noting("stopped"));
    begin(s);
    step(90);  // "a" fired, "b" pending
    // Restarting at 1.5 s cancels the pending "b" and notes the stop before the new run begins.
    // Delays count afresh, so "a" fires again 1 s later and "b" 2 s later, both within the next
    // 150 frames.
    s.activateActionEventInfoList();
    step(150);
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "stopped", "a", "b"}));
    s.stopCheckActionEventInfoList();  // nothing in process: no report
    EXPECT_EQ(notes.size(), 4u);

    // An empty list never finishes by itself; stopping it reports the stop.
    notes.clear();
    s.eventInfoList.clear();
    s.activateActionEventInfoList();
    step(10);
    // With no last entry to end the run, the in-process flag stays set until a stop is asked for,
    // and that stop counts as interrupting a run.
    EXPECT_TRUE(s.eventInProcess);
    s.stopCheckActionEventInfoList();
    EXPECT_EQ(texts(), std::vector<std::string>{"stopped"});
}

TEST_F(EventSteps, withoutDelaysEveryEntryFiresAtOnceWithItsRemoteEvent) {
    eventInfoSystem& s = infoSystem({5, 5});
    s.useDelayEnabled = false;
    remoteEventSystem& events = object("Board").addComponent<remoteEventSystem>();
    events.eventInfoList.emplace_back().Name = "Light";
    events.eventInfoList[0].eventToActive.addListener(noting("Light"));
    s.mainRemoteEventSystem = events;
    s.eventInfoList[1].useRemoteEvent = true;
    s.eventInfoList[1].remoteEventName = "Light";
    s.activateActionEventInfoList();
    // No frame is stepped, so everything fired inside the call despite the 5 s delays. The second
    // entry runs its own event before the remote one it names.
    EXPECT_EQ(texts(), (std::vector<std::string>{"a", "b", "Light"}));

    s.setEventInfoEnabledState(false);
    s.activateActionEventInfoList();
    // The count stays at the three earlier notes: a disabled system ignores the request.
    EXPECT_EQ(notes.size(), 3u);
}

TEST_F(EventSteps, theSimpleEventAlternatesAndAnswersTheDeviceMessage) {
    simpleEventSystem& e = objectWith<simpleEventSystem>("Switch");
    e.eventToCallOnActivate.addListener(noting("on"));
    e.eventToCallOnDisable.addListener(noting("off"));
    e.regularEventToCall.addListener(noting("regular"));
    e.activateDevice();
    e.sceneObject().sendMessage("activateDevice");
    e.callEvent();
    e.setActivatedStateAndCallEvents(false);
    e.callEventsForCurrentActivatedState();
    e.setActivatedState(true);
    // The first three calls alternate on, off, on, whether they come directly or as a message.
    // Setting the state to false notes off, and repeating the current state notes off again
    // without switching. The last call only stores the state and notes nothing.
    EXPECT_EQ(texts(), (std::vector<std::string>{"on", "off", "on", "off", "off"}));

    notes.clear();
    e.useEventsOnActivateAndDisabled = false;
    e.callEvent();
    e.setActivatedStateAndCallEvents(true);  // only with the alternating pair
    e.setEventEnabledState(false);
    e.activateDevice();
    // Only callEvent gets through: the state call needs the alternating pair, and the final use
    // comes after the event was disabled.
    EXPECT_EQ(texts(), std::vector<std::string>{"regular"});
}

TEST_F(EventSteps, aDelayedSimpleEventKeepsOnlyTheLastRequest) {
    simpleEventSystem& e = objectWith<simpleEventSystem>("Delayed");
    e.useEventsOnActivateAndDisabled = false;
    e.useDelayToEvent = true;
    e.delayToEvent = 1;
    e.callOnStart = true;
    e.regularEventToCall.addListener(noting("regular"));
    step();  // the first frame asks for the call
    start = engine::Time::time();
    step(30);
    // Asked for at 0.5 s with a delay of 1 s, the new call is due at 1.5 s. The first call was due
    // at 1 s, so the empty list at 1.25 s shows that it was dropped and not merely joined by
    // another.
    e.activateDevice();  // replaces the pending call
    step(45);
    EXPECT_TRUE(notes.empty());
    step(30);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NEAR(times()[0], 1.5f, 0.02f);
}

// One cycle goes through the object's active state and one through the component's own enabled
// flag. Each counts as an enable, hence two notes; the cycle made before the check was switched on
// adds none.
TEST_F(EventSteps, theEnableCheckFiresOnEveryEnableWhenSwitchedOn) {
    onEnableCheckSystem& check = objectWith<onEnableCheckSystem>("Lamp");
    check.eventOnEnabled.addListener(noting("enabled"));
    SceneObject& lamp = check.sceneObject();
    lamp.setActive(false);
    lamp.setActive(true);
    EXPECT_TRUE(notes.empty());
    check.checkEnabled = true;
    lamp.setActive(false);
    lamp.setActive(true);
    check.setEnabled(false);
    check.setEnabled(true);
    EXPECT_EQ(notes.size(), 2u);
}

// The state callbacks are called directly, with no animation playing, so only their own switches
// decide what is sent. Messages reach the receiver on the animator's object, which puts the
// object's name in front of each note.
TEST_F(EventSteps, animatorStateBehavioursMessageTheAnimatorsObject) {
    engine::Animator& animator = objectWith<engine::Animator>("Body");
    SceneObject& body = animator.sceneObject();
    messageReceiver& r = body.addComponent<messageReceiver>();
    r.notes = &notes;
    remoteAnimatorEventTriggerSystem& table = body.addComponent<remoteAnimatorEventTriggerSystem>();
    table.eventInfoList.emplace_back().Name = "Step";
    table.eventInfoList[0].eventToActive.addListener(noting("remote Step"));
    const engine::AnimatorStateInfo state;

    animatorTriggerEnterExitEvent enterExit;
    enterExit.enterEventMessage = "say";
    enterExit.enterEventMessageParameter = "hello";
    enterExit.exitEventMessage = "say";
    enterExit.exitEventMessageParameter = "bye";
    enterExit.onStateEnter(animator, state, 0);
    enterExit.onStateExit(animator, state, 0);
    enterExit.eventExitEnabled = false;
    // Exit is switched off by now, so this third call leaves the list at two notes.
    enterExit.onStateExit(animator, state, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Body:say hello", "Body:say bye"}));

    notes.clear();
    animatorTriggerEvent trigger;
    trigger.eventMessage = "say";
    trigger.eventMessageParameter = "jump";
    trigger.onStateEnter(animator, state, 0);
    trigger.onStateExit(animator, state, 0);  // exit is off by default
    // Without its parameter the message still goes out, and the receiver notes empty text after
    // "say".
    trigger.useMessageParameter = false;
    trigger.eventOnExitEnabled = true;
    trigger.onStateExit(animator, state, 0);
    // From here the named entry in the object's remote table fires in place of the message: the
    // next enter adds "remote Step" and no further "say".
    trigger.useRemoteAnimatorTriggerEventSystem = true;
    trigger.RemoteAnimatorTriggerEventName = "Step";
    trigger.onStateEnter(animator, state, 0);
    trigger.eventEnabled = false;
    trigger.onStateEnter(animator, state, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"Body:say jump", "Body:say ", "remote Step"}));
}

}  // namespace
