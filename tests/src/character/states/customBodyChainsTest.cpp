// Taking a custom body reaches the character's other subsystems: the player walks into a zone
// that gives it a wolf's body, and the weapons' meshes hide, the fists' damage triggers move to
// the wolf's jaw and the wolf lends the grab component its mount points and its extra collider;
// walking back out of the wolf (the zone that returns the own body) undoes each. A companion
// ordered to shape-shift takes the body's close-combat pacing, drops its block and lowers its
// sight ray; ordered back, the brain and the ray return to their own values. A body made from a
// template registers its ragdoll with the character and is linked with the character's slicing.
#include <gtest/gtest.h>

#include <string>

#include "content/characters/fists.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehaviorToShapeShiftCharacter.h"
#include "src/character/body/genericRagdollBuilder.h"
#include "src/character/controller/basicAnimatorController.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "src/character/states/setCustomCharacterStateTriggerSystem.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabObjectGenericModeMountPointSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Fixture that puts the player template on a floor and offers it a wolf's body. The wolf is an
// entry in the player's list of bodies, found by the name "Wolf", and a test reaches it by walking
// the player through trigger zones or by giving an order. Call buildPlayer first, because wolf and
// walkPast use the pointers it sets, then let a few steps pass before the change of body.
class CustomBodyChains : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    playerController* motor = nullptr;
    customCharacterControllerManager* shapes = nullptr;

    // A floor and the player template with its own manager of bodies.
    void buildPlayer() {
        SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        // The box is 1 high and centred at -0.5, so its top lies at y = 0, and the player starts
        // 0.02 above it.
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        motor = player->getComponent<playerController>();
        shapes = &player->addComponent<customCharacterControllerManager>();
        shapes->mainPlayerController = motor;
        shapes->customCharacterControllerParent = &player->transform();
        // The manager is also entered in the player's component registry, so code that starts from
        // the player object can reach it there.
        player->getComponent<playerComponentsManager>()->mainCustomCharacterControllerManager =
            shapes;
    }
    // Adds the wolf to the manager's list and returns its controller, so that a test can set
    // further values on it before the change. The wolf stands at (20, 20), on the floor but well
    // away from the player's path along z.
    basicAnimatorController& wolf() {
        SceneObject& o = object("Wolf");
        o.transform().setPosition({20, 0, 20});
        auto& body = o.addComponent<basicAnimatorController>();
        body.characterGameObject = &o;
        // The wolf keeps the character's animator controller and walks at set speeds.
        if (auto* animator = player->getComponent<engine::Animator>()) {
            body.originalAnimatorController = animator->controller();
            body.originalAvatar = animator->avatar();
        }
        body.useRootMotion = false;
        body.noRootWalkMovementSpeed = body.noRootRunMovementSpeed = 2;
        customCharacterControllerManager::characterControllerStateInfo entry;
        entry.Name = "Wolf";
        entry.customCharacterController = &body;
        // Moving the entry into the list leaves the returned reference valid, since the entry
        // holds just a pointer to the component on the wolf object.
        shapes->characterControllerStateInfoList.push_back(std::move(entry));
        return body;
    }
    // A trigger zone across the player's path at `z` that asks for the wolf (or, with
    // `regular`, for the character's own body) when the player walks in.
    void zone(const std::string& name, float z, bool regular) {
        // The box is 0.6 deep, so a zone at z = 2 covers 1.7 to 2.3 and one at z = 5 covers 4.7 to
        // 5.3. Its height of 2, centred at y = 1, makes it start at the floor.
        SceneObject& o = object(name);
        o.transform().setPosition({0, 1, z});
        o.addComponent<engine::BoxCollider>(Vector3(8, 2, 0.6f)).setIsTrigger(true);
        auto& request = o.addComponent<setCustomCharacterStateTriggerSystem>();
        request.setRegularCharacter = regular;
        request.customCharacterNameToConfigure = "Wolf";
        auto& events = o.addComponent<eventTriggerSystem>();
        events.justCallOnTrigger = events.dontUseDelay = events.callFunctionEveryTimeTriggered =
            true;
        eventTriggerSystem::eventInfo send;
        send.sendObjectDetected = send.sendObjectDetectedByEvent = true;
        // The trigger system passes the object it detected to this listener, which hands it to the
        // request component. Capturing the request by reference works because it sits on the same
        // object as the trigger system that keeps the listener.
        send.eventToSendObjectDetected.addListener(
            [&request](SceneObject* who) { request.checkCustomCharacterToActivate(who); });
        events.eventList.push_back(std::move(send));
    }
    // Walks forward until the player is past `z`.
    void walkPast(float z) {
        // Manual control replaces a real input device, and it stays on afterwards with the input
        // back at 0, so a second call can walk on from where the first stopped.
        auto* input = player->getComponent<playerInputManager>();
        input->manualControlActive = true;
        input->manualMovementVerticalInput = 1;
        // The limit of 900 steps ends the walk if the player is stuck, and the assertion at the
        // end then reports it.
        for (int i = 0; i < 900 && player->transform().position().z < z; ++i) step();
        input->manualMovementVerticalInput = 0;
        step(5);
        // A failed ASSERT leaves just this helper, not the test that called it, so the tests check
        // the active body again after the walk.
        ASSERT_GT(player->transform().position().z, z) << "the player did not get there";
    }
};

TEST_F(CustomBodyChains, WalkingIntoTheWolfZoneReachesWeaponsFistsAndGrab) {
    buildPlayer();
    engine::Transform& aim = object("Aim", &player->transform()).transform();
    aim.setLocalPosition({0, 1.5f, 0});
    playerWeaponsManager& weapons = content::addFireWeapons(*player, aim);
    closeCombatSystem& fists = content::giveFists(*player, 5, 0.5f);
    auto* grab = player->getComponent<grabObjects>();
    ASSERT_NE(grab, nullptr);
    // The manager of bodies gets its links to the weapons, the fists and the grab component by
    // hand, before the first change of body.
    shapes->mainPlayerWeaponManager = &weapons;
    shapes->mainCloseCombatSystem = &fists;
    shapes->mainGrabObjects = grab;

    basicAnimatorController& body = wolf();
    // The value 3 differs from the 0 expected for the character's own body, so the checks can tell
    // the two apart.
    body.combatTypeID = 3;
    engine::Transform& jaw = object("Jaw", &body.transform()).transform();
    // The jaw is a child of the wolf. The fists' damage triggers are expected to become its
    // children while the wolf is active.
    body.parentForCombatDamageTriggers = &jaw;
    auto& mounts = body.sceneObject().addComponent<grabObjectGenericModeMountPointSystem>();
    SceneObject& tail = object("Tail", &body.transform());
    auto& tailCollider = tail.addComponent<engine::SphereCollider>(0.2f);
    // The tail's collider is offered through both the flag and the list, and the mount point
    // component added above completes what the grab component borrows from this body.
    body.useExtraColliders = true;
    body.extraCollidersList = {&tailCollider};

    // The zones lie far enough apart for the player to stop between them: the first walk ends past
    // 2.5, beyond the wolf zone's far edge at 2.3 and before the second zone's near edge at 4.7.
    zone("Wolf Zone", 2, false);
    zone("Own Body Zone", 5, true);
    step(30);
    // The two lambdas below call front() on these lists, which is undefined on an empty list, so
    // the test stops here if either has nothing in it.
    ASSERT_FALSE(weapons.weaponsList.empty());
    ASSERT_FALSE(fists.combatLimbList.empty());
    auto weaponShown = [&weapons] {
        return weapons.weaponsList.front()->sceneObject().activeSelf();
    };
    auto triggerParent = [&fists] {
        return fists.combatLimbList.front().hitCombatManager->transform().parent();
    };
    // The parent is read before the change of body, as it is what the trigger has to return to at
    // the end.
    engine::Transform* fistParent = triggerParent();
    EXPECT_TRUE(weaponShown());

    walkPast(2.5f);
    ASSERT_TRUE(shapes->isCustomCharacterControllerActive());
    EXPECT_FALSE(weaponShown()) << "the weapons hide with the wolf";
    EXPECT_EQ(fists.getCombatTypeID(), 3);
    for (const auto& limb : fists.combatLimbList)
        EXPECT_EQ(limb.hitCombatManager->transform().parent(), &jaw) << limb.name;
    EXPECT_TRUE(grab->currentGrabObjectGenericModeMountPointSystemAssigned);
    EXPECT_EQ(grab->currentGrabObjectGenericModeMountPointSystem.get(), &mounts);
    // This is an ASSERT because the next line reads the front element, which needs a list that is
    // not empty.
    ASSERT_EQ(motor->extraColliderList.size(), 1u);
    EXPECT_EQ(motor->extraColliderList.front().get(), &tailCollider);

    walkPast(5.5f);
    ASSERT_FALSE(shapes->isCustomCharacterControllerActive());
    EXPECT_TRUE(weaponShown());
    EXPECT_EQ(fists.getCombatTypeID(), 0);
    EXPECT_EQ(triggerParent(), fistParent) << "the fists' triggers are back on the hands";
    EXPECT_FALSE(grab->currentGrabObjectGenericModeMountPointSystemAssigned);
    EXPECT_TRUE(motor->extraColliderList.empty());
}

// Without a grab component of its own the wolf's extra colliders stay out of the character's:
// they belong to carrying objects with the body.
TEST_F(CustomBodyChains, ABodyWithoutMountPointsAddsNoExtraColliders) {
    buildPlayer();
    basicAnimatorController& body = wolf();
    SceneObject& tail = object("Tail", &body.transform());
    body.useExtraColliders = true;
    body.extraCollidersList = {&tail.addComponent<engine::SphereCollider>(0.2f)};
    zone("Wolf Zone", 2, false);
    step(30);
    walkPast(2.5f);
    // The wolf has to be active first, otherwise the list would be empty merely because no change
    // of body took place.
    ASSERT_TRUE(shapes->isCustomCharacterControllerActive());
    EXPECT_TRUE(motor->extraColliderList.empty());
}

TEST_F(CustomBodyChains, AnOrderedShapeShiftGivesTheCompanionTheBodysCombatPacing) {
    buildPlayer();
    auto& brain = player->addComponent<AICloseCombatSystemBrain>();
    // The brain starts with a pause of 1 to 2 and blocking on, while the wolf brings 0.2 to 0.4,
    // so both the change and the return show in the numbers.
    brain.minRandomTimeBetweenAttacks = 1;
    brain.maxRandomTimeBetweenAttacks = 2;
    brain.blockEnabled = true;
    auto& finder = player->addComponent<findObjectivesSystem>();
    engine::Transform& eyes = object("Eyes", &player->transform()).transform();
    eyes.setLocalPosition({0, 1.6f, 0});
    finder.rayCastPosition = &eyes;
    shapes->mainAICloseCombatSystemBrain = &brain;
    shapes->mainFindObjectivesSystem = &finder;
    basicAnimatorController& body = wolf();
    body.setAIValues = true;
    body.minRandomTimeBetweenAttacks = 0.2f;
    body.maxRandomTimeBetweenAttacks = 0.4f;
    // This becomes the local height of the sight ray and is not subtracted from it: the eyes go
    // from 1.6 to 0.7, not to 0.9.
    body.raycastPositionOffset = 0.7f;

    auto& orders = player->addComponent<characterToReceiveOrders>();
    // The loop makes two orders, "Shift" for the wolf and "Stand" for the own body, each with its
    // own shape-shift component on the player.
    for (bool regular : {false, true}) {
        auto& shift = player->addComponent<customOrderBehaviorToShapeShiftCharacter>();
        shift.setRegularCharacter = regular;
        shift.customCharacterNameToConfigure = "Wolf";
        characterToReceiveOrders::characterOrderInfo order;
        order.Name = regular ? "Stand" : "Shift";
        order.useEventOnOrderReceived = true;
        engine::Transform* self = &player->transform();
        // The listener outlives this pass of the loop. The shift reference names a component on
        // the player, which remains, while self is a local pointer and so has to be captured by
        // value.
        order.eventOnOrderReceived.addListener([&shift, self] { shift.activateOrder(self); });
        orders.characterOrderInfoList.push_back(std::move(order));
    }
    step(5);

    // The checks follow with no step in between, so the order has to change the body and the brain
    // within the call itself.
    orders.activateOrder("Shift");
    ASSERT_TRUE(shapes->isCustomCharacterControllerActive());
    EXPECT_FLOAT_EQ(brain.minRandomTimeBetweenAttacks, 0.2f);
    EXPECT_FLOAT_EQ(brain.maxRandomTimeBetweenAttacks, 0.4f);
    EXPECT_FALSE(brain.blockEnabled);
    EXPECT_EQ(eyes.localPosition(), Vector3(0, 0.7f, 0));

    // The values expected below are those the test gave the brain and the eyes before the first
    // order, so the change to the wolf must have kept them somewhere.
    orders.activateOrder("Stand");
    ASSERT_FALSE(shapes->isCustomCharacterControllerActive());
    EXPECT_FLOAT_EQ(brain.minRandomTimeBetweenAttacks, 1);
    EXPECT_FLOAT_EQ(brain.maxRandomTimeBetweenAttacks, 2);
    EXPECT_TRUE(brain.blockEnabled);
    EXPECT_EQ(eyes.localPosition(), Vector3(0, 1.6f, 0));
}

TEST_F(CustomBodyChains, ABodyMadeFromATemplateJoinsTheRagdollAndTheSlicing) {
    buildPlayer();
    auto* ragdoll = player->getComponent<ragdollActivator>();
    ASSERT_NE(ragdoll, nullptr);
    shapes->mainRagdollActivator = ragdoll;
    auto& surface = player->addComponent<surfaceToSlice>();

    // The bear exists only as a template here: a root with the body controller and a child
    // skeleton that carries the ragdoll builder and the slicing component.
    SceneObject& prefab = SceneObject::createTemplate("Bear");
    auto& body = prefab.addComponent<basicAnimatorController>();
    body.characterGameObject = &prefab;
    SceneObject& skeleton = SceneObject::createTemplate("Bear Skeleton", &prefab.transform());
    auto& builder = skeleton.addComponent<genericRagdollBuilder>();
    builder.ragdollName = "Bear Ragdoll";
    // Slicing starts switched off, so that the check on sliceInitialized below covers a body whose
    // slicing is not yet in use.
    skeleton.addComponent<simpleSliceSystem>().sliceEnabled = false;
    customCharacterControllerManager::characterControllerStateInfo entry;
    entry.Name = "Bear";
    // With this flag the entry names a template instead of a finished controller, and the body is
    // made when it is asked for.
    entry.spawnCustomCharacterPrefab = true;
    entry.customCharacterPrefab = &prefab;
    shapes->characterControllerStateInfoList.push_back(std::move(entry));
    step(5);

    shapes->toggleCustomCharacterControllerExternally("Bear");
    ASSERT_TRUE(shapes->isCustomCharacterControllerActive());
    // The bear is the sole entry, as this test does not call wolf, so index 0 is the one that
    // holds the object made from the template.
    SceneObject* made =
        shapes->characterControllerStateInfoList[0].customCharacterInstantiatedObject.get();
    ASSERT_NE(made, nullptr);
    // The search starts from the object that was made, because the links checked below belong to
    // its components and not to the template's.
    auto* slice = made->getComponentInChildren<simpleSliceSystem>();
    ASSERT_NE(slice, nullptr);
    EXPECT_TRUE(slice->sliceInitialized) << "initialised though its slicing starts off";
    // The link has to hold in both directions: the slicing component knows the player's surface,
    // and the surface knows the slicing component.
    EXPECT_EQ(slice->mainSurfaceToSlice.get(), &surface);
    EXPECT_EQ(surface.mainSimpleSliceSystem.get(), slice);
    auto* madeBuilder = made->getComponentInChildren<genericRagdollBuilder>();
    ASSERT_NE(madeBuilder, nullptr);
    EXPECT_EQ(madeBuilder->mainRagdollActivator.get(), ragdoll);
    bool registered = false;
    // The list may hold other ragdolls as well, so the loop looks for the name given to the
    // builder and does not rely on a position.
    for (const auto& extra : ragdoll->extraRagdollsInfoList)
        registered = registered || extra.Name == "Bear Ragdoll";
    EXPECT_TRUE(registered) << "the bear's ragdoll is one of the character's extra ragdolls";
}

}  // namespace
