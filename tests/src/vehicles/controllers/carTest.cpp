// The car on flat ground: top speed, stopping distance, steering, skid marks, righting itself
// after a roll-over; and the skid-mark ring itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/math/mathf.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/wheelCollider.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

class CarTest : public VehicleScene {
  protected:
    void SetUp() override { buildCar(); }
    float heading() const {
        const Vector3 f = parts.root->transform().forward();
        return std::atan2(f.x, f.z) * engine::Mathf::rad2Deg;
    }
};

TEST_F(CarTest, ReachesItsTopSpeedAndHoldsIt) {
    driveByRequests(Vector2(0, 1));
    steps(750);  // 15 s of full throttle
    // The motor gives no torque above the top speed: the car holds it.
    EXPECT_NEAR(speed(), content::kCarTopSpeed, 3.0f);
    EXPECT_GT(parts.car->currentGear, 0);  // the gearbox has shifted up
    EXPECT_LT(std::abs(heading()), 1.0f);  // straight ahead
    // Cruising straight leaves no marks (the launch's wheelspin did).
    const int marks = skids->numMarks;
    steps(50);
    EXPECT_EQ(skids->numMarks, marks);
}

TEST_F(CarTest, SteersTowardTheStickWithLessLockAtSpeed) {
    driveByRequests(Vector2(1, 1));
    steps(150);
    EXPECT_GT(heading(), 20.0f);  // right stick: turns right (toward +x)
    const float steerAt = parts.car->settings.steerAngleLimit;
    EXPECT_LT(steerAt, 30.0f);  // less lock at speed
    EXPECT_GE(steerAt, 12.0f);
}

TEST_F(CarTest, SkidMarksOnlyWhileTheWheelsSlipAndTheHandBrakeStopsTheCar) {
    driveByRequests(Vector2(0, 1));
    steps(500);
    const int cruising = skids->numMarks;
    steps(50);
    EXPECT_EQ(skids->numMarks, cruising);
    // The hand brake slides the rear wheels: marks; the car stops within 80 m, upright.
    const float from = parts.root->transform().position().z;
    parts.router->overrideInputValues(Vector2(0, 0), 0, 1, true);
    steps(250);
    EXPECT_GT(skids->numMarks, cruising);
    EXPECT_GT(skids->quadCount(), 0);
    steps(300);
    EXPECT_LT(parts.car->mainRigidbody->velocity().magnitude(), 0.2f);
    EXPECT_LT(parts.root->transform().position().z - from, 80.0f);
    EXPECT_NEAR(parts.root->transform().up().y, 1.0f, 0.02f);
    // Stopped: the trails end.
    const int marks = skids->numMarks;
    steps(50);
    EXPECT_EQ(skids->numMarks, marks);
    for (const carController::Wheels& w : parts.car->wheelsList) EXPECT_EQ(w.lastSkidmark, -1);
}

// Locking the rear wheels at top speed, straight and with the stick turned: the rear tyres
// slide (marks), the car never tips past a small lean and comes to rest on its wheels.
TEST_F(CarTest, LockedRearWheelsAtTopSpeedSkidAndStayUpright) {
    for (const float steer : {0.0f, 0.5f, -1.0f}) {
        SCOPED_TRACE(steer);
        // From the south end of the ground: 10 s of full throttle reach the top speed.
        parts.root->transform().setPositionAndRotation(Vector3(0, 0.8f, -150),
                                                       engine::Quaternion::identity());
        parts.car->mainRigidbody->setVelocity(Vector3());
        parts.car->mainRigidbody->setAngularVelocity(Vector3());
        driveByRequests(Vector2(0, 1));
        steps(550);
        ASSERT_NEAR(speed(), content::kCarTopSpeed, 3.0f);
        const int before = skids->numMarks;
        parts.router->overrideInputValues(Vector2(steer, 0), 0, 1, true);
        float lowestUp = 1;
        bool rearLocked = false;
        for (int i = 0; i < 600; ++i) {
            steps(1);
            lowestUp = std::min(lowestUp, parts.root->transform().up().y);
            if (i == 25)
                for (const carController::Wheels& w : parts.car->wheelsList)
                    if (w.powered) rearLocked = std::abs(w.wheelCollider->rpm()) < 1;
        }
        EXPECT_TRUE(rearLocked);
        EXPECT_GT(skids->numMarks, before);
        EXPECT_GT(lowestUp, 0.9f);  // under 26 degrees of lean at any time
        EXPECT_LT(parts.car->mainRigidbody->velocity().magnitude(), 0.3f);
        EXPECT_TRUE(parts.car->isVehicleOnGround());
    }
}

// Rolled onto its roof and left there, the car stands up again after 1.5 s of tilt, unless
// righting is switched off.
TEST_F(CarTest, ARolledOverCarRightsItselfAfterItsTime) {
    auto& gravity = parts.root->addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = parts.car->mainRigidbody.get();
    gravity.mainVehicleController = parts.car;
    steps(2);
    const auto tilt = [this] {
        return Vector3::angle(parts.root->transform().up(), Vector3::up());
    };
    const auto rollOver = [this] {
        parts.car->mainRigidbody->setRotation(engine::Quaternion::euler(Vector3(0, 0, 180)));
        parts.car->mainRigidbody->setPosition(Vector3(0, 1.5f, 0));
        steps(25);  // settled on its roof
    };
    parts.car->rotateVehicleUpward = false;
    rollOver();
    ASSERT_GT(tilt(), 60);
    steps(150);
    EXPECT_GT(tilt(), 60) << "righting is off";
    EXPECT_FALSE(parts.car->rotating);

    parts.car->rotateVehicleUpward = true;
    parts.car->resetTimer = 0;
    rollOver();
    steps(60);  // 1.2 s of tilt: not yet
    EXPECT_GT(tilt(), 60);
    steps(20);
    EXPECT_TRUE(parts.car->rotating);
    steps(40);  // a third of a second to turn upright, then it settles
    EXPECT_FALSE(parts.car->rotating);
    EXPECT_LT(tilt(), 10);
}

// The lock eases from the full lock at rest to the high-speed lock at its speed (speed units:
// metres per second times 3). Without a speed above 0 for it the full lock stays, never a
// division by zero that would steer the wheels by NaN.
TEST_F(CarTest, TheSteeringLockFollowsTheSpeedAndAZeroLockSpeedKeepsTheFullLock) {
    struct Case {
        float atSpeed, speedUnits, lock;
    };
    for (const Case c : {Case{100, 0, 20}, Case{100, 50, 15}, Case{100, 150, 10}, Case{0, 0, 20},
                         Case{0, 30, 20}, Case{-5, 30, 20}}) {
        SCOPED_TRACE(testing::Message() << "at " << c.atSpeed << " speed " << c.speedUnits);
        parts.car->defSteerAngle = 20;
        parts.car->settings.highSpeedSteerAngle = 10;
        parts.car->settings.highSpeedSteerAngleAtSpeed = c.atSpeed;
        parts.car->mainRigidbody->setVelocity(Vector3(0, 0, c.speedUnits / 3));
        steps(1);
        EXPECT_NEAR(parts.car->settings.steerAngleLimit, c.lock, 0.3f);
    }
}

// Righting at a rate of 0 turns the car upright at once instead of holding it still for good.
TEST_F(CarTest, RightingAtARateOfZeroEndsAtOnce) {
    parts.car->rotateVehicleUpwardSpeed = 0;
    parts.car->setNormal(Vector3::up());
    parts.car->mainRigidbody->setRotation(engine::Quaternion::euler(Vector3(0, 0, 90)));
    parts.car->rotateVehicle();
    steps(2);
    EXPECT_FALSE(parts.car->rotating);
    EXPECT_NEAR(parts.root->transform().up().y, 1.0f, 0.02f);
}

// Thrown high with a roll, the car levels itself in the air once it has flown its first time,
// only with the setting on; touching the ground or hitting something starts the wait over.
TEST_F(CarTest, InTheAirItLevelsItselfAfterItsFirstTimeOnlyWithTheSettingOn) {
    auto& gravity = parts.root->addComponent<vehicleGravityControl>();
    gravity.mainRigidbody = parts.car->mainRigidbody.get();
    gravity.mainVehicleController = parts.car;
    steps(2);
    const auto throwUp = [this] {
        parts.car->mainRigidbody->setRotation(engine::Quaternion::euler(Vector3(0, 0, 40)));
        parts.car->mainRigidbody->setPosition(Vector3(0, 60, 0));
        parts.car->mainRigidbody->setVelocity(Vector3(0, 8, 15));
        parts.car->mainRigidbody->setAngularVelocity(Vector3());
    };
    const auto roll = [this] {
        return Vector3::angle(parts.root->transform().up(), Vector3::up());
    };
    throwUp();
    steps(50);
    EXPECT_GT(roll(), 30) << "off: it flies as it was thrown";
    EXPECT_EQ(parts.car->timeToStabilize, 0);

    parts.car->setPreserveDirectionWhileInAirState(true);
    throwUp();
    steps(25);  // 0.5 s: still waiting out its first 0.6 s
    EXPECT_GT(roll(), 35);
    EXPECT_FALSE(parts.car->mainRigidbody->freezeRotation());
    steps(75);
    EXPECT_TRUE(parts.car->mainRigidbody->freezeRotation());
    EXPECT_LT(roll(), 25) << "it turns its up toward the gravity up";
    // A collision starts the wait over and lets the body turn again.
    engine::Collision bump;
    parts.car->setCollisionDetected(bump);
    EXPECT_EQ(parts.car->timeToStabilize, 0);
    EXPECT_FALSE(parts.car->mainRigidbody->freezeRotation());
    parts.car->onCollisionExit(bump);
    // Limited to a time, it stops turning once that is spent.
    parts.car->settings.useMaxTimeToPreserveDirectionWhileOnAir = true;
    parts.car->settings.maxTimeToPreserveDirectionWhileOnAir = 0.2f;
    throwUp();
    steps(60);
    EXPECT_NEAR(parts.car->currentTimeStabilizing, 0.2f, 0.021f);
    EXPECT_GT(roll(), 25);
}

// A collision harder than the limit plays one of the crash sounds; a softer one, or one with the
// player, plays none.
TEST_F(CarTest, AHardCollisionPlaysACrashSoundButNotOneWithThePlayer) {
    auto& source = object("Crash Speaker").addComponent<engine::AudioSource>();
    Trelvik::Audio::AudioElement crash;
    crash.clip = engine::AudioClip::create("Crash", 44100, 1, 44100);
    crash.audioSource = &source;
    parts.car->otherCarParts.crashAudioElements = {crash};
    engine::SceneObject& player = object("Player");
    player.setTag("Player");
    auto& playerCollider = player.addComponent<engine::BoxCollider>();
    auto& wallCollider = object("Wall").addComponent<engine::BoxCollider>();
    struct Case {
        const char* what;
        engine::Collider* other;
        float speed;
        bool plays;
    };
    for (const Case& c : {Case{"hard", &wallCollider, 8, true}, Case{"soft", &wallCollider, 4, false},
                          Case{"player", &playerCollider, 8, false}}) {
        source.stop();
        engine::Collision hit;
        hit.collider = c.other;
        hit.relativeVelocity = Vector3(0, 0, c.speed);
        parts.car->setCollisionDetected(hit);
        EXPECT_EQ(source.isPlaying(), c.plays) << c.what;
    }
}

// A passenger getting on kicks the chassis's roll and pitch (within the lean limit); the lean
// then eases back. Without the setting nothing moves.
TEST_F(CarTest, APassengerGettingOnBouncesTheChassisWhichEasesBack) {
    engine::SceneObject& chassis = object("Chassis");
    chassis.transform().setParent(&parts.root->transform(), false);
    carController& car = *parts.car;
    car.otherCarParts.chassis = &chassis;
    car.settings.chassisLeanLimit = 5;
    car.settings.horizontalLeanPassengerAmount = 8;
    car.settings.verticalLeanPassengerAmount = -3;
    car.settings.leanPassengerSpeed = 10;
    const auto lean = [&] {
        const Vector3 e = chassis.transform().localEulerAngles();
        const auto signedAngle = [](float a) { return a > 180 ? a - 360 : a; };
        return Vector2(signedAngle(e.z), signedAngle(e.x));
    };
    SceneObject& hero = character("Hero", Vector3(2.5f, 0.9f, 0));
    use(hero);
    steps(1);
    EXPECT_NEAR(lean().x, 0, 0.01f) << "off: no bounce";

    car.bounceVehicleOnPassengerGettingOnOff = true;
    use(hero);  // off again
    EXPECT_NEAR(lean().x, 5, 0.05f) << "the roll kick, held to the limit";
    EXPECT_NEAR(lean().y, -3, 0.05f);
    EXPECT_NEAR(car.horizontalLean, 5, 1e-4f);
    steps(100);
    EXPECT_NEAR(lean().x, 0, 0.3f) << "eased back";
    EXPECT_NEAR(lean().y, 0, 0.3f);
    // With no lean speed the kick lands at once rather than never.
    car.settings.leanPassengerSpeed = 0;
    car.vehicleBounceMovement(-2, 0);
    EXPECT_NEAR(lean().x, -2, 0.05f);
    EXPECT_FALSE(car.bouncingVehicle);
}

class SkidRingTest : public testing_support::SceneFixture {
  protected:
    skidsManager* skids = nullptr;
    void SetUp() override {
        skids = &content::buildSkidMarks(false);
        skids->maxMarks = 8;
        step(1);
    }
    int trail(int count, int last = -1, float z0 = 0) {
        for (int i = 0; i < count; ++i)
            last = skids->AddSkidMark(Vector3(0, 0, z0 + float(i)), Vector3::up(), 0.5f, last);
        return last;
    }
};

TEST_F(SkidRingTest, ATrailOfKSectionsDrawsFromItsSecondAndTheRingDropsTheOldest) {
    trail(5);
    step(1);
    EXPECT_EQ(skids->quadCount(), 4);  // k - 1 quads, the first of them without area
    const auto& first = skids->skidmarks[0];
    EXPECT_EQ(first.positionLeft, skids->skidmarks[1].positionLeft);
    EXPECT_NEAR(skids->skidmarks[2].positionLeft.x - skids->skidmarks[2].positionRight.x, -0.3f,
                1e-5f);
    // 9 sections in a ring of 8: section 0 is gone and section 1 is the oldest one kept, so
    // the quads ending at 1 and 2 drop out.
    trail(4, 4, 5);
    step(1);
    EXPECT_EQ(skids->numMarks, 9);
    EXPECT_EQ(skids->quadCount(), 6);
    // Refusals: negative intensity, and nothing while disabled (the mesh stays as it is).
    EXPECT_EQ(skids->AddSkidMark(Vector3(), Vector3::up(), -0.1f, -1), -1);
    skids->setSkidsEnabledState(false);
    EXPECT_EQ(skids->AddSkidMark(Vector3(), Vector3::up(), 0.5f, -1), -1);
    step(1);
    EXPECT_EQ(skids->quadCount(), 6);
}

// A last index the manager never handed out links to whatever its slot holds, negative ones
// too, and the rebuild stays inside the ring.
TEST_F(SkidRingTest, ALastIndexNeverHandedOutLinksToItsSlot) {
    trail(2);
    EXPECT_EQ(skids->AddSkidMark(Vector3(1, 0, 0), Vector3::up(), 0.5f, -3), 2);
    EXPECT_EQ(skids->AddSkidMark(Vector3(2, 0, 0), Vector3::up(), 0.5f, 17), 3);
    step(1);
    EXPECT_EQ(skids->quadCount(), 3);  // 1 -> 0, 2 -> slot 5, 3 -> slot 1
}

}  // namespace
