// A change of player mode by its key and what the character carries in its hands: a crate is let
// go; while a weapon is out and the weapons do not follow a mode change, the change is refused
// and the crate stays held.
#include <gtest/gtest.h>

#include <string>

#include "src/character/states/playerStatesManager.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/grab/grabScene.h"

namespace {

class ModeChangeDrops : public GrabScene {
  protected:
    playerStatesManager* states = nullptr;
    playerWeaponsManager* weapons = nullptr;

    // The hero carrying a crate in its hands, with two player modes.
    void build() {
        makeHero();
        engine::Rigidbody& body = crate({0, 0.2f, 1});
        body.sceneObject().addComponent<grabPhysicalObjectSystem>().IKSystemEnabled = false;
        weapons = &hero->addComponent<playerWeaponsManager>();
        states = &hero->addComponent<playerStatesManager>();
        for (const char* name : {"Weapons", "Powers"}) {
            playerStatesManager::playerMode mode;
            mode.nameMode = name;
            states->playersMode.push_back(std::move(mode));
        }
        states->grabManager = grab;
        states->weaponsManager = weapons;
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&body.sceneObject()));
        ASSERT_TRUE(grab->isCarryingRegularPhysicalObject());
        step(5);
    }
};

TEST_F(ModeChangeDrops, TheModeKeyLetsGoOfACarriedCrate) {
    build();
    const std::string before = states->getCurrentPlayersModeName();
    states->inputChangeMode();
    EXPECT_NE(states->getCurrentPlayersModeName(), before);
    EXPECT_FALSE(grab->isGrabbedObject());
}

TEST_F(ModeChangeDrops, AWeaponThatHoldsTheModeKeepsTheCrateInHand) {
    build();
    weapons->carryingWeaponInThirdPerson = true;
    weapons->drawKeepWeaponWhenModeChanged = false;
    const std::string before = states->getCurrentPlayersModeName();
    states->inputChangeMode();
    EXPECT_EQ(states->getCurrentPlayersModeName(), before);
    EXPECT_TRUE(grab->isGrabbedObject());
}

}  // namespace
