// Force and wind zones, one-shot body pushes and the push off another character's head, driven
// through the physics layer.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/physics/addForceToObjectSystem.h"
#include "src/core/physics/preventCharacterCollisionOnTop.h"
#include "src/core/physics/setRigidbodyStateSystem.h"
#include "src/core/physics/windOnObjectState.h"
#include "src/locomotion/modes/externalControllerBehavior.h"
#include "tests/support/sceneFixture.h"

namespace {

// Frame time and physics step are equal, so n frames make n physics steps and pushes can be
// counted exactly.
constexpr float physicsStep = 0.02f;

// A paraglider that records what zones ask of it.
class recordingParaglider : public externalControllerBehavior {
  public:
    // Set by the tests to stand in for a ground check, so a character can be put in the air
    // without moving it.
    bool onGround = false;
    std::vector<std::string> calls;
    bool isCharacterOnGround() override { return onGround; }
    void setExternalForceActiveState(bool state) override {
        calls.push_back(state ? "force on" : "force off");
    }
    // Only z and the amount are kept. std::to_string writes six decimals, so a push of 7 along +z
    // is recorded as "glide 1.000000 7.000000".
    void updateExternalForceActiveState(Vector3 direction, float amount) override {
        calls.push_back("glide " + std::to_string(direction.z) + " " + std::to_string(amount));
    }
};

// The zone has two perpendicular directions, pushes along +z and wind along +x, so a velocity or
// wind reading shows which of the two was used.
class ForcesTest : public testing_support::SceneFixture {
  protected:
    addForceToObjectSystem* zone = nullptr;

    void SetUp() override {
        zone = &objectWith<addForceToObjectSystem>("Zone");
        zone->forceDirection = &object("Direction").transform();  // forward is +z
        zone->windDirectionTransform = &object("Wind").transform();
        zone->windDirectionTransform->setEulerAngles({0, 90, 0});  // forward is +x
        // Despite its name, this switch also gates the pushes: with it off, the zone applies no
        // force to the bodies it holds.
        zone->updateWindDirectionOnUpdate = true;
    }

    // Gravity is off, so any velocity a test reads comes from a push and not from falling.
    Rigidbody& body(const std::string& name, float mass = 1) {
        SceneObject& o = object(name);
        o.addComponent<engine::BoxCollider>();
        auto& b = o.addComponent<Rigidbody>();
        b.setMass(mass);
        b.setUseGravity(false);
        return b;
    }

    // One frame per physics step: each frame's push is applied by the next frame's step.
    void frames(int n) { step(n, physicsStep); }
};

// Five frames apply four pushes, as the fifth is still waiting. With amount 10 and mass 2, Force
// gives 4 * 10 / 2 * 0.02 = 0.4, Impulse 4 * 10 / 2 = 20, VelocityChange 4 * 10 = 40 and
// Acceleration 4 * 10 * 0.02 = 0.8.
TEST_F(ForcesTest, AZonePushesBodiesByItsForceMode) {
    struct Case {
        engine::ForceMode mode;
        float speedAfterFourSteps;  // amount 10 on a body of mass 2
    };
    for (Case c : {Case{engine::ForceMode::Force, 0.4f}, Case{engine::ForceMode::Impulse, 20},
                   Case{engine::ForceMode::VelocityChange, 40},
                   Case{engine::ForceMode::Acceleration, 0.8f}}) {
        Rigidbody& crate = body("Crate", 2);
        zone->forceAmountRegularObjects = 10;
        zone->forceModeRegularObjects = c.mode;
        zone->addNewObject(&crate.sceneObject());
        frames(5);
        EXPECT_NEAR(crate.velocity().z, c.speedAfterFourSteps, 1e-3)
            << "mode " << static_cast<int>(c.mode);
        // The wind direction must add nothing to the push, which follows forceDirection alone.
        EXPECT_NEAR(crate.velocity().x, 0, 1e-5);
        // The crate leaves the zone before it is destroyed, so the zone does not carry a destroyed
        // body into the next case.
        zone->removeObject(&crate.sceneObject());
        engine::Object::destroy(&crate.sceneObject());
        frames(1);
    }
}

TEST_F(ForcesTest, AZoneWithoutItsPerFrameSwitchPushesNothingButStillKeepsAndTellsObjects) {
    zone->updateWindDirectionOnUpdate = false;
    zone->checkWindObjectStateEnabled = true;
    zone->windForce = 3;
    zone->forceAmountRegularObjects = 50;
    Rigidbody& sail = body("Sail");
    auto& wind = sail.sceneObject().addComponent<windOnObjectState>();
    zone->addNewObject(&sail.sceneObject());
    zone->addNewObject(&sail.sceneObject());  // kept once
    frames(5);
    EXPECT_EQ(sail.velocity(), Vector3::zero());
    ASSERT_EQ(zone->rigidbodyInfoList.size(), 1u);
    // The wind state is told even though the crate is not pushed. Its direction is the wind
    // transform's forward, +x after the 90 degree turn.
    EXPECT_TRUE(wind.windDetected);
    EXPECT_NEAR(wind.windDirection.x, 1, 1e-5);
    EXPECT_EQ(wind.windForce, 3);
}

TEST_F(ForcesTest, ObjectsOffTheCheckedLayersAreNeitherAddedNorRemoved) {
    zone->useLayerToCheck = true;
    // Only bit 9 is set, so a body left on its default layer is refused on entry.
    zone->layerToCheck = 1 << 9;
    Rigidbody& inside = body("Inside");
    inside.sceneObject().setLayer(9);
    Rigidbody& outside = body("Outside");
    zone->addNewObject(&outside.sceneObject());
    zone->addNewObject(&inside.sceneObject());
    ASSERT_EQ(zone->rigidbodyInfoList.size(), 1u);
    // Moved off the layer while inside, it can no longer be removed.
    inside.sceneObject().setLayer(0);
    // Removal applies the same layer test as adding, so the entry stays in the list.
    zone->removeObject(&inside.sceneObject());
    EXPECT_EQ(zone->rigidbodyInfoList.size(), 1u);
    // Without a body nothing is added.
    zone->useLayerToCheck = false;
    zone->addNewObject(&object("No Body"));
    EXPECT_EQ(zone->rigidbodyInfoList.size(), 1u);
}

TEST_F(ForcesTest, RemovingAllObjectsReleasesEveryWindStateFirst) {
    zone->checkWindObjectStateEnabled = true;
    zone->windForce = 2;
    std::vector<windOnObjectState*> states;
    for (int i = 0; i < 5; ++i) {
        Rigidbody& b = body("Boat " + std::to_string(i));
        states.push_back(&b.sceneObject().addComponent<windOnObjectState>());
        zone->addNewObject(&b.sceneObject());
    }
    frames(2);
    // Changing the force reaches the stored objects on the next frame, so one frame has to pass
    // before it is read.
    zone->setWindForceValue(6);
    frames(1);
    EXPECT_EQ(states[4]->windForce, 6);  // refreshed each frame
    // Each state has to be reset before its entry goes. With five entries, a loop that shortened
    // the list while walking it would leave some states set, and the check below would catch them.
    zone->removeAllObjects();
    EXPECT_TRUE(zone->rigidbodyInfoList.empty());
    EXPECT_FALSE(zone->objectsDetected);
    for (windOnObjectState* s : states) {
        EXPECT_FALSE(s->windDetected);
        EXPECT_EQ(s->windDirection, Vector3::zero());
        EXPECT_EQ(s->windForce, 0);
    }
}

TEST_F(ForcesTest, ACharacterInTheAirHandsThePushToItsParaglider) {
    Rigidbody& character = body("Player");
    // The tag makes the zone treat the body as a character, with the character amounts and the air
    // rule instead of those for regular objects.
    character.sceneObject().setTag("Player");
    auto& registry = character.sceneObject().addComponent<playerComponentsManager>();
    auto& paraglider = character.sceneObject().addComponent<recordingParaglider>();
    // The zone reaches the paraglider through this registry on the character, so the link must
    // exist before the character is added.
    registry.mainParagliderSystem = &paraglider;
    zone->affectToPlayerOnlyOnAIr = true;
    zone->affectOnlyOnParagliderActive = true;
    zone->forceAmountOnParaglider = 7;
    // Large on purpose of contrast with the 7 above: a single direct push of 100 would show up
    // clearly in the final velocity check.
    zone->forceAmountCharacters = 100;

    zone->addNewObject(&character.sceneObject());
    // On the ground the frame records no glide. The following frame in the air records exactly
    // one, and leaving the zone switches the external force off.
    paraglider.onGround = true;
    frames(1);
    paraglider.onGround = false;
    frames(1);
    zone->removeObject(&character.sceneObject());
    EXPECT_EQ(paraglider.calls,
              (std::vector<std::string>{"force on", "glide 1.000000 7.000000", "force off"}));
    frames(2);
    EXPECT_EQ(character.velocity(), Vector3::zero());  // the body itself was never pushed
}

TEST_F(ForcesTest, ACharacterWithoutAParagliderIsPushedOnlyWhenNotAskedToBeInTheAir) {
    Rigidbody& character = body("Player");
    character.sceneObject().setTag("Player");
    zone->forceAmountCharacters = 10;
    zone->forceModeCharacters = engine::ForceMode::VelocityChange;
    // There is no components registry here, hence no paraglider to take the push; three frames
    // with the air rule on leave the body at rest.
    zone->affectToPlayerOnlyOnAIr = true;
    zone->addNewObject(&character.sceneObject());
    frames(3);
    EXPECT_EQ(character.velocity(), Vector3::zero());
    zone->affectToPlayerOnlyOnAIr = false;
    // The first of these frames issues a push and the second applies it, so exactly one change of
    // 10 is visible while the next is still pending.
    frames(2);
    EXPECT_NEAR(character.velocity().z, 10, 1e-4);
    // Characters are refused when the zone does not check them.
    zone->removeAllObjects();
    // Emptied first, so the list can stay empty only if the character is refused on entry.
    zone->checkPlayerEnabled = false;
    zone->addNewObject(&character.sceneObject());
    EXPECT_TRUE(zone->rigidbodyInfoList.empty());
}

TEST_F(ForcesTest, SettingTheKinematicStateUnfreezesWhateverTheArgument) {
    auto& system = objectWith<setRigidbodyStateSystem>("Releaser");
    Rigidbody& a = body("A");
    Rigidbody& b = body("B");
    a.setIsKinematic(true);
    b.setIsKinematic(true);
    // The null entry and the object without a body must be passed over without stopping the run.
    system.rigidbodyList = {&a.sceneObject(), nullptr, &object("No Body")};
    system.setKinematicState(false);
    EXPECT_FALSE(a.isKinematic());
    system.rigidbodyList.push_back(&b.sceneObject());
    // The opposite argument gives the same outcome: b becomes non-kinematic although true is
    // passed.
    system.setKinematicState(true);
    EXPECT_FALSE(b.isKinematic());
}

TEST_F(ForcesTest, PushesAndExplosionsUnfreezeAndMoveTheListedBodies) {
    auto& system = objectWith<setRigidbodyStateSystem>("Blaster");
    system.forceAmount = 4;
    // A velocity change ignores mass, so forceAmount can be read directly as a speed in metres per
    // second.
    system.forceMode = engine::ForceMode::VelocityChange;
    system.explosionRadius = 10;
    Rigidbody& near = body("Near");
    near.setIsKinematic(true);
    // Three metres from the centre is within the radius of 10, and at the same height, so the
    // blast has no vertical part.
    near.transform().setPosition({3, 0, 0});
    system.rigidbodyList = {&near.sceneObject()};

    Transform& center = object("Center").transform();
    system.addExplosiveForce(&center);
    frames(1);
    EXPECT_FALSE(near.isKinematic());
    EXPECT_GT(near.velocity().x, 0);  // away from the centre
    EXPECT_NEAR(near.velocity().y, 0, 1e-4);

    Transform& up = object("Up").transform();
    // Clears the speed left by the explosion, so the next reading is the new push alone.
    near.setVelocity(Vector3::zero());
    // The push follows the up axis of the transform passed in: unrotated, it gives y = 4.
    system.addForce(&up);
    frames(1);
    EXPECT_NEAR(near.velocity().y, 4, 1e-4);
}

TEST_F(ForcesTest, PushingItselfAddsABodyWhenAskedAndLeavesItsParent) {
    SceneObject& holder = object("Holder");
    SceneObject& crate = object("Crate", &holder.transform());
    crate.addComponent<engine::BoxCollider>();
    auto& system = crate.addComponent<setRigidbodyStateSystem>();
    system.forceAmount = 3;
    system.forceMode = engine::ForceMode::VelocityChange;
    Transform& up = object("Up").transform();

    // The switch for adding a body is still off, so the call must neither push nor create one.
    system.addForceToThis(&up);
    EXPECT_EQ(crate.getComponent<Rigidbody>(), nullptr);  // no body, nothing happens

    system.checkToAddRigidbodyIfNotFound = true;
    system.unparentRigidbody = true;
    system.addForceToThis(&up);
    Rigidbody* added = crate.getComponent<Rigidbody>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(crate.transform().parent(), nullptr);
    frames(1);
    // This body was added by the system and not by the body helper, so gravity is on: 3 - 9.81 *
    // 0.02 is about 2.80.
    EXPECT_NEAR(added->velocity().y, 3 - 9.81f * physicsStep, 1e-3);  // less a step of gravity
}

class PreventCollisionOnTopTest : public ForcesTest {
  protected:
    preventCharacterCollisionOnTop* prevent = nullptr;
    playerController* controller = nullptr;
    Rigidbody* characterBody = nullptr;

    void SetUp() override {
        // Needed because the override hides the base SetUp, which creates the zone and its
        // directions.
        ForcesTest::SetUp();
        characterBody = &body("Character");
        controller = &characterBody->sceneObject().addComponent<playerController>();
        prevent = &characterBody->sceneObject().addComponent<preventCharacterCollisionOnTop>();
        prevent->mainRigidbody = characterBody;
        prevent->mainPlayerController = controller;
        // Despite its name, this mask lists the layers whose contacts do start a push: layer 10
        // triggers one, and layer 0 does not.
        prevent->layerToIgnore = 1 << 10;
        // With no extra downward force, the vertical speed must stay 0 and the sideways push can
        // be checked alone.
        prevent->pushDownExtraForce = 0;
        prevent->pushForceMode = engine::ForceMode::VelocityChange;
        prevent->pushForce = 1;
        // The tests read the reason for each start and stop from the log, which is written only
        // with this switch on.
        prevent->showDebugPrint = true;
    }

    // A contact with a collider at the given position on the given layer.
    void touch(Vector3 position, int layer = 10) {
        SceneObject& other = object("Other Head");
        other.setLayer(layer);
        other.transform().setPosition(position);
        engine::Collision collision;
        collision.collider = &other.addComponent<engine::BoxCollider>();
        prevent->onCollisionEnter(collision);
    }
};

TEST_F(PreventCollisionOnTopTest, ACloseOrUnlistedContactStartsNoPush) {
    // The layer is right, but 1.2 metres is too close to start a push. The next contact is far
    // enough at 3 metres but on the wrong layer.
    touch({1.2f, 0, 0});
    EXPECT_FALSE(prevent->pushInProcess);
    EXPECT_TRUE(log.contains("distance to target 1.200000"));
    touch({0, 3, 0}, 0);
    EXPECT_FALSE(prevent->pushInProcess);
}

TEST_F(PreventCollisionOnTopTest, APushMovesSidewaysAwayAndStopsAfterItsTime) {
    // The distance is about 2.83 metres, enough to start. Away from the contact is (0, 2, -2), and
    // dropping the up component leaves -z.
    touch({0, -2, 2});  // below and in front of the body
    EXPECT_TRUE(prevent->pushInProcess);
    EXPECT_TRUE(log.contains("push activated"));
    // The push is issued in one frame and reaches the body in the next frame's physics step, so
    // two frames are needed.
    frames(2);
    // Away along -z only: the component along the body's up axis is removed.
    EXPECT_LT(characterBody->velocity().z, -0.5f);
    EXPECT_NEAR(characterBody->velocity().y, 0, 1e-4);
    // Sixty frames are 1.2 seconds, longer than the push lasts, so it has ended by its own timer.
    frames(60);
    EXPECT_FALSE(prevent->pushInProcess);
    EXPECT_TRUE(log.contains("stop push for time"));
}

TEST_F(PreventCollisionOnTopTest, AGroundedCharacterIsNoLongerPushed) {
    touch({0, -2, 2});
    // Set by hand while the push is running; a single frame later it has stopped, well before its
    // time is up.
    controller->playerOnGround = true;
    frames(1);
    EXPECT_FALSE(prevent->pushInProcess);
    EXPECT_TRUE(log.contains("stop push for character on ground"));
}

}  // namespace
