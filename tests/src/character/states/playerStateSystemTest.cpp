// Named player states: priority and interruptibility decide a change, the old state's end list
// fires before the new one's start list, durations end a state by itself (a one-time duration
// once), and re-activating restarts the duration without an end.
#include <string>
#include <vector>

#include "src/character/states/playerStateSystem.h"
#include "tests/support/sceneFixture.h"

// Requests states by name and compares an ordered log of start and end events with the active
// flags left in the list. build() moves the states into a component, hooks both events of each one
// to the shared log and runs a frame; a test then makes requests and steps time, with 60 frames to
// the second. The log belongs to the fixture and build() does not empty it, so a test that builds
// more than once has to clear it in between.
class NamedStates : public testing_support::SceneFixture {
  protected:
    playerStateSystem* states = nullptr;
    std::vector<std::string> events;

    void build(std::vector<playerStateSystem::playerStateInfo> list) {
        states = &objectWith<playerStateSystem>("Player");
        states->playerStateInfoList = std::move(list);
        // Goes by reference over the component's own list, after the move: listeners added to
        // copies would not hear the component's events. The name is captured by value because the
        // listener outlives the loop pass.
        for (auto& s : states->playerStateInfoList) {
            const std::string name = s.Name;
            s.eventOnStateStart.addListener([this, name] { events.push_back(name + " start"); });
            s.eventOnStateEnd.addListener([this, name] { events.push_back(name + " end"); });
        }
        step();
    }
    // The smaller number is the stronger priority: against a locked state of priority 1, a request
    // with 0 gets through and one with 2 does not.
    static playerStateSystem::playerStateInfo state(std::string name, int priority,
                                                    bool interruptible = true) {
        playerStateSystem::playerStateInfo s;
        s.Name = std::move(name);
        s.statePriority = priority;
        s.canBeInterruptedWhileActive = interruptible;
        return s;
    }
    bool active(int i) const { return states->playerStateInfoList[i].stateActive; }
};

TEST_F(NamedStates, PriorityAndInterruptibilityDecideAChange) {
    struct Case {
        const char* what;
        int activePriority;
        bool activeInterruptible;
        int newPriority;
        bool accepted;
    };
    const Case cases[] = {
        {"weaker request against a locked state", 1, false, 2, false},
        {"equal priority never blocks", 1, false, 1, true},
        {"stronger request", 1, false, 0, true},
        {"an interruptible state never blocks", 0, true, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        build(
            {state("Held", c.activePriority, c.activeInterruptible), state("Next", c.newPriority)});
        states->setPlayerState("Held");
        states->setPlayerState("Next");
        EXPECT_EQ(active(1), c.accepted);
        // The flags of the two states must be opposites here: an accepted request ends Held, and a
        // refused one leaves it running without an end event.
        EXPECT_EQ(active(0), !c.accepted);
        if (c.accepted)
            EXPECT_EQ(events, (std::vector<std::string>{"Held start", "Held end", "Next start"}));
        else
            EXPECT_EQ(events, (std::vector<std::string>{"Held start"}));
    }
}

TEST_F(NamedStates, DisabledAndUnknownStatesChangeNothing) {
    build({state("A", 0), state("B", 0)});
    states->setPlayerState("A");
    states->setStateDisabledState("B");
    states->setPlayerState("B");
    states->setPlayerState("C");
    EXPECT_TRUE(active(0));
    EXPECT_EQ(states->currentStateName, "A");
    // A disabled state that is active is neither blocking nor ended by another activation.
    states->setStateEnabledState("B");
    // B takes over from A, which has equal priority and can be interrupted. Disabling B next
    // leaves its active flag up, so starting A again ends with both flags set.
    states->setPlayerState("B");
    states->setStateDisabledState("B");
    states->setPlayerState("A");
    EXPECT_TRUE(active(1));
    EXPECT_TRUE(active(0));
}

TEST_F(NamedStates, DurationsEndTheStateAndATemporalDurationIsUsedOnce) {
    auto timed = state("Stunned", 0);
    timed.useStateDuration = true;
    timed.stateDuration = 1;
    build({timed});
    // The text after the underscore is the one-time duration in seconds, and the text before it is
    // the state's name.
    states->setUseTemporalDurationOnState("Stunned_0.25");
    EXPECT_FALSE(active(0)) << "the one-time duration does not start the state";
    states->setPlayerState("Stunned");
    // 18 frames are past the one-time 0.25 s but well short of the regular 1 s, so an ended state
    // shows that the one-time value was the one in use.
    step(18);  // 0.3 s
    EXPECT_FALSE(active(0));
    EXPECT_EQ(events, (std::vector<std::string>{"Stunned start", "Stunned end"}));
    EXPECT_EQ(states->currentStateName, "Stunned") << "kept after the end";

    states->setPlayerState("Stunned");
    step(18);
    // The same 0.3 s no longer ends the state, because the one-time value was used up by the
    // previous activation.
    EXPECT_TRUE(active(0)) << "the regular second";
    states->setPlayerState("Stunned");  // re-activation restarts the second from zero
    step(48);                           // 0.8 s after the restart, 1.1 s after the first start
    EXPECT_TRUE(active(0));
    // 48 + 18 = 66 frames, or 1.1 s since the restart, which is past the regular second.
    step(18);
    EXPECT_FALSE(active(0));
    EXPECT_EQ(events.size(), 5u) << "start, end, start, start again, end";

    // A missing underscore, nothing after it, a word, and a number with a trailing letter: none of
    // them may switch the one-time duration on.
    for (const char* bad : {"Stunned", "Stunned_", "Stunned_x", "Stunned_1s"}) {
        states->setUseTemporalDurationOnState(bad);
        EXPECT_FALSE(states->playerStateInfoList[0].useTemporalStateDuration) << bad;
    }
}

TEST_F(NamedStates, TheStartStateIsActivatedOnTheFirstFrame) {
    // Sets the component up without build(), which would run the first frame before the start
    // settings could be filled in.
    states = &objectWith<playerStateSystem>("Player");
    states->playerStateInfoList = {state("Calm", 0)};
    states->activateStateOnStart = true;
    states->stateToActivateOnStart = "Calm";
    step();
    EXPECT_TRUE(active(0));
}
