// The bow: drawing, the real-time gates of aiming and shooting, cancelling a load, arrow types
// with the held bow's id list, and the aim state shared with the melee side.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "src/combat/bow/bowHolderSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Fixture for the bow tests: one character carries both the bow system and the melee system, and
// the bow it holds is a child object with its own holder component. Callbacks from the bow and
// from the holder append to the one `events` list, so a test can compare their order across both
// components, not just their number.
class BowScene : public testing_support::SceneFixture {
  protected:
    bowSystem* bow = nullptr;
    bowHolderSystem* holder = nullptr;
    grabbedObjectMeleeAttackSystem* melee = nullptr;
    std::vector<std::string> events;

    // The closing 150 frames are 2.5 s at 60 frames a second, so a test's first shot is held back
    // only by the aim gate and not by the two seconds between shots.
    void SetUp() override {
        engine::SceneObject& character = object("Archer");
        melee = &character.addComponent<grabbedObjectMeleeAttackSystem>();
        bow = &character.addComponent<bowSystem>();
        bow->mainGrabbedObjectMeleeAttackSystem = melee;
        // Ids equal list positions here, so a test may index the type list with a bow weapon id.
        for (int id : {0, 1, 2}) {
            bowSystem::bowWeaponSystemInfo type;
            type.Name = "Arrow " + std::to_string(id);
            type.bowWeaponID = id;
            bow->bowWeaponSystemInfoList.push_back(type);
        }
        engine::SceneObject& bowObject = object("Bow", &character.transform());
        // The held bow is set directly on the melee side, with no grab taking place. Drawing finds
        // the holder through this state; with `carryingObject` false no holder is picked up.
        melee->currentMeleeWeapon = &bowObject.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        melee->carryingObject = true;
        holder = &bowObject.addComponent<bowHolderSystem>();
        holder->canUseMultipleArrowType = true;
        holder->bowWeaponIDList = {0, 1, 2};
        bow->eventOnFireArrow.addListener([this] { events.push_back("fire"); });
        bow->eventOnCancelLoadBowOnStopAim.addListener([this] { events.push_back("cancel load"); });
        holder->eventOnStartAim.addListener([this] { events.push_back("holder start aim"); });
        holder->eventOnEndAim.addListener([this] { events.push_back("holder end aim"); });
        // Shots need two seconds since the last one, counted from the start of the clock.
        step(150);
    }
    // Runs frames for about `seconds` of real time.
    void wait(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
};

// Each gate is tried on both sides: the aim gate at 84 and 96 frames after the press, the gate
// between shots at 1.9 s and 2.1 s after the first one.
TEST_F(BowScene, ShotsWaitForTheAimAndThePreviousShotInRealTime) {
    bow->setBowActiveState(true);
    ASSERT_TRUE(bow->bowActive);
    bow->inputSetAimBowState(true);
    EXPECT_TRUE(bow->bowLoadedActive);
    EXPECT_TRUE(bow->aimingBowActive);
    bow->setPullBowState(true);
    wait(1.4f);
    bow->inputFireArrow();
    EXPECT_FALSE(bow->arrowIsFired) << "1.4 s after the aim press";
    wait(0.2f);
    bow->inputFireArrow();
    EXPECT_TRUE(bow->arrowIsFired) << "1.6 s after the aim press";
    // The count runs up over successive shots: a refused attempt leaves it at 1 and the second
    // arrow makes it 2.
    EXPECT_EQ(bow->getLastAmountOfFiredProjectiles(), 1);

    // The next shot needs a new pull start and two seconds since this one.
    bow->setPullBowState(true);
    wait(1.9f);
    bow->inputFireArrow();
    EXPECT_EQ(bow->getLastAmountOfFiredProjectiles(), 1) << "1.9 s after the shot";
    wait(0.2f);
    bow->inputFireArrow();
    EXPECT_EQ(bow->getLastAmountOfFiredProjectiles(), 2) << "2.1 s after the shot";
    // Four fire inputs leave two "fire" entries, so a refused one raises no event. The aim is held
    // throughout, hence a single "holder start aim".
    EXPECT_EQ(events, (std::vector<std::string>{"holder start aim", "fire", "fire"}));
}

TEST_F(BowScene, SlowMotionDoesNotStretchTheGates) {
    bow->setBowActiveState(true);
    bow->inputSetAimBowState(true);
    bow->setPullBowState(true);
    // At this scale 1.6 s of frames advance scaled time by only 0.16 s, so a gate counted in
    // scaled time would still refuse the shot.
    engine::Time::setTimeScale(0.1f);
    wait(1.6f);
    bow->inputFireArrow();
    EXPECT_TRUE(bow->arrowIsFired);
    // The scale is static state that outlasts the test body. The check above is an EXPECT, so this
    // line runs even when it fails.
    engine::Time::setTimeScale(1);
}

TEST_F(BowScene, ReleasingTheAimCancelsAnUnfiredArrowOnly) {
    bow->setBowActiveState(true);
    bow->inputSetAimBowState(true);
    bow->inputSetAimBowState(false);
    EXPECT_FALSE(bow->bowLoadedActive);
    EXPECT_FALSE(bow->aimingBowActive);
    // The load is cancelled before the holder hears that the aim has ended.
    EXPECT_EQ(events,
              (std::vector<std::string>{"holder start aim", "cancel load", "holder end aim"}));

    events.clear();
    bow->inputSetAimBowState(true);
    bow->setPullBowState(true);
    wait(1.6f);
    bow->inputFireArrow();
    bow->inputSetAimBowState(false);
    // With the arrow already gone there is nothing to unload, so "cancel load" is missing from
    // this sequence.
    EXPECT_EQ(events, (std::vector<std::string>{"holder start aim", "fire", "holder end aim"}));
}

TEST_F(BowScene, ArrowTypesCycleThroughTheHeldBowsList) {
    bow->setBowActiveState(true);
    EXPECT_EQ(bow->currentBowWeaponID, 0);
    EXPECT_TRUE(bow->bowWeaponSystemInfoList[0].isCurrentBowWeapon);
    bow->inputChangeArrowType();
    bow->inputChangeArrowType();
    EXPECT_EQ(bow->currentMultipleArrowTypeIndex, 2);
    bow->inputChangeArrowType();
    EXPECT_EQ(bow->currentMultipleArrowTypeIndex, 0) << "wraps after the last";
    bow->changeArrowTypeByIndex(1);
    EXPECT_EQ(bow->currentBowWeaponID, 1);
    bow->changeArrowTypeByIndex(5);
    EXPECT_EQ(bow->currentMultipleArrowTypeIndex, 0) << "a position past the list is the first";
    int current = 0;
    // Each flag adds 0 or 1, so a sum of 1 proves that a switch also clears the flag of the type
    // it leaves.
    for (const auto& type : bow->bowWeaponSystemInfoList) current += type.isCurrentBowWeapon;
    EXPECT_EQ(current, 1);

    // The index stands at 0 here, so a change let through while aiming would show as 1.
    bow->inputSetAimBowState(true);
    bow->inputChangeArrowType();
    EXPECT_EQ(bow->currentMultipleArrowTypeIndex, 0) << "no change while aiming";
}

TEST_F(BowScene, ADrawWithoutAHeldBowOnlyRaisesTheEnabledList) {
    // Must come before the draw, which is when the held bow is looked up.
    melee->carryingObject = false;
    int enabled = 0;
    bow->eventOnBowEnabled.addListener([&] { enabled++; });
    bow->setBowActiveState(true);
    EXPECT_EQ(enabled, 1);
    EXPECT_TRUE(bow->bowActive);
    EXPECT_EQ(bow->currentBowHolderSystem.get(), nullptr);
    // -1 means no arrow type is selected.
    EXPECT_EQ(bow->currentBowWeaponSystemInfo, -1);
}

TEST_F(BowScene, HolsteringALoadedBowUnloadsIt) {
    bow->setBowActiveState(true);
    bow->inputSetAimBowState(true);
    events.clear();
    bow->setBowActiveState(false);
    EXPECT_FALSE(bow->bowActive);
    EXPECT_FALSE(bow->bowLoadedActive);
    EXPECT_FALSE(bow->aimingBowActive);
    EXPECT_EQ(bow->currentBowHolderSystem.get(), nullptr);
    // Unlike releasing the aim, holstering drops the load without raising "cancel load"; only the
    // holder's end of aim is reported.
    EXPECT_EQ(events, (std::vector<std::string>{"holder end aim"}));
}

TEST_F(BowScene, TheMeleeSideMirrorsTheAimAndTheHeldBowCollidesOnlyWhileAimed) {
    // The grabbing component's stand-in collider for the held bow.
    auto& grab = melee->sceneObject().addComponent<grabObjects>();
    engine::SceneObject& clone = object("Bow Clone Collider", &melee->transform());
    auto& box = clone.addComponent<engine::BoxCollider>(engine::Vector3(0.2f, 1.2f, 0.1f));
    // Starts disabled, so finding it enabled later can only come from aiming.
    box.setEnabled(false);
    grab.grabbedObjectClonnedCollider = &box;
    melee->mainGrabObjects = &grab;
    // Its first frame empties the stand-in; holding the bow gives it the bow's size.
    step(1);
    box.setSize(engine::Vector3(0.2f, 1.2f, 0.1f));
    bow->activateBowCollisionWhenAiming = true;
    bow->setBowActiveState(true);
    bow->inputSetAimBowState(true);
    EXPECT_TRUE(melee->isAimingBowActive());
    // The collider comes on once the bow is in place.
    wait(0.7f);
    EXPECT_TRUE(box.enabled());
    bow->inputSetAimBowState(false);
    EXPECT_FALSE(melee->isAimingBowActive());
    // Checked with no frame in between: the collider goes off within the release call itself,
    // while switching it on takes time.
    EXPECT_FALSE(box.enabled());
    // Holstering while aimed clears both as well.
    bow->inputSetAimBowState(true);
    wait(0.7f);
    // The aim is not released first, so holstering alone has to clear the melee side's flag and
    // the collider.
    bow->setBowActiveState(false);
    EXPECT_FALSE(melee->aimingBowActive);
    EXPECT_FALSE(box.enabled());
}

}  // namespace
