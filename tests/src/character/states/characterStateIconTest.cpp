// The awareness icons of a character: one state shown at a time, the timed hide, the screen icon
// in first person, and the controller's forwarding of icons and of the weapons' carry check.
#include "src/character/states/characterStateIconSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/character/motorScene.h"

namespace {

// Fixture with a character on a floor and two awareness states: Wondering, with an icon above the
// character and another on the screen, and Surprised, with an icon above that hides after a time.
// The tests ask the controller for a state by name, then read the outcome from the icons' active
// flags and from the icon system's current state.
class StateIcons : public MotorScene {
  protected:
    characterStateIconSystem* icons = nullptr;
    engine::SceneObject* wonderingAbove = nullptr;
    engine::SceneObject* wonderingScreen = nullptr;
    engine::SceneObject* surprisedAbove = nullptr;

    // The icon starts inactive, so a later true from activeSelf shows that the icon system
    // switched it on.
    engine::SceneObject& icon(const char* name) {
        engine::SceneObject& o = object(name);
        o.setActive(false);
        return o;
    }

    void SetUp() override {
        addFloor();
        playerController& m = addCharacter({0, 0.02f, 0}, false);
        icons = &character->addComponent<characterStateIconSystem>();
        // The links run both ways: the icon system gets the controller whose view mode the tests
        // switch, and the controller gets the icon system to which it forwards state names.
        icons->playerControllerManager = &m;
        m.characterStateIconManager = icons;
        wonderingAbove = &icon("Wondering Above");
        wonderingScreen = &icon("Wondering On Screen");
        surprisedAbove = &icon("Surprised Above");
        characterStateIconSystem::characterStateInfo wondering;
        wondering.Name = "Wondering";
        wondering.iconGameObjectThirdPerson = wonderingAbove;
        wondering.iconGameObjectFirstPerson = wonderingScreen;
        characterStateIconSystem::characterStateInfo surprised;
        surprised.Name = "Surprised";
        surprised.iconGameObjectThirdPerson = surprisedAbove;
        surprised.hideAfterTime = true;
        surprised.hideAfterTimeAmount = 3;
        icons->characterStateInfoList = {wondering, surprised};
        step(2);
    }
};

}  // namespace

TEST_F(StateIcons, OneStateIsShownAtATimeAndATimedOneHidesItself) {
    motor->setCharacterStateIcon("Wondering");
    EXPECT_TRUE(wonderingAbove->activeSelf());
    EXPECT_FALSE(wonderingScreen->activeSelf()) << "in third person the icon stands above";
    EXPECT_EQ(icons->currentCharacterStateName, "Wondering");

    motor->setCharacterStateIcon("Surprised");
    EXPECT_FALSE(wonderingAbove->activeSelf());
    EXPECT_TRUE(surprisedAbove->activeSelf());
    // At 1/60 s a step, 170 steps are 2.83 s, just short of the 3 s limit. The 15 that follow
    // bring the total to 185 steps, or 3.08 s, just past it.
    step(170);
    EXPECT_TRUE(surprisedAbove->activeSelf()) << "shown for its 3 s";
    step(15);
    EXPECT_FALSE(surprisedAbove->activeSelf());
    EXPECT_EQ(icons->currentCharacterStateName, "");
    motor->setCharacterStateIcon("Surprised");
    EXPECT_TRUE(surprisedAbove->activeSelf()) << "a hidden state can be set again";

    // A name no state has hides them all and leaves no current state.
    motor->setCharacterStateIcon("Asleep");
    EXPECT_FALSE(surprisedAbove->activeSelf());
    EXPECT_EQ(icons->currentCharacterState, -1);
}

TEST_F(StateIcons, InFirstPersonTheScreenIconShowsAndDisablingForgetsTheState) {
    motor->firstPersonActive = true;
    motor->setCharacterStateIcon("Wondering");
    EXPECT_FALSE(wonderingAbove->activeSelf());
    EXPECT_TRUE(wonderingScreen->activeSelf());

    // Back in third person the shown state moves to the icon above.
    motor->firstPersonActive = false;
    // The test writes the view flag directly, so it also has to request the icon update that goes
    // with a change of view.
    icons->checkCharacterStateIconForViewChange();
    EXPECT_TRUE(wonderingAbove->activeSelf());
    EXPECT_FALSE(wonderingScreen->activeSelf());

    motor->disableCharacterStateIcon();
    EXPECT_FALSE(wonderingAbove->activeSelf());
    EXPECT_EQ(icons->currentCharacterStateName, "");
    // The icon is already hidden at this point, so finding it inactive below means that the
    // request did not show it.
    icons->statesEnabled = false;
    motor->setCharacterStateIcon("Wondering");
    EXPECT_FALSE(wonderingAbove->activeSelf()) << "states switched off show nothing";
}

TEST_F(StateIcons, TheCarryCheckNeedsAWeaponsManagerAndFailsWhileAWeaponChanges) {
    EXPECT_FALSE(motor->checkPlayerIsNotCarringWeapons()) << "no weapons manager";
    // Without an icon system the controller's call must return quietly and leave the icons as they
    // were.
    motor->characterStateIconManager = nullptr;
    motor->setCharacterStateIcon("Wondering");
    EXPECT_FALSE(wonderingAbove->activeSelf());

    engine::SceneObject& other = object("Armed");
    other.transform().setPosition({5, 0.02f, 0});
    auto& weapons = other.addComponent<playerWeaponsManager>();
    playerController& armed = other.addComponent<playerController>();
    armed.weaponsManager = &weapons;
    step(2);
    weapons.anyWeaponAvailable = false;
    EXPECT_TRUE(armed.checkPlayerIsNotCarringWeapons()) << "nothing owned";
    weapons.anyWeaponAvailable = true;
    EXPECT_TRUE(armed.checkPlayerIsNotCarringWeapons());
    weapons.changingWeapon = true;
    EXPECT_FALSE(armed.checkPlayerIsNotCarringWeapons());
    // The first flag is cleared before the second is set, so the refusal below can come only from
    // keepingWeapon.
    weapons.changingWeapon = false;
    weapons.keepingWeapon = true;
    EXPECT_FALSE(armed.checkPlayerIsNotCarringWeapons());
}
