// Resources through the damage entry point: what each operation reaches, the limits of the
// amount-to-pick reservations, and the failures that must not read as success.
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audioSource.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/meters/staminaSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/combat/combatScene.h"

namespace {

using engine::SceneObject;

// Each test builds a small scene of objects and components, changes one resource through the
// static applyDamage functions, then reads the result back from the component itself or from a
// query. The calls get the scene object, so whatever they change must be reached from that object;
// the fixture therefore links the stamina meter into the registry by hand. Where a meter sets
// itself up at start, step() has to run before the test writes its numbers. The inherited log
// shows which calls report something and which stay silent.
class ResourceTransfers : public CombatScene {
  protected:
    staminaSystem& staminaOn(SceneObject& character, float amount, float max) {
        auto& registry = character.addComponent<playerComponentsManager>();
        auto& s = character.addComponent<staminaSystem>();
        s.useStaminaEnabled = true;
        s.originalStaminaAmount = max;
        s.staminaAmount = amount;
        // The meter and its aux copy start equal, so nothing counts as already reserved.
        s.auxStaminaAmount = amount;
        registry.mainStaminaSystem = &s;
        return s;
    }
};

TEST_F(ResourceTransfers, RefillingFullStaminaAddsOnlyWhatIsMissing) {
    SceneObject& runner = object("Runner");
    staminaSystem& s = staminaOn(runner, 30, 100);
    step();
    // The meter takes its maximum from its amount at start.
    s.originalStaminaAmount = 100;
    // Start ran with an amount of 30 and would leave 30 as the maximum, so the amount is written
    // again beside the restored 100 to leave 70 missing.
    s.staminaAmount = 30;
    // With the last argument true the 5 is not what gets added: the meter goes from 30 to 100, not
    // to 35.
    applyDamage::setStamina(5, &runner, true);
    EXPECT_EQ(s.getCurrentStaminaAmount(), 100);
    // Nothing missing: nothing happens.
    applyDamage::setStamina(5, &runner, true);
    EXPECT_EQ(s.getCurrentStaminaAmount(), 100);
}

TEST_F(ResourceTransfers, PicksReserveTheRoomAndLogTheirAmounts) {
    SceneObject& runner = object("Runner");
    staminaSystem& s = staminaOn(runner, 60, 100);
    step();
    // Without this line the maximum would still be the 60 taken at start, leaving no room, and the
    // first pick would answer 0.
    s.originalStaminaAmount = 100;
    s.staminaAmount = 60;
    s.auxStaminaAmount = 60;
    // Each pick counts the earlier ones as taken although no stamina has been added yet. From 60
    // of 100 the room is 40, so 25 is granted in full; 85 is then spoken for, which leaves 15; the
    // third pick finds nothing.
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(&runner, 25), 25);
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(&runner, 25), 15);
    EXPECT_EQ(applyDamage::getStaminaAmountToPick(&runner, 25), 0);
    // The logged room is measured before the pick is granted: 100 - 60 = 40 for the first pick and
    // 100 - 85 = 15 for the second.
    EXPECT_TRUE(log.contains("amount to refill 40"));
    EXPECT_TRUE(log.contains("amount to refill 15"));
    EXPECT_TRUE(log.contains("25"));
}

TEST_F(ResourceTransfers, FullPowersTakeNoEnergyAndEnergyStopsAtItsMaximum) {
    SceneObject& caster = object("Caster");
    auto& powers = caster.addComponent<otherPowers>();
    step();
    // The amounts are written after the step, so nothing the component does at start can replace
    // them. Power and its aux copy both sit at the maximum, so a pick has no room to reserve.
    powers.shootsettings.maxPowerAmount = 50;
    powers.shootsettings.powerAmount = 50;
    powers.auxPowerAmount = 50;
    EXPECT_EQ(applyDamage::getEnergyAmountToPick(&caster, 20), 0);
    EXPECT_TRUE(applyDamage::checkIfMaxEnergy(&caster));
    // 50 - 30 leaves 20. The next call would bring that to 120 and is cut at the maximum of 50.
    applyDamage::removeEnergy(30, &caster);
    EXPECT_EQ(applyDamage::getCurrentEnergyAmount(&caster), 20);
    applyDamage::setEnergy(100, &caster);
    EXPECT_EQ(applyDamage::getCurrentEnergyAmount(&caster), 50);
    EXPECT_EQ(applyDamage::getMaxEnergyAmount(&caster), 50);
}

TEST_F(ResourceTransfers, MissingTargetsAnswerNothingAndFailuresSayFalse) {
    SceneObject& rock = object("Rock");
    step();
    // The rock was given no components, so there is no meter to ask, and the queries answer 0
    // instead of failing.
    EXPECT_EQ(applyDamage::getEnergyAmountToPick(&rock, 10), 0);
    EXPECT_EQ(applyDamage::getFuelAmountToPick(&rock, 10), 0);
    EXPECT_EQ(applyDamage::getShieldAmountToPick(&rock, 10), 0);
    EXPECT_EQ(applyDamage::getCurrentEnergyAmount(&rock), 0);
    // Healing and paying something without health or money has no result to compare; the test only
    // needs both calls to return.
    applyDamage::setHeal(10, &rock);
    applyDamage::setMoney(10, &rock, false, {});
    // No character: a warning, and false rather than a success.
    EXPECT_FALSE(applyDamage::addInventoryExtraSpace(nullptr, 3));
    EXPECT_TRUE(
        log.contains("WARNING: not character has being sent to the function to get inventory "
                     "objects, make sure a player has been assigned"));
    // A weapon the character does not carry: nothing taken and nothing logged.
    auto& weapons = object("Shooter").addComponent<playerWeaponsManager>();
    // The inventory warning above is still in the log and would break the check for an empty log
    // below.
    log.clear();
    EXPECT_EQ(applyDamage::getPlayerWeaponAmmoAmountToPick(&weapons, "Pistol", 12), 0);
    EXPECT_TRUE(log.entries().empty());
}

}  // namespace

namespace {

TEST_F(ResourceTransfers, VehicleWeaponAmmoFillsTheLastEnabledWeaponOfThatName) {
    SceneObject& tank = object("Tank");
    auto& weapons = tank.addComponent<vehicleWeaponSystem>();
    weapons.weapons.resize(3);
    // All three records share one name, so only their order and their enabled flag can decide
    // which one is filled.
    for (auto& w : weapons.weapons) {
        w.Name = "Cannon";
        w.enabled = true;
        w.ammoLimit = 20;
        w.auxRemainAmmo = 12;
    }
    // Switching off the last record makes index 1 the last enabled one. Index 0 is enabled too and
    // gets 20 rounds of room, so if it were chosen by mistake the second pick would answer 5
    // instead of 3.
    weapons.weapons[2].enabled = false;
    weapons.weapons[0].auxRemainAmmo = 0;
    log.clear();
    // The second record is the last enabled one: 8 rounds of room, reserved at once.
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(&weapons, "Cannon", 5), 5);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(&weapons, "Cannon", 5), 3);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(&weapons, "Cannon", 5), 0);
    // The grants are added to the aux count of the chosen record, 12 + 5 + 3 = 20, which is its
    // limit. Index 0 must still read 0.
    EXPECT_EQ(weapons.weapons[1].auxRemainAmmo, 20);
    EXPECT_EQ(weapons.weapons[0].auxRemainAmmo, 0);
    // Weapon names are compared with case, so "cannon" finds no record.
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(&weapons, "cannon", 5), 0);
    EXPECT_EQ(applyDamage::getVehicleWeaponAmmoAmountToPick(nullptr, "Cannon", 5), 0);
    // Vehicles print nothing.
    EXPECT_TRUE(log.entries().empty());
    // Commands and queries on what is not a vehicle do nothing.
    EXPECT_EQ(applyDamage::getVehicleRadius(&tank), -1);
    applyDamage::ejectAllPassengersFromVehicle(&tank);
    applyDamage::setReducedVehicleSpeed(nullptr, 0.5f);
}

TEST_F(ResourceTransfers, CharactersAroundReachThePlayersRemoteEvents) {
    SceneObject& player = object("Player");
    auto& events = player.addComponent<remoteEventSystem>();
    events.eventInfoList.resize(1);
    // The reference points into the list, so the list must not be resized after this.
    remoteEventSystem::eventInfo& added = events.eventInfoList[0];
    added.Name = "Add Around";
    added.useTransformOnEvent = true;
    std::vector<engine::Transform*> sent;
    // The listener stores the pointers it receives, which lets the test check both how often the
    // event fired and which transform it carried.
    added.eventToActiveTransform.addListener([&](engine::Transform* t) { sent.push_back(t); });
    step();
    SceneObject& bandit = object("Bandit");
    applyDamage::sendCharacterAroundToAdd(&player, &bandit.transform(), "Add Around");
    // Without a player there is no event list to search, so the count checked below stays at one.
    applyDamage::sendCharacterAroundToRemove(nullptr, &bandit.transform(), "Add Around");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], &bandit.transform());
    EXPECT_EQ(applyDamage::getAudioSource(nullptr, "Steps"), nullptr);
    EXPECT_EQ(applyDamage::getAudioSource(&player, "Steps"), nullptr);
}

TEST_F(ResourceTransfers, AnObjectLetGoInAGravityRoomStaysThereAndFloats) {
    SceneObject& holder = object("Holder");
    auto& gravity = holder.addComponent<gravitySystem>();
    SceneObject& crate = object("Crate");
    auto& body = crate.addComponent<engine::Rigidbody>();
    // Outside a room nothing changes.
    applyDamage::checkGravityRoomForGrabbedObject(&crate, &holder);
    // The crate has no state yet, so the one found later must have been added by the call itself.
    EXPECT_EQ(crate.getComponent<grabbedObjectState>(), nullptr);
    EXPECT_TRUE(body.useGravity());
    // The flag is set on the holder, not on the crate: the object takes over the room its holder
    // is in.
    gravity.playerInsideGravityRoom = true;
    applyDamage::checkGravityRoomForGrabbedObject(&crate, &holder);
    grabbedObjectState* state = crate.getComponent<grabbedObjectState>();
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->insideZeroGravityRoom);
    // The state remembers who held the crate while reporting it as not grabbed, because it has
    // already been let go.
    EXPECT_EQ(state->getCurrentHolder(), &holder);
    EXPECT_FALSE(state->isGrabbedState());
    EXPECT_FALSE(body.useGravity());
    // A second call keeps the one state.
    applyDamage::checkGravityRoomForGrabbedObject(&crate, &holder);
    EXPECT_EQ(crate.getComponents<grabbedObjectState>().size(), 1u);
}

TEST_F(ResourceTransfers, StrengthRaisesTheGrabStrengthAndWritesItsStat) {
    SceneObject& player = object("Player");
    auto& registry = player.addComponent<playerComponentsManager>();
    auto& grab = player.addComponent<grabObjects>();
    auto& stats = player.addComponent<playerStatsSystem>();
    stats.statInfoList.resize(1);
    stats.statInfoList[0].Name = "Strength";
    // The grab component is reached through the registry, so it has to be linked before the call.
    registry.mainGrabObjects = &grab;
    step();
    grab.strengthAmount = 2;
    applyDamage::increaseStrengthAmountAndUpdateStat(1.5f, &player);
    EXPECT_FLOAT_EQ(grab.strengthAmount, 3.5f);
    // The stat receives the new total of 2 + 1.5, not the increase of 1.5.
    EXPECT_FLOAT_EQ(stats.getStatValue("Strength"), 3.5f);
    // Nobody to raise: nothing happens.
    applyDamage::increaseStrengthAmountAndUpdateStat(1, nullptr);
    EXPECT_FLOAT_EQ(grab.strengthAmount, 3.5f);
}

TEST_F(ResourceTransfers, AVehiclesSoundsAndInteractionTriggerAnswerThroughTheEntryPoint) {
    SceneObject& car = object("Car");
    auto& hub = car.addComponent<vehicleHUDManager>();
    auto& rider = car.addComponent<IKDrivingSystem>();
    auto& horn = car.addComponent<engine::AudioSource>();
    SceneObject& door = object("Door");
    door.transform().setParent(&car.transform(), false);
    auto& trigger = door.addComponent<engine::BoxCollider>();
    trigger.setIsTrigger(true);
    // The trigger sits on a child object, and the rider system's main collider is the link that
    // leads from the car to it.
    rider.mainCollider = &trigger;
    hub.IKDrivingManager = &rider;
    hub.audioSourceList.push_back({"Horn", &horn});
    step();
    EXPECT_EQ(applyDamage::getAudioSource(&car, "Horn"), &horn);
    // The name is matched exactly.
    EXPECT_EQ(applyDamage::getAudioSource(&car, "horn"), nullptr);
    // The state passed in is that of the trigger, while the hub stores the opposite: false turns
    // the collider off and makes the hub report interaction as disabled.
    applyDamage::setVehicleInteractionTriggerState(&car, false);
    EXPECT_FALSE(trigger.enabled());
    EXPECT_TRUE(hub.isInteractionDisabledOnVehicle());
    applyDamage::setVehicleInteractionTriggerState(&car, true);
    EXPECT_TRUE(trigger.enabled());
    EXPECT_FALSE(hub.isInteractionDisabledOnVehicle());
    // A vehicle without a rider system still records the state.
    hub.IKDrivingManager = nullptr;
    applyDamage::setVehicleInteractionTriggerState(&car, false);
    EXPECT_TRUE(hub.isInteractionDisabledOnVehicle());
    applyDamage::setVehicleInteractionTriggerState(nullptr, false);
}

}  // namespace
