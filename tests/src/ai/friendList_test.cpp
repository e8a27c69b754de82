// The player's companion list and its orders menu: rows added once and numbered, order buttons a
// companion cannot obey hidden, general and individual orders reaching their companions through
// the order receiver and remote events, and the list handed to other systems.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/meleeAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListElement.h"
#include "src/ai/friendListManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehaviorToBorrowWeapon.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Stages a player with the companion manager and records in one shared log what each companion
// receives. `SetUp` builds the row template and two orders, `companion` builds someone able to
// receive them, and the tests then call the manager and compare the log and the row texts. The
// listeners write to the log at the moment they are invoked, so its order is the order in which
// the orders arrived.
class FriendList : public testing_support::SceneFixture {
  protected:
    friendListManager* friends = nullptr;
    engine::SceneObject* player = nullptr;
    // Entries come in two forms: "Ann obeys Follow" from the order receiver and "Ann hears Follow
    // Player with Player" from the remote event. Tests compare the whole vector, so they clear it
    // between orders.
    std::vector<std::string> heard;

    void SetUp() override {
        player = &object("Player");
        friends = &player->addComponent<friendListManager>();
        friends->friendManagerEnabled = true;
        // The row template: a name, a state and two order buttons ("Follow", "Wait").
        auto& row = object("Friend Row");
        auto& element = row.addComponent<friendListElement>();
        element.friendListElementInfo.nameText =
            &object("Name", &row.transform()).addComponent<engine::Text>();
        element.friendListElementInfo.currentState =
            &object("State", &row.transform()).addComponent<engine::Text>();
        for (const char* order : {"Follow", "Wait"}) {
            auto& buttonObject = object(std::string(order) + " Button", &row.transform());
            element.friendListElementInfo.orderButtonList.push_back(
                &buttonObject.addComponent<engine::Button>());
            // The label carries the same word as the `Name` of an order below. The standalone
            // button in the weapon test is set up the same way, so label and `Name` have to be
            // kept in step.
            object("Label", &buttonObject.transform()).addComponent<engine::Text>().text = order;
        }
        friends->friendListElement = &row;
        // An order has two names. `Name` ("Follow") matches the button label and the companion's
        // receiver entry, while `orderName` ("Follow Player") matches the remote event and is what
        // the row shows as "State: Follow Player".
        friendListManager::orderInfo follow;
        follow.Name = "Follow";
        follow.orderName = "Follow Player";
        // Only this order consults the companion's receiver. "Wait" leaves the flag at its
        // default, which is why a wait order is later expected to log a "hears" entry and no
        // "obeys" entry.
        follow.checkCharacterToReceiveOrdersComponent = true;
        friendListManager::orderInfo wait;
        wait.Name = "Wait";
        wait.orderName = "Wait Here";
        friends->orderInfoList = {follow, wait};
        step();
    }

    // Builds a companion whose receiver knows "Follow" and, only if `canWait` is true, "Wait".
    // Both remote events are registered either way, so a hidden "Wait" button can be traced to the
    // receiver's list and not to a missing event.
    engine::SceneObject& companion(const std::string& name, bool canWait) {
        auto& body = object(name);
        auto& registry = body.addComponent<playerComponentsManager>();
        auto& life = body.addComponent<health>();
        // The object and the ally name are the same string, so a row reading "1.- Ann" does not
        // tell which of the two it was taken from.
        life.settings.allyName = name;
        registry.mainHealth = &life;
        auto& orders = body.addComponent<characterToReceiveOrders>();
        for (const char* order : {"Follow", "Wait"}) {
            if (!canWait && std::string(order) == "Wait") continue;
            characterToReceiveOrders::characterOrderInfo info;
            info.Name = order;
            info.useEventOnOrderReceived = true;
            // `name` is copied into the listener because the parameter refers to a string that may
            // be gone when the event fires. `order` may stay a pointer, since it points to a
            // string literal.
            info.eventOnOrderReceived.addListener(
                [this, name, order] { heard.push_back(name + " obeys " + order); });
            orders.characterOrderInfoList.push_back(std::move(info));
        }
        registry.mainCharacterToReceiveOrders = &orders;
        auto& events = body.addComponent<remoteEventSystem>();
        registry.mainRemoteEventSystem = &events;
        for (const char* event : {"Follow Player", "Wait Here"}) {
            remoteEventSystem::eventInfo e;
            e.Name = event;
            // With the transform form on and the regular form off, the listener learns who gave
            // the order: the log ends in "with Player", or in "none" for a null transform.
            e.useTransformOnEvent = true;
            e.useRegularEvent = false;
            e.eventToActiveTransform.addListener([this, name, event](Transform* t) {
                heard.push_back(name + " hears " + event + " with " + (t ? t->name() : "none"));
            });
            events.eventInfoList.push_back(std::move(e));
        }
        return body;
    }
};

TEST_F(FriendList, companionsGetNumberedRowsOnceAndButtonsTheyCannotObeyHide) {
    // Before anyone joins, the list is reported as no value at all, not as an empty list, so
    // callers have to test the optional before using it.
    EXPECT_FALSE(friends->getAllFriendList().has_value());
    auto& ann = companion("Ann", true);
    auto& bob = companion("Bob", false);
    friends->addFriend(&ann);
    friends->addFriend(&ann);
    friends->addFriend(&bob);
    // Adding Ann twice must leave one entry, so three calls give two rows. This is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(friends->friendsList.size(), 2u);
    EXPECT_EQ(friends->friendsList[1].friendListElement->name(), "New Friend List Element 2");
    EXPECT_EQ(friends->friendsList[0].nameText->text, "1.- Ann");
    EXPECT_EQ(friends->friendsList[1].nameText->text, "2.- Bob");
    EXPECT_EQ(friends->friendsList[1].currentState->text, "State: Following");
    // Button indexes follow the order in which the template was filled: 0 is "Follow", 1 is
    // "Wait". Ann keeps both, and Bob, built with `canWait` false, loses only index 1.
    EXPECT_TRUE(friends->friendsList[0].orderButtonList[1]->sceneObject().activeSelf());
    EXPECT_FALSE(friends->friendsList[1].orderButtonList[1]->sceneObject().activeSelf());
    EXPECT_TRUE(friends->friendsList[1].orderButtonList[0]->sceneObject().activeSelf());
    ASSERT_TRUE(friends->getAllFriendList().has_value());
    EXPECT_EQ(friends->getAllFriendList()->size(), 2u);
    // Removing the first keeps the second's number until another is added.
    friends->removeFriend(&ann.transform());
    ASSERT_EQ(friends->friendsList.size(), 1u);
    EXPECT_EQ(friends->friendsList[0].nameText->text, "2.- Bob");
}

TEST_F(FriendList, generalAndIndividualOrdersReachTheirCompanions) {
    auto& ann = companion("Ann", true);
    auto& bob = companion("Bob", true);
    friends->addFriend(&ann);
    friends->addFriend(&bob);
    step();
    friends->callToFriends();
    // Companions are served in the order they were added, and for each one the receiver's event
    // comes before the remote event.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "Ann obeys Follow", "Ann hears Follow Player with Player",
                         "Bob obeys Follow", "Bob hears Follow Player with Player"}));
    EXPECT_EQ(friends->friendsList[1].currentState->text, "State: Follow Player");
    heard.clear();
    // The "Wait" button of the second row reaches only the second companion.
    friends->setIndividualOrder(friends->friendsList[1].orderButtonList[1].get());
    EXPECT_EQ(heard, std::vector<std::string>{"Bob hears Wait Here with Player"});
    EXPECT_EQ(friends->friendsList[0].currentState->text, "State: Follow Player");
    EXPECT_EQ(friends->friendsList[1].currentState->text, "State: Wait Here");
    heard.clear();
    // No order has this name, so the call must reach nobody.
    friends->setGeneralOrderByName("Dance");
    EXPECT_TRUE(heard.empty());
}

}  // namespace

namespace {

// While the player drives, the open menu holds the car's camera and weapons still.
TEST_F(FriendList, theMenuPausesTheDrivenCarsCameraAndWeaponsWhileOpen) {
    // The objects below form a chain: the friend manager holds the player's controller, the
    // controller the car, the HUD manager on the car holds the seats and the weapons, and the
    // seats hold the camera.
    auto& motor = player->addComponent<playerController>();
    motor.setEnabled(false);
    friends->playerControllerManager = &motor;
    auto& car = object("Car");
    auto& hud = car.addComponent<vehicleHUDManager>();
    hud.setEnabled(false);
    auto& seats = car.addComponent<IKDrivingSystem>();
    seats.setEnabled(false);
    auto& camera = object("Car Camera").addComponent<vehicleCameraController>();
    camera.setEnabled(false);
    auto& weapons = car.addComponent<vehicleWeaponSystem>();
    weapons.setEnabled(false);
    seats.vehicleCameraManager = &camera;
    hud.IKDrivingManager = &seats;
    seats.HUDManager = &hud;
    hud.weaponsManager = &weapons;
    motor.driving = true;
    motor.currentVehicle = &car;
    // No frame is stepped between the call and the checks, so both pauses have to take effect
    // inside the call itself, and closing has to lift them just as directly.
    friends->openOrCloseFriendMenu(true);
    EXPECT_TRUE(camera.isVehicleCameraPaused());
    EXPECT_TRUE(weapons.weaponsPaused);
    friends->openOrCloseFriendMenu(false);
    EXPECT_FALSE(camera.isVehicleCameraPaused());
    EXPECT_FALSE(weapons.weaponsPaused);
}

}  // namespace

namespace {

// The player's "Give Weapon" button: a companion with a sword drawn by its melee brain drops it
// and pushes it toward the player; a companion with its hands free gives nothing.
TEST_F(FriendList, theGiveWeaponOrderMakesACompanionDropItsSwordTowardThePlayer) {
    player->transform().setPosition({0, 0, 0});
    auto& borrow = object("Borrow Order").addComponent<customOrderBehaviorToBorrowWeapon>();
    // A velocity change ignores mass, so the speed checked at the end does not depend on how heavy
    // the sword's body is.
    borrow.dropForceMode = engine::ForceMode::VelocityChange;
    friendListManager::orderInfo give;
    give.Name = "Give Weapon";
    give.orderName = "Give Weapon";
    give.useCustomOrderBehavior = true;
    give.mainCustomOrderBehavior = &borrow;
    give.sendPlayerOnOrder = true;
    friends->orderInfoList.push_back(give);
    // The row template has no button for this order, so a separate one is made and passed to
    // `setGeneralOrder`.
    auto& button = object("Give Weapon Button").addComponent<engine::Button>();
    object("Label", &button.transform()).addComponent<engine::Text>().text = "Give Weapon";

    // Ann, 6 m ahead of the player, with a melee brain, its manager and one sword.
    engine::SceneObject& ann = companion("Ann", true);
    // The player stands at z 0 and Ann at z 6, so a throw toward the player has a negative z
    // velocity.
    ann.transform().setPosition({0, 0, 6});
    auto* registry = ann.getComponent<playerComponentsManager>();
    auto& core = ann.addComponent<findObjectivesSystem>();
    core.setEnabled(false);
    registry->mainFindObjectivesSystem = &core;
    auto& grab = ann.addComponent<grabObjects>();
    auto& runner = ann.addComponent<grabbedObjectMeleeAttackSystem>();
    grab.mainGrabbedObjectMeleeAttackSystem = &runner;
    runner.mainGrabObjects = &grab;
    auto& melee = ann.addComponent<meleeWeaponsGrabbedManager>();
    melee.mainGrabObjects = &grab;
    melee.mainGrabbedObjectMeleeAttackSystem = &runner;
    runner.mainMeleeWeaponsGrabbedManager = &melee;
    registry->mainMeleeWeaponsGrabbedManager = &melee;
    engine::SceneObject& sword = engine::SceneObject::createTemplate("Sword Template");
    // The sword starts kinematic, a state in which a body does not respond to forces. The drop
    // therefore has to clear it before the push can move the sword.
    sword.addComponent<engine::Rigidbody>().setIsKinematic(true);
    sword.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 1.0f));
    auto& attack = sword.addComponent<grabPhysicalObjectMeleeAttackSystem>();
    attack.weaponName = "Sword";
    auto& physical = sword.addComponent<grabPhysicalObjectSystem>();
    physical.mainGrabPhysicalObjectMeleeAttackSystem = &attack;
    physical.isMeleeWeapon = true;
    physical.IKSystemEnabled = false;
    // The key "Sword" is the one passed to `addWeaponToListByName` below, so the two strings must
    // stay equal.
    melee.meleeWeaponPrefabInfoList = {{"Sword", &sword, 0}};
    auto& brain = ann.addComponent<AIMeleeCombatSystemBrain>();
    brain.mainFindObjectivesSystem = &core;
    brain.mainGrabbedObjectMeleeAttackSystem = &runner;
    brain.mainMeleeWeaponsGrabbedManager = &melee;
    auto& adapter = ann.addComponent<meleeAIBehavior>();
    adapter.mainAIMeleeCombatSystemBrain = &brain;
    core.mainMeleAIBehavior = &adapter;
    friends->addFriend(&ann);
    step(2);
    core.setMeleeAttackMode();
    brain.setCombatSystemActiveState(true);
    ASSERT_TRUE(melee.addWeaponToListByName("Sword"));

    // In the fire weapons mode the hand-over is the fire weapon in use, never the sword.
    auto& firearms = ann.addComponent<playerWeaponsManager>();
    registry->mainPlayerWeaponsManager = &firearms;

    struct Case {
        const char* name;
        bool swordDrawn;
        bool fireWeaponsMode;
        bool given;
    };
    // The cases share one companion, so their order matters. The first needs the sword still
    // undrawn, the second draws it and must keep it, and the third finds it already in hand and
    // gives it away, which has to come last.
    for (Case c : {Case{"hands free", false, false, false},
                   Case{"sword drawn in the fire weapons mode", true, true, false},
                   Case{"sword drawn", true, false, true}}) {
        SCOPED_TRACE(c.name);
        firearms.setWeaponsModeActive(c.fireWeaponsMode);
        if (c.swordDrawn && !melee.characterIsCarryingWeapon())
            adapter.setDrawOrHolsterWeaponState(true);
        step(1);
        ASSERT_EQ(melee.characterIsCarryingWeapon(), c.swordDrawn);
        // Taken before the order, because after a successful drop the sword is no longer the held
        // object. It is only required to be non-null in the case that gives the weapon.
        engine::Transform* held = melee.getCurrentGrabbedObjectTransform();
        friends->setGeneralOrder(&button);
        // Three frames of 1/60 s make 0.05 s, enough for at least one 0.02 s physics step to turn
        // the push into velocity.
        step(3);  // past a physics step
        // The sword stays in hand only if it was drawn and not given: false for free hands, true
        // in the fire weapons mode, false after the hand-over.
        EXPECT_EQ(melee.characterIsCarryingWeapon(), c.swordDrawn && !c.given);
        if (!c.given) continue;
        ASSERT_NE(held, nullptr);
        auto* body = held->sceneObject().getComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->isKinematic()) << "let go";
        EXPECT_LT(body->velocity().z, -1.0f) << "thrown toward the player";
        EXPECT_EQ(friends->friendsList[0].currentState->text, "State: Give Weapon");
    }
}

}  // namespace
