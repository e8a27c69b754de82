// General powers: the world's gravity turned toward a wall aimed at (and given back with the
// scene), the position swap landing each on the ground below the other's place, devices used
// from afar through their trigger only, two marked objects pulled together, and the push sphere.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/powers/powerEffects/changeGlobalGravityPower.h"
#include "src/powers/powerEffects/changeObjectsPositionPower.h"
#include "src/powers/powerEffects/joinObjectsPower.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "src/powers/powerEffects/pushObjectsPower.h"
#include "src/powers/powerEffects/useDevicesAtDistancePower.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

// Compares each axis within 0.0001, because positions found by ray casts carry rounding error that
// an exact comparison would reject.
void expectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using engine::Quaternion;

// Each test puts its power on the player, places boxes, turns the camera with aimAt and then
// activates the power, which acts on what the camera looks at. The camera starts 1.5 m above the
// player's origin, and most boxes share that height so that the rays run level.
class GeneralPowers : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* camera = nullptr;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        player = &object("Player");
        camera = &object("Camera");
        camera->transform().setPosition({0, 1.5f, 0});
    }
    // The size is the full extent around the position: a 1 m box at z = 3 has its near face at z =
    // 2.5. A loose box gets a body without gravity, so it stays where it was put until a power
    // moves it; a fixed one has no body at all.
    engine::SceneObject& box(const char* name, Vector3 position, Vector3 size, bool loose) {
        engine::SceneObject& b = object(name);
        b.addComponent<engine::BoxCollider>(size);
        b.transform().setPosition(position);
        if (loose) b.addComponent<engine::Rigidbody>().setUseGravity(false);
        return b;
    }
    // Only turns the camera, from where it stands now, so any move of the camera must come first.
    // The point must differ from the camera's position, or there is no direction to look in.
    void aimAt(Vector3 point) {
        const Vector3 from = camera->transform().position();
        camera->transform().setRotation(Quaternion::lookRotation(point - from));
    }
};

// The crate fails for having a body and the zone for being a trigger; only the wall is both solid
// and fixed. The two refusals run first, while gravity still has its original value to compare
// with.
TEST_F(GeneralPowers, GravityTurnsTowardASolidFixedSurfaceOnlyAndComesBackWithTheScene) {
    auto& gravityPower = player->addComponent<changeGlobalGravityPower>();
    gravityPower.mainCameraTransform = &camera->transform();
    gravityPower.layer = -1;
    // Gravity is global to the physics, not owned by the power, so a changed value would carry
    // over into later tests.
    const Vector3 original = engine::Physics::gravity();
    box("Crate", {0, 1.5f, 3}, {1, 1, 1}, true);
    engine::SceneObject& zone = box("Zone", {3, 1.5f, 0}, {1, 1, 1}, false);
    zone.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    box("Wall", {0, 1.5f, -5}, {4, 4, 1}, false);
    step();
    for (Vector3 aim : {Vector3(0, 1.5f, 3), Vector3(3, 1.5f, 0)}) {
        aimAt(aim);
        gravityPower.activatePower();
        EXPECT_EQ(engine::Physics::gravity(), original);
    }
    aimAt({0, 1.5f, -5});
    gravityPower.activatePower();
    // New gravity is the reverse of the surface normal times 9.8: the wall's near face at z = -4.5
    // has normal (0, 0, 1), which gives (0, 0, -9.8).
    EXPECT_NEAR(engine::Physics::gravity().z, -9.8f, 1e-4f);  // into the wall, which faces +z
    EXPECT_NEAR(engine::Physics::gravity().y, 0, 1e-4f);
    // Removing the component must restore the gravity; the step after it lets the destruction take
    // effect before the check.
    engine::Object::destroy(&gravityPower);
    step();
    EXPECT_EQ(engine::Physics::gravity(), original);
}

// The ground's top is at -0.5 + 0.5 = 0 and the terrace's at 1 + 1 = 2, so the two landing heights
// differ and a mix-up of the places would show.
TEST_F(GeneralPowers, TheSwapLandsEachOnTheGroundBelowTheOthersPlace) {
    box("Ground", {0, -0.5f, 0}, {40, 1, 40}, false);
    box("Terrace", {0, 1, 10}, {6, 2, 6}, false);  // its top at 2 m
    auto& swap = player->addComponent<changeObjectsPositionPower>();
    swap.mainCameraTransform = &camera->transform();
    swap.playerTransform = &player->transform();
    swap.layer = -1;
    swap.groundLayer = -1;
    // The box is raised by half its height, which puts the player's origin at its feet. That is
    // why the player lands at exactly y = 2, while the crate's centre is set 1 m above the ground.
    player->addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f), Vector3(0, 0.9f, 0));
    engine::SceneObject& crate = box("Crate", {0, 2.5f, 10}, {1, 1, 1}, true);
    step();
    aimAt({0, 2.5f, 10});
    swap.activatePower();
    expectNear(player->transform().position(), {0, 2, 10});  // on the terrace's top
    expectNear(crate.transform().position(), {0, 1, 0});     // the ground + one up
    auto& wallOnly = box("Wall", {0, 3, -6}, {4, 4, 1}, false);
    step();
    const Vector3 before = player->transform().position();
    // The camera does not follow the player in this scene, so it is moved by hand to (0, 3.5, 10).
    // From there the ray to the wall passes over the crate, now at y = 1.
    camera->transform().setPosition(before + Vector3(0, 1.5f, 0));
    aimAt(wallOnly.transform().position());
    swap.activatePower();  // a fixed wall is no target
    EXPECT_EQ(player->transform().position(), before);
}

// Each refused box lacks one condition: the solid switch has the tag but is no trigger, the zone
// is a trigger without the tag. The lever has both and is used from 40 m. The three lie in
// different directions, so no box hides another.
TEST_F(GeneralPowers, DevicesAnswerFromAfarOnlyThroughATaggedTrigger) {
    auto& devices = player->addComponent<usingDevicesSystem>();
    auto& power = player->addComponent<useDevicesAtDistancePower>();
    power.powerEnabled = true;
    power.mainCameraTransform = &camera->transform();
    power.usingDevicesManager = &devices;
    power.layer = -1;
    power.tagToCheck = {"device"};
    engine::SceneObject& solid = box("Solid Switch", {0, 1.5f, 30}, {1, 1, 1}, false);
    solid.setTag("device");
    engine::SceneObject& untagged = box("Untagged Zone", {10, 1.5f, 0}, {1, 1, 1}, false);
    untagged.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    engine::SceneObject& lever = box("Lever Zone", {-40, 1.5f, 0}, {1, 1, 1}, false);
    lever.getComponent<engine::BoxCollider>()->setIsTrigger(true);
    lever.setTag("device");
    lever.addComponent<simpleSwitch>();
    step();
    // These come before the lever, while no device has been set yet, so an empty
    // currentDeviceToUse means that neither was accepted.
    for (engine::SceneObject* ignored : {&solid, &untagged}) {
        aimAt(ignored->transform().position());
        power.activatePower();
        EXPECT_FALSE(power.currentDeviceToUse);
    }
    aimAt(lever.transform().position());
    power.activatePower();
    EXPECT_EQ(power.currentDeviceToUse.get(), &lever);
    // Shows that the power also passed the lever on to the player's device system rather than only
    // remembering it.
    EXPECT_EQ(devices.objectToRemoveAferStopUse.get(), &lever);
}

// Joining takes two shots: the first marks one object and the second, on a different object,
// starts the pull.
class JoinPower : public GeneralPowers {
  protected:
    joinObjectsPower* join = nullptr;
    void build() {
        join = &player->addComponent<joinObjectsPower>();
        join->mainCameraTransform = &camera->transform();
        join->layer = -1;
        join->playerGameObject = player;
    }
    void shoot(Vector3 at) {
        aimAt(at);
        join->activatePower();
    }
};

// A wall cannot take forces: the crate alone is pulled to the point marked on the wall, and the
// join ends when they touch, giving the crate its gravity back.
TEST_F(JoinPower, AWallAndACrateTheCrateIsPulledToTheMarkOnTheWall) {
    build();
    engine::SceneObject& wall = box("Wall", {0, 1.5f, 10}, {6, 6, 1}, false);
    engine::SceneObject& crate = box("Crate", {4, 1.5f, 2}, {1, 1, 1}, true);
    step();
    // The wall's near face is at 10 - 0.5 = 9.5, so this point lies on its surface. The mark is
    // off the wall's centre, which lets the later direction check tell the two apart.
    shoot({1, 1.5f, 9.5f});
    EXPECT_EQ(join->joinObject1.get(), &wall.transform());
    // The wall has no Rigidbody, so it is treated as the side that cannot be moved.
    EXPECT_TRUE(join->joinKinematic1);
    shoot({1, 1.5f, 9.5f});  // the first object again: nothing
    EXPECT_FALSE(join->joinObject2);
    shoot(crate.transform().position());
    ASSERT_TRUE(join->joinObjects);
    EXPECT_TRUE(crate.getComponent<launchedObjects>());
    EXPECT_FALSE(wall.getComponent<launchedObjects>());
    EXPECT_FALSE(crate.getComponent<engine::Rigidbody>()->useGravity());
    step(10);
    const Vector3 toMark = Vector3(1, 1.5f, 9.5f) - crate.transform().position();
    const Vector3 moving = crate.getComponent<engine::Rigidbody>()->velocity();
    // A dot product of unit vectors above 0.99 means the crate moves within about 8 degrees of the
    // line to the mark.
    EXPECT_GT(Vector3::dot(moving.normalized(), toMark.normalized()), 0.99f);
    int frames = 0;
    while (join->joinObjects && frames < 300) step(), frames++;
    // The loop gives up at 300 frames, which is also the 5 s limit. Ending below 240 frames, or 4
    // s, shows that the touch ended the join and not the time.
    EXPECT_LT(frames, 240);  // touched before the 5 s limit
    EXPECT_FALSE(crate.getComponent<checkCollisionType>());
    // box() switched the crate's gravity off, so finding it on shows that the end of the join sets
    // it.
    EXPECT_TRUE(crate.getComponent<engine::Rigidbody>()->useGravity());
}

// The divider keeps the crates from touching, so only the time limit can end the join: 290 frames
// are about 4.8 s, and 310 are about 5.2 s.
TEST_F(JoinPower, TwoCratesKeptApartByAWallPartAfterFiveSeconds) {
    build();
    engine::SceneObject& left = box("Left Crate", {-3, 1.5f, 10}, {1, 1, 1}, true);
    box("Right Crate", {3, 1.5f, 10}, {1, 1, 1}, true);
    box("Divider", {0, 1.5f, 10}, {0.4f, 4, 4}, false);
    step();
    shoot({-3, 1.5f, 10});
    shoot({3, 1.5f, 10});
    ASSERT_TRUE(join->joinObjects);
    step(290);
    EXPECT_TRUE(join->joinObjects);
    // The crate starts at x = -3 and is stopped at about -0.2 - 0.5 = -0.7, half the divider plus
    // half the crate.
    EXPECT_GT(left.transform().position().x, -1.0f);  // pressed against the divider
    step(20);
    EXPECT_FALSE(join->joinObjects);
    EXPECT_FALSE(join->joinObject1);
    EXPECT_TRUE(left.getComponent<engine::Rigidbody>()->useGravity());
}

// The push takes what lies in the sphere round its centre: not the character, not an ignored
// tag, not what lies behind with the front check; along the camera's forward at force × mass;
// with the once-only list a second use leaves the pushed one alone.
TEST_F(GeneralPowers, ThePushSphereSkipsTheCharacterIgnoredTagsAndWhatLiesBehind) {
    player->addComponent<engine::BoxCollider>(Vector3(0.6f, 1.8f, 0.6f));
    engine::SceneObject& centre = object("Push Centre");
    centre.transform().setPosition({0, 1, 1});
    auto& push = player->addComponent<pushObjectsPower>();
    push.playerGameObject = player;
    push.pushObjectsCenter = &centre.transform();
    push.mainCameraTransform = &camera->transform();
    push.layer = -1;
    push.checkIfObjectInFrontOfPlayer = true;
    push.applyForceToFoundObjectsOnlyOnce = true;
    push.ignoreTagList = {"friend"};
    push.forceMode = engine::ForceMode::Impulse;
    push.forceToApply = 2;
    engine::SceneObject& front = box("Front Crate", {0.5f, 1, 2.5f}, {0.5f, 0.5f, 0.5f}, true);
    engine::SceneObject& behind = box("Behind Crate", {0, 1, -0.5f}, {0.5f, 0.5f, 0.5f}, true);
    engine::SceneObject& kept = box("Friend Crate", {-0.5f, 1, 2.5f}, {0.5f, 0.5f, 0.5f}, true);
    kept.setTag("friend");
    // A mass other than 1 makes the scaling visible: 2 × 3 / 3 gives 2 m/s, whereas an impulse of
    // 2 without the mass would give only 0.67.
    front.getComponent<engine::Rigidbody>()->setMass(3);
    step();  // the first frame takes the radius: the character's distance to the centre
    EXPECT_NEAR(push.pushCenterDistance, std::sqrt(2.0f), 1e-4f);
    // With a radius of 2 all three crates lie inside the sphere, their centres about 1.5 to 1.6 m
    // from its centre. The two left alone are therefore spared by the front check and the tag, not
    // by distance.
    push.setNewPushCenterDistance(2);
    aimAt({0, 1.5f, 10});
    push.activatePower();
    step();
    const Vector3 pushed = front.getComponent<engine::Rigidbody>()->velocity();
    EXPECT_NEAR(pushed.magnitude(), 2, 0.05f);  // impulse 2 × mass / mass
    EXPECT_GT(pushed.z, 1.9f);
    EXPECT_EQ(behind.getComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
    EXPECT_EQ(kept.getComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
    // Stops the crate so that any speed after the second use could come only from a new push. It
    // has drifted just a few centimetres and is still in range.
    front.getComponent<engine::Rigidbody>()->setVelocity(Vector3::zero());
    push.activatePower();
    step();
    EXPECT_EQ(front.getComponent<engine::Rigidbody>()->velocity(), Vector3::zero());
    push.setPowerEnabledState(true);  // enabling empties the list
    push.activatePower();
    step();
    // The same crate is pushed again from almost the same place, which confirms that the list, not
    // the range, held back the second use.
    EXPECT_GT(front.getComponent<engine::Rigidbody>()->velocity().z, 1.9f);
}

}  // namespace
