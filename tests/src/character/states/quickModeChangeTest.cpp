// Quick modes and selections: the first press selects a mode (its events, its player mode or
// power), a second press uses it again without a change, a refused press changes nothing, a
// weapon change holds the input for its minimum time but never past a second, a release during
// a change is replayed only when asked, and cycling skips fire weapons without ammunition and
// disabled entries, with a minimum time between changes.
#include <string>
#include <vector>

#include "src/character/states/playerStatesManager.h"
#include "src/character/states/quickPlayerModeChangeSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/character/motorScene.h"

namespace {

// Replaces the change of player mode with a log line and a new current name, so the modes a test
// asks for need not exist in the states manager. The log pointer is used unchecked and has to be
// set before the first mode change.
class LoggingStates : public playerStatesManager {
  public:
    std::vector<std::string>* log = nullptr;
    void setPlayerModeByName(const std::string& modeName) override {
        log->push_back("mode " + modeName);
        currentPlayersModeName = modeName;
    }
};

}  // namespace

// Presses quick-mode keys on a character and reads back one shared log, in which the select,
// unselect and use events stand among the player mode requests, so their relative order can be
// checked. The calls go in a fixed order: build(), then mode() for each entry, then listen(),
// which hooks only the entries present at that moment. A test that leaves listen() out gets just
// the player mode requests in its log.
class QuickModes : public MotorScene {
  protected:
    quickPlayerModeChangeSystem* quick = nullptr;
    std::vector<std::string> log;

    void build() {
        addFloor();
        addCharacter({0, 0, 0}, false);
        auto& weapons = character->addComponent<playerWeaponsManager>();
        motor->weaponsManager = &weapons;
        auto& states = character->addComponent<LoggingStates>();
        states.log = &log;
        quick = &character->addComponent<quickPlayerModeChangeSystem>();
        quick->mainPlayerStatesManager = &states;
        step();
    }
    // The returned reference points into the vector and may dangle after the next call, since
    // adding an entry can move the others. Finish with one entry before adding another, or reach
    // it by index.
    quickPlayerModeChangeSystem::quickModeInfo& mode(const std::string& name) {
        quickPlayerModeChangeSystem::quickModeInfo m;
        m.quickModeName = name;
        m.useEventsOnModeChange = m.useEventOnUseMode = true;
        quick->quickModeInfoList.push_back(std::move(m));
        auto& added = quick->quickModeInfoList.back();
        return added;
    }
    void listen() {
        for (auto& m : quick->quickModeInfoList) {
            const std::string n = m.quickModeName;
            m.eventOnSelectMode.addListener([this, n] { log.push_back(n + " selected"); });
            m.eventOnUnSelectMode.addListener([this, n] { log.push_back(n + " unselected"); });
            m.eventOnUseMode.addListener([this, n] { log.push_back(n + " used"); });
        }
    }
};

TEST_F(QuickModes, TheFirstPressSelectsAndTheSecondUsesAgain) {
    build();
    auto& sneak = mode("Sneak");
    sneak.setModeToSelect = true;
    sneak.playerModeToSelect = "Stealth";
    // From here on the sneak reference may no longer be valid, and the new entry is reached by its
    // index, 1.
    mode("Brawl").setModeToSelect = true;
    quick->quickModeInfoList[1].playerModeToSelect = "Combat";
    listen();

    quick->inputActivateMode("Sneak");
    quick->inputActivateMode("Sneak");
    quick->inputActivateMode("Unknown");
    // The first press sends the unselect event to Brawl although it was never current, and the
    // player mode is requested after the use event. The second press adds only "Sneak used", and
    // the unknown name adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"Brawl unselected", "Sneak selected", "Sneak used",
                                             "mode Stealth", "Sneak used"}));
    EXPECT_EQ(quick->currentModeName, "Sneak");

    log.clear();
    motor->canMove = false;  // refused: nothing changes
    quick->inputActivateMode("Brawl");
    EXPECT_TRUE(log.empty());
    motor->canMove = true;
    quick->inputActivateMode("Brawl");
    EXPECT_EQ(log, (std::vector<std::string>{"Sneak unselected", "Brawl selected", "Brawl used",
                                             "mode Combat"}));
    EXPECT_FALSE(quick->quickModeInfoList[0].isCurrentMode);
}

TEST_F(QuickModes, AWeaponChangeHoldsInputForItsTimeButNeverPastASecond) {
    struct Case {
        float minimum;
        int framesHeld;  // at 60 frames per second; the completion runs a frame after
    };
    // A minimum of 0.3 s is 18 frames, so the change still holds at 17 and is over at 20. A
    // minimum of 2 s would be 120 frames, but the limit of one second cuts it to 60: still held at
    // 59, over at 62.
    for (const Case c : {Case{0.3f, 17}, Case{2.0f, 59}}) {
        SCOPED_TRACE(c.minimum);
        build();
        auto& rifle = mode("Rifle");
        rifle.useWeaponOnMode = true;
        rifle.weaponNameToUse = "Rifle";
        quick->minWaitTimeToChangeMode = c.minimum;
        quick->inputActivateMode("Rifle");
        EXPECT_TRUE(quick->changeOfModeInProcess);
        step(c.framesHeld);
        EXPECT_TRUE(quick->changeOfModeInProcess);
        // This press must not restart the wait either: if it did, the three frames below would be
        // too few to finish the change.
        quick->inputActivateMode("Rifle");  // refused during the change
        step(3);
        EXPECT_FALSE(quick->changeOfModeInProcess);
        // The next round builds a new character and a new component; clearing the pointer keeps
        // the old one from being used by mistake.
        quick = nullptr;
    }
}

TEST_F(QuickModes, AReleaseDuringAChangeIsReplayedOnlyWhenAsked) {
    for (bool replay : {false, true}) {
        build();
        auto& rifle = mode("Rifle");
        rifle.useWeaponOnMode = true;
        rifle.modeUsesPressDownAndUpInput = true;
        quick->checkIfInputActiveModePressUpDuringModeCompleteCheck = replay;
        quick->inputActivateMode("Rifle");
        EXPECT_TRUE(quick->quickModeInfoList[0].pressDownActive);
        // The release arrives while the weapon change is still running, so it cannot take effect
        // at once. After the 30 frames below, the press is cleared if replay is on and stays down
        // if it is off.
        quick->inputActiveModePressUp("Rifle");
        EXPECT_TRUE(quick->quickModeInfoList[0].pressDownActive) << "held through the change";
        step(30);
        EXPECT_EQ(quick->quickModeInfoList[0].pressDownActive, !replay) << replay;
    }
}

TEST_F(QuickModes, CyclingSkipsEmptyWeaponsAndDisabledEntriesAndWaitsBetweenChanges) {
    build();
    quick->selectionInfoEnabled = true;
    // An entry with emptyWeapon set is a weapon that asks for the ammunition check, and nothing
    // here gives the character such a weapon. The other entries request a player mode of their own
    // name, which makes a change visible in the log.
    auto add = [&](const char* name, bool enabled, bool emptyWeapon) {
        quickPlayerModeChangeSystem::selectionInfo s;
        s.Name = name;
        s.selectionEnabled = enabled;
        s.setModeToSelect = !emptyWeapon;
        s.playerModeToSelect = name;
        s.selectionIsWeapon = emptyWeapon;
        s.checkIfWeaponHasRemainAmmo = emptyWeapon;
        s.weaponName = name;
        quick->selectionInfoList.push_back(s);
    };
    add("Fists", true, false);
    add("Empty Pistol", true, true);
    add("Locked", false, false);
    add("Powers", true, false);
    // With nothing selected yet, going forward lands on the first entry, not the second.
    quick->inputSetNextOrPreviousSelectionInfo(true);
    EXPECT_EQ(quick->currentSelectionInfoName, "Fists");
    step(6);  // 0.1 s: too soon
    quick->inputSetNextOrPreviousSelectionInfo(true);
    EXPECT_EQ(quick->currentSelectionInfoName, "Fists");
    // 6 + 18 = 24 frames, or 0.4 s since Fists was chosen, which is enough for the next change.
    step(18);
    // Goes from index 0 to 3: entry 1 has no ammunition and entry 2 is disabled. The backward step
    // further down passes the same two, from 3 to 0.
    quick->inputSetNextOrPreviousSelectionInfo(true);
    EXPECT_EQ(quick->currentSelectionInfoName, "Powers") << "past the empty pistol and the locked";
    EXPECT_EQ(log.back(), "mode Powers");
    step(20);
    quick->inputSetNextOrPreviousSelectionInfo(false);
    EXPECT_EQ(quick->currentSelectionInfoName, "Fists") << "back past the locked and the empty";
    EXPECT_EQ(quick->selectionInfoList[3].isCurrentSelection, false);

    // Enabling an entry with the switch on makes it the current one.
    step(20);
    quick->setSelectionModeEnabled("Locked");
    EXPECT_EQ(quick->currentSelectionInfoName, "Locked");
}

// A close-combat block mode raises the guard on its press and lowers it when another mode is
// chosen while it is held.
TEST_F(QuickModes, ABlockModeRaisesTheGuardUntilAnotherModeIsChosen) {
    build();
    auto& fists = character->addComponent<closeCombatSystem>();
    fists.blockEnabled = true;
    fists.currentPlayerMode = true;
    quick->mainCloseCombatSystem = &fists;
    // The reference is used up before the next mode() call, which may move the entries.
    auto& guard = mode("Guard");
    guard.modeIsCloseCombat = true;
    guard.modeUsedToBlock = true;
    guard.modeUsesPressDownAndUpInput = true;
    mode("Sneak");
    // The close-combat component was added after build() had run its frame, so it gets one of its
    // own before the first press.
    step();

    quick->inputActivateMode("Guard");
    EXPECT_TRUE(fists.blockActive);
    // Guard has had no release, so the lowered guard can only come from choosing another mode.
    quick->inputActivateMode("Sneak");
    EXPECT_FALSE(fists.blockActive);
}
