// Gravity volumes and object gravity: which contacts a volume acts on, how it records itself on a
// character, the direction it chooses, and loose bodies falling along a direction or toward a
// centre of their own, resting on a high-friction material.
#include <cmath>
#include <string>
#include <vector>

#include "content/weapons/fireWeapons.h"
#include "engine/physics/physicMaterial.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/gravity/artificialObjectGravity.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/objectToUseArtificialGravitySystem.h"
#include "src/character/gravity/setGravity.h"
#include "src/character/gravity/updateCharacterGravityTriggerSystem.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/src/character/motorScene.h"

using engine::Vector3;

class GravityVolume : public MotorScene {
  protected:
    gravitySystem* gravity = nullptr;

    playerController& player(Vector3 position) {
        playerController& m = addCharacter(position, false);
        character->setTag("Player");
        gravity = &character->addComponent<gravitySystem>();
        gravity->layer = ~(1 << characterLayer);
        gravity->playerControllerManager = &m;
        m.gravityManager = gravity;
        return m;
    }

    setGravity& volume(Vector3 position) {
        engine::SceneObject& v = object("Volume");
        v.transform().setPosition(position);
        v.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        setGravity& g = v.addComponent<setGravity>();
        g.useWithPlayer = true;
        g.useWithAnyRigidbody = true;
        return g;
    }

    engine::Rigidbody& crate(Vector3 position) {
        engine::SceneObject& c = object("Crate");
        c.transform().setPosition(position);
        // A unit box scaled down: the ground ray's length counts half the x scale.
        c.transform().setLocalScale(Vector3(0.5f, 0.5f, 0.5f));
        c.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        auto& rb = c.addComponent<engine::Rigidbody>();
        return rb;
    }
};

TEST_F(GravityVolume, ACharacterRecordsTheVolumeAndIgnoresItUntilItsGravityResets) {
    playerController& m = player({0, 5, 0});
    m.zeroGravityModeOn = true;
    setGravity& v = volume({20, 0, 0});
    v.changeGravityDirectionActive = true;
    v.useCustomGravityDirection = true;
    v.customGravityDirection = Vector3(1, 0, 0);  // the pull: the new up is -x
    v.typeOfTrigger = setGravity::triggerType::both;
    step(2);
    auto* capsule = character->getComponent<engine::CapsuleCollider>();

    // The direct change turns the character to the new up over its turn time.
    v.checkTriggerType(capsule, true);
    step(120);
    EXPECT_EQ(gravity->currentNormal, Vector3(-1, 0, 0));
    EXPECT_EQ(m.currentNormal, Vector3(-1, 0, 0));
    // A direct change forgets the volume, so entering again acts again (and finds the
    // normal already equal: no second turn).
    EXPECT_EQ(gravity->currentSetGravityManager.get(), nullptr);

    v.storeSetGravityManager = true;
    gravity->currentSetGravityManager = &v;
    v.customGravityDirection = Vector3(0, 0, 1);
    v.checkTriggerType(capsule, true);
    v.checkTriggerType(capsule, false);
    EXPECT_EQ(gravity->currentNormal, Vector3(-1, 0, 0)) << "a recording volume is ignored";

    gravity->currentSetGravityManager = nullptr;
    m.driving = true;
    v.checkTriggerType(capsule, true);
    EXPECT_EQ(gravity->currentNormal, Vector3(-1, 0, 0)) << "a driver is never affected";
    m.driving = false;

    // Null and trigger colliders change nothing.
    v.checkTriggerType(nullptr, true);
    capsule->setIsTrigger(true);
    v.checkTriggerType(capsule, true);
    EXPECT_EQ(gravity->currentNormal, Vector3(-1, 0, 0));
}

TEST_F(GravityVolume, TheDefaultEnterVolumeActsOnEnteringOnlyAndRestoresACustomForceOnExit) {
    playerController& m = player({0, 0.5f, 0});
    addFloor();
    setGravity& v = volume({0, 1, 0});
    v.setGravityMode = false;
    v.setCustomGravityForce = true;
    v.setCustomGravityForceOnCharactersEnabled = true;
    v.customGravityForce = -3;
    v.storeSetGravityManager = false;
    step(3);
    EXPECT_EQ(m.gravityForce, -3) << "the character stood inside from the start";
    m.setOriginalGravityForceValue();
    const float original = m.gravityForce;
    character->transform().setPosition({10, 0.5f, 0});
    step(3);
    EXPECT_EQ(m.gravityForce, original) << "leaving an enter volume changes nothing";

    v.typeOfTrigger = setGravity::triggerType::both;
    character->transform().setPosition({0, 0.5f, 0});
    step(3);
    EXPECT_EQ(m.gravityForce, -3);
    character->transform().setPosition({10, 0.5f, 0});
    step(3);
    EXPECT_EQ(m.gravityForce, original);
}

TEST_F(GravityVolume, TheCentrePointListFallsBackToTheCentreWhenAListedPointIsNearer) {
    setGravity& v = volume({0, 0, 0});
    engine::SceneObject& centre = object("Centre");
    centre.transform().setPosition({0, -10, 0});
    engine::SceneObject& a = object("A");
    a.transform().setPosition({5, 0, 0});
    engine::SceneObject& b = object("B");
    b.transform().setPosition({0, 4, 0});
    v.useCenterPoint = true;
    v.centerPoint = &centre.transform();
    v.useCenterPointList = true;
    v.centerPointList = {&a.transform(), &b.transform()};
    engine::SceneObject& handled = object("Handled");
    v.objectToChangeGravity = &handled;

    struct Case {
        Vector3 at;
        bool tooClose;
        Vector3 expected;
    } cases[] = {
        // B is nearest (4 m) and nearer than the centre (10 m): the centre wins.
        {{0, 0, 0}, true, Vector3(0, -1, 0)},
        // Without the fallback the nearest listed point wins.
        {{0, 0, 0}, false, Vector3(0, 1, 0)},
        // Far below, the centre is nearer than every listed point: the nearest listed one wins.
        {{0, -12, 0}, true, Vector3(5, 12, 0).normalized()},
    };
    for (const Case& c : cases) {
        handled.transform().setPosition(c.at);
        v.useCenterIfPointListTooClose = c.tooClose;
        EXPECT_LT((v.getGravityDirection(c.at) - c.expected).magnitude(), 1e-5f);
    }
    v.useCustomGravityDirection = true;
    v.customGravityDirection = Vector3(0, 0, 2);
    EXPECT_EQ(v.getGravityDirection(Vector3::zero()), Vector3(0, 0, 2));
}

TEST_F(GravityVolume, ABodyEnteringFallsTowardTheCentreAndRestsOnHighFriction) {
    engine::SceneObject& planet = object("Planet");
    planet.transform().setPosition({0, 20, 0});
    planet.addComponent<engine::SphereCollider>(2);
    setGravity& v = volume({0, 20, 0});
    v.useCenterPoint = true;
    v.useCenterPointForRigidbodies = true;
    v.centerPoint = &planet.transform();
    engine::Rigidbody& rb = crate({0, 20, 4});  // beside the planet, no floor below
    step(2);
    v.checkTriggerType(rb.sceneObject().getComponent<engine::BoxCollider>(), true);
    auto* g = rb.sceneObject().getComponent<artificialObjectGravity>();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(rb.useGravity());
    EXPECT_LT((g->normal - Vector3(0, 0, -1)).magnitude(), 1e-2f);
    auto* grip = &engine.createAsset<engine::PhysicMaterial>("Grip", 1.0f, 1.0f, 0.0f);
    g->highFrictionMaterial = grip;
    g->layer = ~0;
    g->rayDistance = 0.3f;
    step(90);
    // It fell sideways onto the planet, not down, and rests on the grip material.
    const Vector3 p = rb.transform().position();
    // (The snap toward the ground point may press it a little into the surface.)
    EXPECT_LT(std::fabs((p - Vector3(0, 20, 0)).magnitude() - 2.25f), 0.25f);
    EXPECT_GT(p.z, 1.5f);
    EXPECT_TRUE(g->onGround);
    EXPECT_EQ(rb.sceneObject().getComponent<engine::BoxCollider>()->material(), grip);

    // Regular gravity from a second volume removes the component and gives the engine's back.
    v.setRegularGravity = true;
    v.checkTriggerType(rb.sceneObject().getComponent<engine::BoxCollider>(), true);
    step();
    EXPECT_EQ(rb.sceneObject().getComponent<artificialObjectGravity>(), nullptr);
    EXPECT_TRUE(rb.useGravity());
    EXPECT_TRUE(v.artificialObjectGravityList.empty());
}

TEST_F(GravityVolume, AVolumeForMarkedObjectsIgnoresUnmarkedBodies) {
    setGravity& v = volume({0, 0, 0});
    v.useWithAnyRigidbody = false;
    v.checkOnlyForArtificialGravitySystem = true;
    engine::Rigidbody& plain = crate({5, 0, 0});
    engine::Rigidbody& marked = crate({-5, 0, 0});
    marked.sceneObject().addComponent<objectToUseArtificialGravitySystem>();
    v.checkObjectGravityOnEnter(&plain.sceneObject());
    v.checkObjectGravityOnEnter(&marked.sceneObject());
    EXPECT_EQ(plain.sceneObject().getComponent<artificialObjectGravity>(), nullptr);
    EXPECT_NE(marked.sceneObject().getComponent<artificialObjectGravity>(), nullptr);
    EXPECT_EQ(v.artificialObjectGravityList.size(), 1u);
}

TEST_F(GravityVolume, AThrownBodyFallsAlongItsDirectionUntilItsFirstContactThenTowardThatSurface) {
    addFloor();
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({5, 2, 0});
    wall.addComponent<engine::BoxCollider>(Vector3(1, 6, 6));
    engine::Rigidbody& rb = crate({0, 3, 0});
    auto& g = rb.sceneObject().addComponent<artificialObjectGravity>();
    g.enableGravity(~0, nullptr, Vector3(1, 0, 0));
    step(60);
    // It flew sideways against the wall and now falls toward it, hanging on its face.
    EXPECT_LT((g.normal - Vector3(1, 0, 0)).magnitude(), 1e-4f);
    EXPECT_GT(rb.transform().position().y, 1.5f) << "it did not drop to the floor";
    EXPECT_GT(rb.transform().position().x, 4.0f);

    // Fixed gravity no longer follows contacts.
    g.setCurrentGravity(Vector3(0, -1, 0));
    step(90);
    EXPECT_EQ(g.normal, Vector3(0, -1, 0));
    EXPECT_LT(rb.transform().position().y, 0.5f);
}

TEST_F(GravityVolume, InZeroGravityABodyGetsNoForceAndLosesTheGripMaterial) {
    engine::Rigidbody& rb = crate({0, 5, 0});
    auto& g = rb.sceneObject().addComponent<artificialObjectGravity>();
    g.setCurrentGravity(Vector3(0, -1, 0));
    g.onGround = true;
    g.onGroundChecked = true;
    g.setZeroGravityActiveState(true);
    step(30);
    EXPECT_LT(rb.velocity().magnitude(), 1e-4f);
    EXPECT_FALSE(g.onGround);
    EXPECT_FALSE(g.onGroundChecked);
}

TEST_F(GravityVolume, ATurretThrownAgainstAWallSticksToIt) {
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({5, 5, 0});
    wall.addComponent<engine::BoxCollider>(Vector3(1, 10, 10));
    engine::Rigidbody& rb = crate({2, 5, 0});
    rb.sceneObject().setTag("turret");
    auto& g = rb.sceneObject().addComponent<artificialObjectGravity>();
    g.enableGravity(~0, nullptr, Vector3(1, 0, 0));
    step(90);
    EXPECT_TRUE(rb.isKinematic());
    EXPECT_LT(Vector3::angle(rb.transform().up(), Vector3(-1, 0, 0)), 1.0f);
    EXPECT_LT(std::fabs(rb.transform().position().x - 4.0f), 0.05f) << "0.5 m off the face";
}

TEST_F(GravityVolume, InsideAnUpdateVolumeTheUpFollowsItsTransformAndLeavingKeepsIt) {
    player({0, 5, 0});
    motor->zeroGravityModeOn = true;
    engine::SceneObject& room = object("Room");
    auto& updater = room.addComponent<updateCharacterGravityTriggerSystem>();
    updater.ignoreUpdateGravityIfCharacterHasDifferentDirection = true;
    updater.maxGravityAngleDifference = 45;
    step(2);
    auto* capsule = character->getComponent<engine::CapsuleCollider>();

    updater.checkTriggerType(capsule, true);
    room.transform().setRotation(engine::Quaternion::euler(0, 0, 30));
    step(2);
    EXPECT_LT(Vector3::angle(gravity->currentNormal, room.transform().up()), 0.01f);
    EXPECT_LT(Vector3::angle(character->transform().up(), room.transform().up()), 0.01f);

    updater.checkTriggerType(capsule, false);
    room.transform().setRotation(engine::Quaternion::euler(0, 0, 60));
    step(2);
    EXPECT_NEAR(Vector3::angle(gravity->currentNormal, Vector3::up()), 30, 0.01f)
        << "leaving keeps the last up";

    // A character whose up is too far from the volume's is left alone.
    room.transform().setRotation(engine::Quaternion::euler(0, 0, 90));
    updater.checkTriggerType(capsule, true);
    step(2);
    EXPECT_NEAR(Vector3::angle(gravity->currentNormal, Vector3::up()), 30, 0.01f);
}

// Walking into a volume that gives a new up puts the drawn weapon away first.
TEST_F(GravityVolume, EnteringAVolumeThatTurnsTheCharacterPutsItsWeaponAway) {
    playerController& m = player({10, 0.5f, 0});
    addFloor();
    engine::Transform& aim = object("Aim", &character->transform()).transform();
    aim.setLocalPosition({0, 1.5f, 0});
    playerWeaponsManager& weapons = content::addFireWeapons(*character, aim);
    auto& states = character->addComponent<playerStatesManager>();
    states.playerManager = &m;
    states.weaponsManager = &weapons;
    setGravity& v = volume({0, 1, 0});
    v.useCustomGravityDirection = true;
    v.customGravityDirection = Vector3(1, 0, 0);
    step(2);
    weapons.inputDrawWeapon();
    for (int i = 0; i < 300 && weapons.weaponsList[0]->moving; ++i) step(1);
    ASSERT_TRUE(weapons.isUsingWeapons());

    character->transform().setPosition({0, 0.5f, 0});
    step(120);
    EXPECT_FALSE(weapons.isUsingWeapons());
}

// A power aimed in third person holds the mode key; walking into a volume that turns the
// character ends the aim through the powers component, after which the mode key works again.
TEST_F(GravityVolume, AnAimedPowerHoldsTheModeKeyAndEnteringAVolumeEndsTheAim) {
    playerController& m = player({10, 0.5f, 0});
    addFloor();
    auto& powers = character->addComponent<otherPowers>();
    otherPowers::Powers bolt;
    bolt.Name = "Bolt";
    bolt.numberKey = 1;
    bolt.useRayCastShoot = true;
    powers.shootsettings.powersList = {bolt};
    powers.shootsettings.powersSlotsAmount = 1;
    powers.shootsettings.powerAmount = 100;
    powers.shootsettings.shootZone = &object("Shoot Point", &character->transform()).transform();
    powers.playerControllerManager = &m;
    std::vector<std::string> aimEvents;
    powers.useEventOnStartStopAim = true;
    powers.eventOnStartAim.addListener([&] { aimEvents.push_back("start"); });
    powers.eventOnStopAim.addListener([&] { aimEvents.push_back("stop"); });
    auto& states = character->addComponent<playerStatesManager>();
    states.playerManager = &m;
    states.powersManager = &powers;
    for (const char* name : {"Weapons", "Powers"}) {
        playerStatesManager::playerMode mode;
        mode.nameMode = name;
        states.playersMode.push_back(std::move(mode));
    }
    setGravity& v = volume({0, 1, 0});
    v.useCustomGravityDirection = true;
    v.customGravityDirection = Vector3(1, 0, 0);
    step(2);
    powers.setPowersModeState(true);
    ASSERT_EQ(states.getCurrentPlayersModeName(), "Weapons");

    powers.inputSetAimPowerState(true);
    ASSERT_TRUE(powers.isAimingPowerInThirdPerson());
    ASSERT_TRUE(m.aimingPowers);
    states.inputChangeMode();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Weapons") << "refused while aiming a power";

    character->transform().setPosition({0, 0.5f, 0});
    step(3);
    EXPECT_FALSE(powers.isAimingPower());
    EXPECT_FALSE(powers.usingPowers);
    EXPECT_FALSE(m.aimingPowers);
    EXPECT_EQ(aimEvents, (std::vector<std::string>{"start", "stop"}));
    // The refused press still moved the mode index: the next press comes back to "Weapons" and
    // one more reaches "Powers".
    states.inputChangeMode();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Weapons");
    states.inputChangeMode();
    EXPECT_EQ(states.getCurrentPlayersModeName(), "Powers");
}

// Walking into a volume that moves the player to its gravity position: the volume's ray finds a
// wall, and the player glides there without control, turning until its up is the wall's normal.
TEST_F(GravityVolume, AVolumeThatMovesThePlayerGlidesItOntoTheSurfaceItsRayFinds) {
    playerController& m = player({10, 0.5f, 0});
    addFloor();
    engine::SceneObject& wall = object("Wall");
    wall.transform().setPosition({0, 3, 6});  // its face toward the volume at z = 5.5
    wall.addComponent<engine::BoxCollider>(Vector3(8, 6, 1));
    setGravity& v = volume({0, 1, 0});
    v.movePlayerToGravityPosition = true;
    engine::SceneObject& eye = object("Gravity Ray");  // looks along +z
    eye.transform().setPosition({0, 2, 0});
    v.raycastPositionToGetGravityPosition = &eye.transform();
    v.layermaskToGetGravityPosition.value = ~(1 << characterLayer);
    v.teleportSpeed = 4;
    v.rotationSpeed = 2;
    step(2);

    character->transform().setPosition({0, 0.5f, 0});
    step(2);
    ASSERT_TRUE(gravity->isTeleportInProcess());
    EXPECT_FALSE(m.canMove) << "the glide takes the controls";
    for (int i = 0; i < 600 && gravity->isTeleportInProcess(); ++i) step(1);
    ASSERT_FALSE(gravity->isTeleportInProcess());
    EXPECT_TRUE(m.canMove);
    EXPECT_LT(Vector3::angle(character->transform().up(), Vector3(0, 0, -1)), 1.0f);
    EXPECT_NEAR(character->transform().position().z, 5.5f, 0.3f) << "against the wall's face";
    EXPECT_EQ(character->transform().parent(), nullptr);
    EXPECT_EQ(gravity->externalGravityCenter->parent(), &character->transform());
}
