// The locomotion hand-over: one current behaviour at a time, displacement by name, the manager's
// entry and exit handling in order, and jumps routed to the behaviour that asks for them.
#include <gtest/gtest.h>

#include "src/input/playerInputManager.h"
#include "src/locomotion/modes/externalControllerBehavior.h"
#include "src/locomotion/modes/externalControllerBehaviorManager.h"
#include "tests/src/character/motorScene.h"

namespace {

// A behaviour that starts and stops through the shared displacement rule.
class TestMode : public externalControllerBehavior {
  public:
    Ref<playerController> motor;
    std::vector<std::string>* journal = nullptr;
    int jumps = 0;
    // Asking for the state the mode already has returns false and changes nothing, so the motor is
    // never handed over twice. On a start, the other mode is displaced before this one's flag is
    // set. The motor is handed over last, which is why the exit lines of A come before "B on".
    bool setModeState(bool state) {
        if (state == behaviorCurrentlyActive) return false;
        if (state && !displaceCurrentBehavior(*motor)) return false;
        setBehaviorCurrentlyActiveState(state);
        handOverMotor(*motor, state);
        return true;
    }
    // The line is written before the stop, so "A displaced" stands ahead of the "A off" that the
    // stop brings about. Stopping goes through setModeState, so a displaced mode gives the motor
    // back just as one that ends by itself.
    void disableExternalControllerState() override {
        if (journal) journal->push_back(behaviorName + " displaced");
        setModeState(false);
    }
    void setJumpActiveForExternalForce() override { ++jumps; }
};

class ModeContract : public MotorScene {
  protected:
    std::vector<std::string> lines;
    TestMode* a = nullptr;
    TestMode* b = nullptr;
    externalControllerBehaviorManager* manager = nullptr;

    void SetUp() override {
        addFloor();
        addCharacter({0, 0, 0}, false);
        a = &character->addComponent<TestMode>();
        b = &character->addComponent<TestMode>();
        a->behaviorName = "A";
        b->behaviorName = "B";
        // Both modes share one motor, which holds the single current behaviour; with a motor each
        // they would never meet and nothing would be displaced.
        a->motor = b->motor = motor;
        a->journal = b->journal = &lines;
        manager = &character->addComponent<externalControllerBehaviorManager>();
        motor->mainExternalControllerBehaviorManager = manager;
        // The entries carry the same names as the two modes, which is what ties a mode to its
        // events. The listeners copy the pointer to the literal, so it stays valid after the loop.
        for (const char* name : {"A", "B"}) {
            externalControllerBehaviorManager::externalControllerInfo info;
            info.Name = name;
            info.useEventsOnStateChange = true;
            info.eventOnStateActive.addListener(
                [this, name] { lines.push_back(std::string(name) + " on"); });
            info.eventOnStatDeactive.addListener(
                [this, name] { lines.push_back(std::string(name) + " off"); });
            manager->externalControllerInfoList.push_back(std::move(info));
        }
        step(2);
    }
};

TEST_F(ModeContract, DisplacementFollowsTheStartingModesRules) {
    struct Case {
        const char* what;
        bool canStartOverOthers;
        bool disableAll;
        std::vector<std::string> list;
        std::string currentName;
        bool displaces;
    };
    const Case cases[] = {
        {"may not start over others, whatever its lists", false, true, {"A"}, "A", false},
        {"listed by name", true, false, {"A"}, "A", true},
        {"not listed", true, false, {"C"}, "A", false},
        {"displaces all", true, true, {}, "A", true},
        {"an unnamed mode is displaced by any", true, false, {}, "", true},
    };
    // A is running in each case and B tries to start over it. In "not listed", B may start over
    // others but names only "C", so its start returns false and A stays current.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both modes stop before the rules change. A mode left running from the previous case
        // would answer false to the start below, and the assertion would end the test.
        a->setModeState(false);
        b->setModeState(false);
        a->behaviorName = c.currentName;
        b->canBeActivatedIfOthersBehaviorsActive = c.canStartOverOthers;
        b->disableAllOthersBehaviorsOnActive = c.disableAll;
        b->listOfBehaviorToDisableOnActive = c.list;
        ASSERT_TRUE(a->setModeState(true));
        EXPECT_EQ(b->setModeState(true), c.displaces);
        EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), c.displaces ? b : a);
        EXPECT_EQ(a->isBehaviorCurrentlyActive(), !c.displaces);
        // True whether or not B got in, since one of the two modes holds the motor either way.
        EXPECT_TRUE(motor->isExternalControllBehaviorActive());
    }
    a->behaviorName = "A";
}

TEST_F(ModeContract, ManagerRunsExitOfTheDisplacedModeBeforeEntryOfTheNewOne) {
    b->canBeActivatedIfOthersBehaviorsActive = true;
    b->listOfBehaviorToDisableOnActive = {"A"};
    a->setModeState(true);
    b->setModeState(true);
    b->setModeState(false);
    // Starting B first displaces A, which adds "A displaced" and "A off"; only then does "B on"
    // follow. Stopping B adds "B off" and leaves no current name.
    EXPECT_EQ(lines, (std::vector<std::string>{"A on", "A displaced", "A off", "B on", "B off"}));
    EXPECT_EQ(motor->getCurrentExternalControllerBehaviorName(), "");
    EXPECT_FALSE(motor->isExternalControllBehaviorActive());
}

TEST_F(ModeContract, PausedInputGroupsComeBackOnlyIfTheyWereOn) {
    auto& router = character->addComponent<playerInputManager>();
    for (const char* name : {"Weapons", "Powers"}) {
        playerInputManager::multiAxes group;
        group.axesName = name;
        router.multiAxesList.push_back(group);
    }
    router.setPlayerInputMultiAxesState(false, "Powers");  // switched off by the designer
    manager->mainPlayerInputManager = &router;
    // Index 0 is the entry of A, since SetUp adds A first.
    manager->externalControllerInfoList[0].customInputToPauseOnActionInfoList = {{"Weapons"},
                                                                                 {"Powers"}};
    a->setModeState(true);
    EXPECT_FALSE(router.getPlayerInputMultiAxesState("Weapons"));
    a->setModeState(false);
    EXPECT_TRUE(router.getPlayerInputMultiAxesState("Weapons"));
    // Turning on every listed group at the exit would pass the check on "Weapons" but fail here:
    // "Powers" was off before the mode started and has to stay off.
    EXPECT_FALSE(router.getPlayerInputMultiAxesState("Powers"));
}

TEST_F(ModeContract, JumpGoesToTheModeOnlyWhenItAsksForIt) {
    motor->enabledRegularJump = true;
    a->setModeState(true);
    motor->setJumpActive(false);
    EXPECT_EQ(a->jumps, 0);
    EXPECT_TRUE(motor->jumpInput);  // the motor's own jump
    // Cleared by hand, because the first request set it; otherwise the last check could not tell
    // that the second request passed the motor by.
    motor->jumpInput = false;
    a->externalControllerJumpEnabled = true;
    motor->setJumpActive(false);
    EXPECT_EQ(a->jumps, 1);
    EXPECT_FALSE(motor->jumpInput);
}

}  // namespace
