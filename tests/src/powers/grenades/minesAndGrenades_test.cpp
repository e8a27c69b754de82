// Hand-detonated mines and grenades: one mine at a time with its arming delay, a blown-up mine
// no longer blocks the next; the throw arc's launch velocity, a thrown grenade landing where its
// previewed arc ends, and the grenade input's stock checks and hand-back.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/getObjectFromInventorySystem.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/grenades/addGrenadeToThrowAwayFromCharacter.h"
#include "src/powers/grenades/throwGrenadeSystem.h"
#include "src/powers/grenades/throwObjectTrayectorySystem.h"
#include "src/powers/mines/manualDetonationMineObject.h"
#include "src/powers/mines/manualDetonationMineSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// The mine system only raises an event when a mine should be placed; the listener in SetUp()
// stands in for the scene and creates the mine. The tests count placements and blasts to see which
// requests got through.
class Mines : public testing_support::SceneFixture {
  protected:
    manualDetonationMineSystem* system = nullptr;
    int placed = 0;
    int blasts = 0;
    // The mine placed last. After a test destroys that mine the pointer must not be used until a
    // new placement has set it again.
    engine::SceneObject* lastMine = nullptr;

    void SetUp() override {
        system = &objectWith<manualDetonationMineSystem>("Player");
        // In seconds. At 60 frames a second a mine can be set off through the system after about
        // 60 frames.
        system->minDelayToActivateMine = 1;
        // Scene data places a mine and registers it.
        system->eventToPlaceNewMine.addListener([this] {
            ++placed;
            engine::SceneObject& mine = object("Mine");
            auto& charge = mine.addComponent<manualDetonationMineObject>();
            charge.eventToActivateMine.addListener([this] { ++blasts; });
            lastMine = &mine;
            // Registering the mine is what makes hasCurrentMine() true and blocks the next
            // placement. It also gives the charge its link back to the system, which the first
            // test checks.
            system->setCurrentMine(&mine);
        });
        step(1);
    }
};

TEST_F(Mines, OneMineAtATimeDetonatedOnlyOnceArmed) {
    system->placeNewMine();
    // Refused, because the first mine is still registered; the placing event is not raised a
    // second time.
    system->placeNewMine();
    EXPECT_EQ(placed, 1);
    ASSERT_TRUE(system->hasCurrentMine());
    EXPECT_EQ(
        lastMine->getComponent<manualDetonationMineObject>()->mainManualDetonationMineSystem.get(),
        system);
    // Before the arming delay nothing happens and the mine stays registered.
    step(30);
    system->activateCurrentMine();
    EXPECT_EQ(blasts, 0);
    EXPECT_TRUE(system->hasCurrentMine());
    // 30 + 40 = 70 frames, about 1.17 s since the mine was placed, so the one second delay is
    // over.
    step(40);
    system->activateCurrentMine();
    EXPECT_EQ(blasts, 1);
    // A detonation through the system also clears the registration, so the next mine can be placed
    // at once without waiting for the old object to go.
    EXPECT_FALSE(system->hasCurrentMine());
    system->placeNewMine();
    EXPECT_EQ(placed, 2);
}

TEST_F(Mines, AMineBlownByItselfBlocksTheNextOnlyUntilItIsGone) {
    system->placeNewMine();
    auto* charge = lastMine->getComponent<manualDetonationMineObject>();
    // Called on the charge itself, this skips the arming delay, which belongs to the system: the
    // mine blows up without a single frame having passed. The system is not told, so it goes on
    // counting the mine while the object exists.
    charge->activateMine();
    EXPECT_EQ(blasts, 1);
    EXPECT_TRUE(system->hasCurrentMine());
    system->placeNewMine();
    EXPECT_EQ(placed, 1);
    // The blast destroys the mine: its system no longer counts it.
    engine::Object::destroy(lastMine);
    // The destruction needs a frame to go through before the system sees that its mine is gone.
    step(1);
    system->placeNewMine();
    EXPECT_EQ(placed, 2);
    // Removal from the charge's side reaches the system through the back link and clears its
    // current mine.
    lastMine->getComponent<manualDetonationMineObject>()->removeMine();
    EXPECT_FALSE(system->hasCurrentMine());
}

// The scene is laid out so the numbers can be worked out by hand: the ground's top is at y = 0,
// the throwing hand 1.5 m above it and the view slightly higher and 1 m behind. Everything lies in
// the plane x = 0, so sideways drift shows up as an error.
class Throwing : public testing_support::SceneFixture {
  protected:
    throwObjectTrayectorySystem* thrower = nullptr;
    engine::SceneObject* view = nullptr;
    engine::SceneObject* grenade = nullptr;

    void SetUp() override {
        // The expected 4.9 m/s in the arc test is half of this value times one second, so the
        // tests need exactly 9.8.
        engine::Physics::setGravity(Vector3(0, -9.8f, 0));
        auto& ground = object("Ground");
        ground.transform().setPosition(Vector3(0, -0.5f, 0));
        ground.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        auto& player = object("Player");
        thrower = &player.addComponent<throwObjectTrayectorySystem>();
        auto& hand = object("Hand", &player.transform());
        hand.transform().setLocalPosition(Vector3(0, 1.5f, 0));
        thrower->throwPosition = &hand.transform();
        view = &object("Camera");
        view->transform().setPosition(Vector3(0, 1.7f, -1));
        thrower->mainCameraTransform = &view->transform();
        thrower->layerToCheckThrowObject = ~0;
        // The thrower makes its grenade from this template, so tests must ask it for the live one
        // through getCurrentObjectToThrow() and not look at this object.
        grenade = &engine::SceneObject::createTemplate("Grenade");
        grenade->addComponent<engine::SphereCollider>(0.1f);
        grenade->addComponent<engine::Rigidbody>();
        thrower->objectToThrow = grenade;
    }
    // Gravity is a global setting and would otherwise carry over into later tests.
    void TearDown() override { engine::Physics::setGravity(Vector3(0, -9.81f, 0)); }
};

TEST_F(Throwing, TheArcFliesAtAboutTwentyMetresASecond) {
    // 20 m at 20 m/s takes 1 s. Over that second gravity costs 0.5 * 9.8 = 4.9 m of height, which
    // the upward speed has to make up for.
    const Vector3 level = thrower->getParableSpeed(Vector3::zero(), Vector3(0, 0, 20));
    EXPECT_NEAR(level.z, 20, 1e-4f);
    EXPECT_NEAR(level.y, 4.9f, 1e-4f);
    EXPECT_NEAR(level.x, 0, 1e-6f);
    // Straight up, 10 m takes 0.5 s: 10 / 0.5 = 20 m/s plus 4.9 * 0.5 = 2.45 m/s against gravity,
    // hence more than 20.
    const Vector3 above = thrower->getParableSpeed(Vector3::zero(), Vector3(0, 10, 0));
    EXPECT_NEAR(above.x, 0, 1e-6f);
    EXPECT_NEAR(above.z, 0, 1e-6f);
    EXPECT_GT(above.y, 20);
    // A target on the throw point gives no velocity rather than a division by zero.
    EXPECT_EQ(thrower->getParableSpeed(Vector3(1, 2, 3), Vector3(1, 2, 3)), Vector3::zero());
}

TEST_F(Throwing, TheGrenadeLandsWhereItsPreviewedArcEnds) {
    // The view looks down at the ground 12 m ahead.
    const Vector3 aimed(0, 0, 12);
    view->transform().lookAt(aimed);
    step(1);
    thrower->calculateThrowDirection();
    // Everything below compares the flight with the aimed point, so the test stops here if the
    // view's target is not that point.
    ASSERT_LT(Vector3::distance(thrower->getCurrentTargetPosition(), aimed), 0.05f);
    thrower->instantiateObject();
    engine::SceneObject* held = thrower->getCurrentObjectToThrow();
    ASSERT_NE(held, nullptr);
    // While held, the grenade must not answer to gravity, or it would drop out of the hand before
    // the throw.
    EXPECT_TRUE(held->getComponent<engine::Rigidbody>()->isKinematic());
    // Read before throwObject(), since the arc has to start from the place where the grenade is
    // let go.
    const Vector3 origin = held->transform().position();
    const Vector3 velocity = thrower->getParableSpeed(origin, thrower->getCurrentTargetPosition());
    thrower->throwObject();
    EXPECT_EQ(thrower->getCurrentObjectToThrow(), nullptr);
    EXPECT_EQ(held->transform().parent(), nullptr);

    // The flight follows the previewed arc, and ends on the aimed point.
    const float flight = Vector3::distance(origin, thrower->getCurrentTargetPosition()) / 20;
    std::vector<Vector3> arc;
    // 401 samples over about 12 m lie some 3 cm apart, fine enough for the 0.1 m limit below.
    for (int i = 0; i <= 400; ++i)
        arc.push_back(
            throwObjectTrayectorySystem::getTrajectoryPoint(origin, velocity, flight * i / 400.0f));
    float worst = 0;
    // The last tenth is left out because the grenade has a radius of 0.1 m and touches the ground
    // before its centre reaches the end of the arc. Each position is compared with the nearest
    // sample, so this checks the path and not the timing.
    for (float elapsed = 0; elapsed < flight * 0.9f; elapsed += 0.02f) {
        step(1, 0.02f);
        float nearest = 1e9f;
        for (const Vector3& p : arc)
            nearest = std::min(nearest, Vector3::distance(held->transform().position(), p));
        worst = std::max(worst, nearest);
    }
    EXPECT_LT(worst, 0.1f);
    // The centre of a grenade lying on the ground is at about y = 0.1, so 0.15 counts as landed.
    // The cap of 50 steps ends the loop even if it never comes down.
    for (int i = 0; i < 50 && held->transform().position().y > 0.15f; ++i) step(1, 0.02f);
    const Vector3 landed = held->transform().position();
    EXPECT_LT(std::abs(landed.z - aimed.z), 0.5f) << landed.z;
    EXPECT_LT(std::abs(landed.x), 0.05f);
}

TEST_F(Throwing, TheGrenadeInputNeedsStockAndOneStartThrowsOnce) {
    auto& input = objectWith<throwGrenadeSystem>("Grenade Input");
    int starts = 0, throws = 0;
    input.eventOnStartThrowGrenade.addListener([&] { ++starts; });
    input.eventOnConfirmThrowGrenade.addListener([&] { ++throws; });
    // No inventory: no grenades.
    input.inputStartThrowGrenade();
    input.inputConfirmThrowGrenade();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(throws, 0);
    input.checkInventoryInfo = false;
    input.inputStartThrowGrenade();
    input.inputConfirmThrowGrenade();
    // A second confirm without a new start throws nothing: the first one used up the start.
    input.inputConfirmThrowGrenade();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(throws, 1);
}

TEST_F(Throwing, AGrenadeOfferedAndWithdrawnLeavesTheExtraAmountAsItWas) {
    auto& character = object("Character");
    auto& motor = character.addComponent<playerController>();
    auto& manager = character.addComponent<playerAbilitiesSystem>();
    manager.mainPlayerController = &motor;
    auto& abilityObject = object("Throw Grenade Ability", &character.transform());
    auto& ability = abilityObject.addComponent<abilityInfo>();
    ability.Name = "Throw Grenade";
    manager.abilityInfoList.push_back(&ability);
    auto& getter = object("Grenade Getter", &abilityObject.transform())
                       .addComponent<getObjectFromInventorySystem>();
    // Starts above zero so the test can tell taking back the one offered grenade (3 to 2) from
    // resetting the amount to nothing.
    getter.extraInventoryObjectAmount = 2;
    character.addComponent<playerComponentsManager>().mainPlayerAbilitiesSystem = &manager;
    auto& live = objectWith<addGrenadeToThrowAwayFromCharacter>("Live Grenade");
    step(1);

    live.addGrenadeToCharacterSystem(&character);
    EXPECT_EQ(getter.extraInventoryObjectAmount, 3);
    EXPECT_EQ(live.currentPlayer.get(), &character);
    live.removeGrenadeToCharacterSystem();
    EXPECT_EQ(getter.extraInventoryObjectAmount, 2);
    EXPECT_EQ(live.currentPlayer.get(), nullptr);
    EXPECT_FALSE(live.confirmThrowGrenadeActive);
    // Nobody to offer it to: nothing.
    live.addGrenadeToCharacterSystem(nullptr);
    EXPECT_EQ(getter.extraInventoryObjectAmount, 2);
}

}  // namespace
