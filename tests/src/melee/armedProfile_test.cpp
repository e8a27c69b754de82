// Arming a held melee weapon with its profile and undoing it on drop: the strafe mode (only in
// the 3D world, the earlier mode given back), the movement ids and sprint, the grab and drop
// remote events on the weapon, the quick-access slots' events, the weapon's place in the hand
// and the placement queries; the weapon's extra actions and damage-type buffs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/trailRenderer.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;
using profileInfo = grabbedObjectMeleeAttackSystem::grabbedWeaponInfo;
using extraAction = grabPhysicalObjectMeleeAttackSystem::extraActionMeleeWeaponInfo;
using buffInfo = grabPhysicalObjectMeleeAttackSystem::damageTypeAndReactionInfo;

// SetUp leaves an unarmed hero and a sword on the scene. A test shapes the profile or the sword
// first and then arms, because the settings are applied at the grab. Tests that never call profile
// run with no profile at all.
class ArmedProfile : public MeleeScene {
  protected:
    playerController* controller = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    // The remote events the listened objects received, in order.
    std::vector<std::string> heard;

    // Gives the object one remote event entry per name, each of which appends its own name to the
    // shared list. The order in that list is therefore the order of the calls, whichever object
    // was listening.
    void listen(engine::SceneObject& o, const std::vector<std::string>& names) {
        auto& receiver = o.addComponent<remoteEventSystem>();
        // The list gets its full size before any listener is added, so the entries do not move
        // while they are being filled.
        receiver.eventInfoList.resize(names.size());
        for (std::size_t i = 0; i < names.size(); ++i) {
            receiver.eventInfoList[i].Name = names[i];
            // The name is copied into the listener because the callers pass temporary lists, which
            // are gone by the time an event fires.
            receiver.eventInfoList[i].eventToActive.addListener(
                [this, name = names[i]] { heard.push_back(name); });
        }
    }

    void SetUp() override {
        makeHero();
        controller = &hero->addComponent<playerController>();
        // The component is switched off, and the tests work with its state through direct calls
        // and fields.
        controller->setEnabled(false);
        runner->playerControllerManager = controller;
        sword = &makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
        // This has to equal the profile's name exactly, as the profile is looked up by it. The
        // lookup minds case: "blade" finds nothing.
        sword->weaponInfoName = "Blade";
    }

    // Creates the profile on the first call and returns the same entry afterwards, so changes add
    // up within a test. The reference points into the runner's list, so a test that keeps it
    // should not add further profiles.
    profileInfo& profile() {
        if (runner->grabbedWeaponInfoList.empty()) {
            profileInfo p;
            p.Name = "Blade";
            runner->grabbedWeaponInfoList.push_back(p);
        }
        return runner->grabbedWeaponInfoList.front();
    }
};

TEST_F(ArmedProfile, theProfilesMovementSettingsLastWhileTheWeaponIsHeld) {
    profileInfo& p = profile();
    p.useStrafeMode = true;
    // The ids 3, 2 and 5 are all different and none is zero, so a mixed-up id shows while armed
    // and the zeros after the drop prove that each was put back.
    p.strafeIDUsed = 3;
    p.setNewIdleID = true;
    p.idleIDUsed = 2;
    p.setNewCrouchID = true;
    p.crouchIDUsed = 5;
    p.setSprintEnabledStateWithWeapon = true;
    p.sprintEnabledStateWithWeapon = false;
    p.setPreviousStrafeModeOnDropObject = true;
    // Set to true before arming, so that both the profile's false and the return to true after the
    // drop are visible changes.
    controller->sprintEnabled = true;
    arm(*sword);
    EXPECT_TRUE(controller->isLookAlwaysInCameraDirectionActive()) << "strafing";
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 3);
    EXPECT_FLOAT_EQ(controller->currentIdleID, 2);
    EXPECT_EQ(controller->getCurrentCrouchIDValue(), 5);
    EXPECT_FALSE(controller->sprintEnabled);
    EXPECT_EQ(sword->getCurrentCharacter(), hero);

    grab->dropObject();
    EXPECT_EQ(runner->getCurrentGrabbedWeaponInfo(), nullptr);
    EXPECT_FALSE(controller->isLookAlwaysInCameraDirectionActive()) << "the earlier mode back";
    EXPECT_EQ(controller->getCurrentStrafeIDValue(), 0);
    EXPECT_FLOAT_EQ(controller->currentIdleID, 0);
    EXPECT_EQ(controller->getCurrentCrouchIDValue(), 0);
    EXPECT_TRUE(controller->sprintEnabled);
    EXPECT_EQ(sword->getCurrentCharacter(), nullptr);
    EXPECT_GE(sword->getLastTimeWeaponDropped(), 0);
}

TEST_F(ArmedProfile, outsideTheThreeDimensionalWorldTheWeaponDoesNotStrafe) {
    profile().useStrafeMode = true;
    // The mode is changed before arming, since the strafe is decided when the weapon is taken.
    controller->lockedPlayerMovement = playerController::lockedPlayerMovementMode::world2_5d;
    arm(*sword);
    EXPECT_FALSE(controller->isLookAlwaysInCameraDirectionActive());
}

TEST_F(ArmedProfile, grabAndDropReachTheWeaponTheSlotsAndTheProfileOnceEach) {
    profileInfo& p = profile();
    p.useRemoteEventsOnGrabObject = true;
    p.remoteEventOnGrabObject = {"Glow"};
    p.useRemoteEventsOnDropObject = true;
    p.remoteEventOnDropObject = {"Dim"};
    p.useEventsOnGrabDropObject = true;
    int grabs = 0, drops = 0, hidden = 0, shown = 0;
    p.eventOnGrabObject.addListener([&] { ++grabs; });
    p.eventOnDropObject.addListener([&] { ++drops; });
    runner->hideInventoryQuickAccessSlotsWhenCarryingMeleeWeapon = true;
    runner->eventOnHideInventoryQuickAccessSlots.addListener([&] { ++hidden; });
    runner->eventOnShowInventoryQuickAccessSlots.addListener([&] { ++shown; });
    // The listener sits on the sword and not on the hero, so only events that reach the weapon
    // itself are recorded.
    listen(sword->sceneObject(), {"Glow", "Dim", "Spark"});
    arm(*sword);
    EXPECT_EQ(heard, std::vector<std::string>{"Glow"});
    EXPECT_EQ(grabs, 1);
    EXPECT_EQ(hidden, 1);
    // "Spark" is in no profile list. It is sent by name to whatever weapon is held, which is why
    // the same call after the drop adds nothing.
    runner->setRemoteEventOnCurrentMeleeWeapon("Spark");
    grab->dropObject();
    EXPECT_EQ(heard, (std::vector<std::string>{"Glow", "Spark", "Dim"}));
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(shown, 1);
    // Not held: no remote event reaches the weapon.
    runner->setRemoteEventOnCurrentMeleeWeapon("Spark");
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(ArmedProfile, theWeaponTakesTheProfilesPlaceInTheHandAndTheQueriesFollowTheSwitches) {
    profileInfo& p = profile();
    p.useCustomGrabbedWeaponReferencePosition = true;
    p.useGrabbedWeaponReferenceValues = true;
    p.grabbedWeaponReferenceValuesPosition = Vector3(0.1f, 0.2f, 0.3f);
    p.grabbedWeaponReferenceValuesEuler = Vector3(0, 90, 0);
    p.useReferenceToKeepObjectValues = true;
    p.referenceToKeepObjectValuesPosition = Vector3(0, 1, -0.2f);
    // The profile is already in the list with its values filled in, yet the answer is zero: the
    // query reads the profile of the held weapon, not the list.
    EXPECT_EQ(runner->getGrabbedWeaponReferenceValuesPosition(), Vector3::zero()) << "no profile";
    arm(*sword);
    runner->checkGrabbedMeleeWeaponLocalPositionRotationValues();
    EXPECT_LT(Vector3::distance(sword->transform().localPosition(), Vector3(0.1f, 0.2f, 0.3f)),
              1e-4f);
    EXPECT_NEAR(sword->transform().localEulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(runner->getGrabbedWeaponReferenceValuesEuler(), Vector3(0, 90, 0));
    EXPECT_EQ(runner->getReferenceToKeepObjectValuesPosition(), Vector3(0, 1, -0.2f));
    // The custom reference switch is on but no transform was assigned, so the query has only null
    // to return.
    EXPECT_EQ(runner->getCustomGrabbedWeaponReferencePosition(), nullptr)
        << "values, not a transform";
    // Changed after arming and seen at once by the next query, because the runner works on this
    // very entry of its list and not on a copy.
    p.useGrabbedWeaponReferenceValues = false;
    EXPECT_EQ(runner->getGrabbedWeaponReferenceValuesPosition(), Vector3::zero());
    EXPECT_EQ(runner->getReferenceToKeepObjectValuesPosition(), Vector3(0, 1, -0.2f))
        << "the kept values do not depend on the in-hand switch";
    EXPECT_EQ(runner->getGrabbedWeaponInfoByName("Blade"), &p);
    EXPECT_EQ(runner->getGrabbedWeaponInfoByName("blade"), nullptr);
}

TEST_F(ArmedProfile, extraActionsCycleOverEnabledOnesAndRunOnlyWhileTheThrowIsPaused) {
    listen(*hero, {"A on", "A off", "B on", "B off", "C on", "C off", "Use A", "Use C"});
    // Extra actions call their events on the holder through this system, so the hero listens here
    // instead of the sword.
    runner->mainRemoteEventSystem = hero->getComponent<remoteEventSystem>();
    sword->useExtraActions = true;
    for (const char* name : {"A", "B", "C"}) {
        extraAction a;
        a.Name = name;
        a.useRemoteEventToEnableAction = a.useRemoteEventToDisableAction = true;
        a.remoteEventToEnableAction = std::string(name) + " on";
        a.remoteEventToDisableAction = std::string(name) + " off";
        a.remoteEventToActivateAction = std::string("Use ") + name;
        sword->extraActionMeleeWeaponInfoList.push_back(a);
    }
    // A starts as the current action. Arming sends no "A on" for it, and disabling B, which is not
    // current, sends nothing either, so the first events heard come from the switch to C.
    sword->extraActionMeleeWeaponInfoList[0].isCurrentAction = true;
    arm(*sword);
    runner->disableExtraActionByName("B");
    runner->inputSetNextExtraActionOnMeleeWeapon();
    // From index 0 the next is 1, which is disabled, so the cycle goes on to 2. The old action's
    // disable event comes before the new one's enable event.
    EXPECT_EQ(sword->currentExtraActionIndex, 2) << "B is skipped";
    EXPECT_EQ(heard, (std::vector<std::string>{"A off", "C on"}));
    runner->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(heard.size(), 2u) << "refused while the throw action is not paused";
    runner->setThrowWeaponActionPausedState(true);
    runner->inputActivateCurrentExtraActionOnMeleeWeapon();
    EXPECT_EQ(heard.back(), "Use C");
    runner->inputSetNextExtraActionOnMeleeWeapon();
    // From index 2 the next is past the end of the three entries, so the cycle starts again at 0,
    // where A is still enabled.
    EXPECT_EQ(sword->currentExtraActionIndex, 0) << "wraps";
    // With none enabled the cycle still moves on to the next index.
    for (const char* name : {"A", "B", "C"}) runner->disableExtraActionByName(name);
    runner->inputSetNextExtraActionOnMeleeWeapon();
    EXPECT_EQ(sword->currentExtraActionIndex, 1);
    // Dropping the weapon goes back to the first action.
    heard.clear();
    grab->dropObject();
    // A was disabled in the loop above and still becomes current: the reset on drop goes to the
    // first index without asking whether it is enabled.
    EXPECT_EQ(sword->currentExtraActionIndex, 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"B off", "A on"}));
}

// Only one buff is active at a time. Starting another ends the running one, with its deactivate
// event, and stops its timer, so that each buff's end event comes exactly once.
TEST_F(ArmedProfile, aDamageTypeBuffReplacesTheOthersAndEndsAfterItsDuration) {
    int fireOff = 0, iceOff = 0;
    for (auto [name, id] : {std::pair{"Fire Oil", 4}, std::pair{"Ice Oil", 7}}) {
        buffInfo b;
        b.Name = b.buffObjectName = name;
        b.damageTypeID = id;
        b.useDamageTypeDuration = true;
        b.damageTypeDuration = 1;
        b.useEventToDeactivateDamageType = true;
        sword->damageTypeAndReactionInfoList.push_back(b);
    }
    // The listeners are added to the stored entries, each with its own counter, so a buff ended in
    // place of the other would show.
    sword->damageTypeAndReactionInfoList[0].eventToDeactivateDamageType.addListener(
        [&] { ++fireOff; });
    sword->damageTypeAndReactionInfoList[1].eventToDeactivateDamageType.addListener(
        [&] { ++iceOff; });
    // Refused without a held weapon, even though the sword has an entry of this name. With the
    // sword in hand, an unknown name is refused as well.
    EXPECT_FALSE(runner->setDamageTypeAndReactionInfo("Fire Oil")) << "no weapon held";
    arm(*sword);
    EXPECT_FALSE(runner->setDamageTypeAndReactionInfo("Lamp Oil"));
    ASSERT_TRUE(runner->setDamageTypeAndReactionInfo("Fire Oil"));
    EXPECT_EQ(sword->generalDamageTypeID, 4);
    step(30);
    ASSERT_TRUE(runner->setDamageTypeAndReactionInfo("Ice Oil"));
    EXPECT_EQ(fireOff, 1) << "the fire buff ends when the ice buff starts";
    EXPECT_EQ(sword->generalDamageTypeID, 7);
    // Fire began 30 frames before ice, so after 45 more it is at 75 of its 60 frames and would
    // have ended, while ice is only at 45. The next 20 bring ice to 65 and past its one second.
    step(45);
    EXPECT_TRUE(sword->damageTypeAndReactionInfoList[1].effectCurrentlyActive);
    step(20);
    EXPECT_FALSE(sword->damageTypeAndReactionInfoList[1].effectCurrentlyActive);
    EXPECT_EQ(iceOff, 1);
    EXPECT_EQ(fireOff, 1) << "the stopped timer of the fire buff never ran out";
    EXPECT_EQ(sword->generalDamageTypeID, 7) << "the id stays when the buff ends";
}

TEST_F(ArmedProfile, anAttackCallsItsRemoteEventsOnTheHolderWhenItStarts) {
    listen(*hero, {"Swing", "Shout"});
    // The second entry is switched from the plain event to the one with a string. "Shout"
    // therefore arrives in its own variable with the text and never appears in the list of names
    // heard.
    hero->getComponent<remoteEventSystem>()->eventInfoList[1].useRegularEvent = false;
    hero->getComponent<remoteEventSystem>()->eventInfoList[1].useStringOnEvent = true;
    std::string shouted;
    hero->getComponent<remoteEventSystem>()->eventInfoList[1].eventToActivateString.addListener(
        [&](const std::string& text) { shouted = text; });
    runner->mainRemoteEventSystem = hero->getComponent<remoteEventSystem>();
    attackInfo& a = sword->attackInfoList[0];
    a.remoteEventNameList = {"Swing"};
    a.useRemoteEventWithString = true;
    a.remoteEventWithStringName = "Shout";
    a.remoteEventString = "Hyah";
    arm(*sword);
    runner->playerControllerManager = nullptr;  // on the ground
    runner->inputActivateAttack();
    ASSERT_TRUE(runner->isAttackInProcess());
    // Naming events on the attack is not enough: the weapon's own switch for remote events has to
    // be on too.
    EXPECT_TRUE(heard.empty()) << "the attack's remote events are off";
    // The first attack has to be over before the next input, which must start a fresh attack for
    // its events to be called.
    step(120);
    sword->enableOrDisableRemoteEventsOnAttackList(true);
    runner->inputActivateAttack();
    ASSERT_TRUE(runner->isAttackInProcess());
    EXPECT_EQ(heard, std::vector<std::string>{"Swing"});
    EXPECT_EQ(shouted, "Hyah");
}

// The trail shows while the weapon flies; at the end it goes at once, or, with the weapon's
// component switched off, shortens faster and faster and then goes.
TEST_F(ArmedProfile, theTrailShowsInFlightAndFadesWhenTheWeaponIsOff) {
    auto& trail = object("Trail", &sword->transform()).addComponent<engine::TrailRenderer>();
    trail.setEnabled(false);
    sword->mainTraileRenderer = &trail;
    sword->useTrailOnThrowReturn = true;
    // The sword is never armed here. The throw and return handlers are called directly, with true
    // for the start of the flight and false for its end.
    sword->checkEventOnThrow(true);
    EXPECT_TRUE(trail.enabled());
    EXPECT_FLOAT_EQ(trail.time, 1);
    sword->checkEventOnThrow(false);
    EXPECT_FALSE(trail.enabled()) << "at once";
    sword->checkEventOnReturn(true);
    // Switched off before the return ends, because the weapon's enabled state at that moment
    // chooses between hiding the trail at once and fading it.
    sword->setEnabled(false);
    sword->checkEventOnReturn(false);
    EXPECT_TRUE(trail.enabled());
    // The steps add up to 1 + 2 + ... + 10 = 55 parts of 1/600, so about 0.91 s of the trail is
    // left. After 34 frames the sum is 595, and the 35th takes it past 600.
    step(10);
    EXPECT_TRUE(trail.enabled());
    EXPECT_LT(trail.time, 1);
    step(40);  // the step grows by a frame's 1/600 each frame: gone within 35 frames
    EXPECT_FALSE(trail.enabled());
}

}  // namespace
