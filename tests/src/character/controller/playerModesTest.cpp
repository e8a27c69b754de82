// Player modes and control modes switched by name and by cycling, with their callback lists
// firing in their fixed order.
#include <string>
#include <vector>

#include "src/character/controller/playerController.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/sceneFixture.h"

// Fills a states manager with three player modes and two control modes whose callbacks append "on"
// or "off" and the name to one shared log. The first step applies the starting modes and fires
// their callbacks, so each test steps once before it acts. Tests that compare the log clear it
// between actions, which leaves just the callbacks of the calls under test. Where a change is
// refused, the tests read the current mode's name instead.
class PlayerModes : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> calls;
    playerStatesManager* states = nullptr;

    void SetUp() override {
        states = &objectWith<playerStatesManager>("Player States");
        // The order of this list matters: cycling moves through it by position, and the first
        // entry is the mode applied at the start.
        for (const char* name : {"Weapons", "Powers", "Melee"}) {
            playerStatesManager::playerMode mode;
            mode.nameMode = name;
            // The listeners outlive the loop, so each one holds its own copy of the name.
            const std::string n = name;
            mode.activatePlayerModeEvent.addListener([this, n] { calls.push_back("on " + n); });
            mode.deactivatePlayerModeEvent.addListener([this, n] { calls.push_back("off " + n); });
            states->playersMode.push_back(std::move(mode));
        }
        for (const char* name : {"Regular Mode", "Stealth Mode"}) {
            playerStatesManager::playerControl control;
            control.Name = name;
            const std::string n = name;
            control.activateControlModeEvent.addListener([this, n] { calls.push_back("on " + n); });
            control.deactivateControlModeEvent.addListener(
                [this, n] { calls.push_back("off " + n); });
            states->playerControlList.push_back(std::move(control));
        }
    }
};

TEST_F(PlayerModes, ModesSwitchWithDeactivationsBeforeTheActivation) {
    step(1);
    // The two kinds differ at the start. Player modes fire only the activation of the first entry,
    // while control modes also fire the deactivation of the one not chosen.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"on Weapons", "on Regular Mode", "off Stealth Mode"}));
    EXPECT_EQ(states->getCurrentPlayersModeName(), "Weapons");

    calls.clear();
    states->setPlayerModeByName("Melee");
    // "Powers" was not active, so its deactivation does not fire.
    EXPECT_EQ(calls, (std::vector<std::string>{"off Weapons", "on Melee"}));
    calls.clear();
    states->setPlayerModeByName("Melee");
    EXPECT_EQ(calls, (std::vector<std::string>{"on Melee"})) << "the current mode is applied again";
    calls.clear();
    states->setPlayerModeByName("Flying");
    EXPECT_TRUE(calls.empty()) << "an unknown name changes nothing";

    // Cycling skips a disabled mode and wraps round.
    states->playersMode[0].modeEnabled = false;
    // From "Melee" at position 2 the index wraps to 0, finds "Weapons" disabled and settles on
    // "Powers" at 1.
    states->setModeIndex();
    EXPECT_EQ(states->getCurrentPlayersModeName(), "Powers");
    calls.clear();
    states->setModeIndex();
    EXPECT_EQ(calls, (std::vector<std::string>{"off Powers", "on Melee"}));
}

TEST_F(PlayerModes, ControlModesFireOnlyOnAChangeAndToggleBackToTheDefault) {
    step(1);
    calls.clear();
    states->setCurrentControlMode("Regular Mode");
    EXPECT_TRUE(calls.empty()) << "already current";
    states->toogleCurrentControlMode("Stealth Mode");
    EXPECT_EQ(calls, (std::vector<std::string>{"off Regular Mode", "on Stealth Mode"}));
    calls.clear();
    // Toggling the mode that is already current falls back to "Regular Mode".
    states->toogleCurrentControlMode("Stealth Mode");
    EXPECT_EQ(states->currentControlStateName, "Regular Mode");
    // Control callbacks follow list order, not deactivation first: here "on" comes before "off",
    // while the switch to "Stealth Mode" above gave the reverse.
    EXPECT_EQ(calls, (std::vector<std::string>{"on Regular Mode", "off Stealth Mode"}));
    calls.clear();
    states->setCurrentControlMode("Unknown");
    // Unlike an unknown player mode, an unknown control mode is stored as the current name, and
    // every entry is deactivated because none matches.
    EXPECT_EQ(states->currentControlStateName, "Unknown");
    EXPECT_EQ(calls, (std::vector<std::string>{"off Regular Mode", "off Stealth Mode"}));
    // Cycling goes on from the last control mode that matched.
    states->setNextPlayerControl();
    // The last match was "Regular Mode" at position 0, so the next is position 1, even though the
    // current name is in neither entry.
    EXPECT_EQ(states->currentControlStateName, "Stealth Mode");
}

// The mode input waits while the character is busy, and no mode changes while a weapon is
// carried unless the weapons manager draws and keeps it on a mode change.
TEST_F(PlayerModes, TheModeInputAndTheWeaponGuardRefuseAChange) {
    auto& motor = object("Character").addComponent<playerController>();
    auto& weapons = motor.sceneObject().addComponent<playerWeaponsManager>();
    states->playerManager = &motor;
    states->weaponsManager = &weapons;
    step(1);
    // Each flag is raised alone and lowered again, which shows that any one of them is enough to
    // block the input. The same call succeeds right after the loop, so the flags were what held it
    // back.
    for (bool* busy : {&motor.driving, &motor.usingDevice, &motor.actionActive}) {
        *busy = true;
        states->inputChangeMode();
        EXPECT_EQ(states->getCurrentPlayersModeName(), "Weapons");
        *busy = false;
    }
    states->inputChangeMode();
    EXPECT_EQ(states->getCurrentPlayersModeName(), "Powers");

    // This guard sits on the switch by name too, not only on the input.
    weapons.carryingWeaponInThirdPerson = true;
    states->setPlayerModeByName("Melee");
    EXPECT_EQ(states->getCurrentPlayersModeName(), "Powers");
    // The weapon is still carried here; this option alone lets the change through.
    weapons.drawKeepWeaponWhenModeChanged = true;
    states->setPlayerModeByName("Melee");
    EXPECT_EQ(states->getCurrentPlayersModeName(), "Melee");
}

TEST_F(PlayerModes, NamedStatesFireTheirListAndLeaveDisabledOnesAlone) {
    for (const char* name : {"Hidden", "Seen", "Locked"}) {
        playerStatesManager::playerStateInfo s;
        s.Name = name;
        s.stateEnabled = std::string(name) != "Locked";
        // The disabled state starts active, so being left alone can be told apart from being
        // cleared.
        s.stateActive = std::string(name) == "Locked";
        const std::string n = name;
        s.eventOnState.addListener([this, n] { calls.push_back("state " + n); });
        states->playerStateInfoList.push_back(std::move(s));
    }
    step(1);
    calls.clear();
    states->setPlayerStateByName("Hidden");
    states->setPlayerStateByName("Seen");
    EXPECT_EQ(calls, (std::vector<std::string>{"state Hidden", "state Seen"}));
    // Setting "Seen" cleared "Hidden": among the enabled states, the new one replaces the old.
    EXPECT_FALSE(states->playerStateInfoList[0].stateActive);
    EXPECT_TRUE(states->playerStateInfoList[1].stateActive);
    EXPECT_TRUE(states->playerStateInfoList[2].stateActive) << "disabled: left as it was";
    // No audio element was added in this fixture, and the lookup answers with null.
    EXPECT_EQ(states->getAudioSourceElement("Footsteps"), nullptr);
}
