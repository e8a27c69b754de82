// Lock-on: the choice of target among several, the rig turning onto it, and switching targets
// by flicking the look input.
#include <gtest/gtest.h>

#include "cameraScene.h"
#include "src/combat/health/health.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Sets up a rig that looks for objects tagged "enemy" within 20 m and places such targets around
// it. The tests then lock on through the input handler or the manual call and compare the chosen
// transform with the expected one. That transform is the target's aim point where it has one,
// while lastCharacterToLook keeps the root. Tests of the choice itself set the turning speeds to
// zero when the screen layout must not change.
class LockOn : public CameraScene {
  protected:
    // The flag picks the rule for choosing: false takes the target nearest in distance, true the
    // one nearest the centre of the screen.
    void addLockOnRig(bool closestToCentre) {
        addRig([this, closestToCentre](playerCamera& c) {
            c.tagToLookList = {"enemy"};
            c.maxDistanceToFindTarget = 20;
            c.lookAtTargetSpeed = 1;
            c.getClosestToCameraCenter = closestToCentre;
            c.lookAtTargetTransform = &object("Look At Target").transform();
        });
        camera->setLookAtTargetEnabledState(true);
    }
    engine::Transform& target(const char* name, Vector3 at, const char* tag = "enemy") {
        engine::SceneObject& o = object(name);
        o.setTag(tag);
        o.transform().setPosition(at);
        return o.transform();
    }
};

TEST_F(LockOn, theNearestTaggedTargetWinsAndTheRigTurnsOntoIt) {
    addLockOnRig(false);
    target("Far", Vector3(0, 1.6f, 12));
    engine::Transform& near = target("Near", Vector3(6, 1.6f, 6));
    target("Friend", Vector3(1, 1.6f, 1), "friend");
    target("Out Of Reach", Vector3(0, 1.6f, 30));
    camera->inputLookAtTarget();
    ASSERT_TRUE(camera->isPlayerLookingAtTarget());
    EXPECT_EQ(camera->getCurrentTargetToLook(), &near);
    // Near, at about 8.5 m, and Far, at 12 m, are the only candidates. Friend is closer than both
    // but has another tag, and the last one lies at 30 m, beyond the limit of 20.
    EXPECT_EQ(camera->targetsListToLookTransform.size(), 2u);
    stepPhysics(200);
    // The target stands at x 6 and z 6, so the bearing from the rig is 45 degrees.
    EXPECT_NEAR(yaw(rigObject->transform()), 45, 1.0f);

    camera->inputLookAtTarget();
    EXPECT_FALSE(camera->isPlayerLookingAtTarget());
    EXPECT_EQ(camera->getCurrentTargetToLook(), nullptr);
}

// The lock-on key reaches the rig by the handler's name, and does nothing while the camera's
// actions are switched off (a cut scene, a menu over the view).
TEST_F(LockOn, theKeyBoundByNameLocksOnOnlyWhileTheCameraActionsAreOn) {
    addLockOnRig(false);
    target("Near", Vector3(4, 1.6f, 4));
    // Off comes first on purpose. The key is a toggle, so a lock left from an earlier round would
    // be released by the next press.
    for (const bool actionsOn : {false, true}) {
        camera->setCameraActionsInputEnabledState(actionsOn);
        rigObject->sendMessage("inputLookAtTarget");
        EXPECT_EQ(camera->isPlayerLookingAtTarget(), actionsOn) << actionsOn;
    }
}

TEST_F(LockOn, withNoTargetTheLockEndsAtOnce) {
    addLockOnRig(false);
    target("Friend", Vector3(0, 1.6f, 5), "friend");
    camera->inputLookAtTarget();
    EXPECT_FALSE(camera->isPlayerLookingAtTarget());
}

TEST_F(LockOn, theTargetNearestTheScreenCentreWinsWhenAsked) {
    addLockOnRig(true);
    engine::Transform& ahead = target("Ahead", Vector3(0.3f, 1.9f, 15));
    // At about 4 m this one is far closer than Ahead at 15 m, but it stands 45 degrees to the
    // side, while Ahead is about 1 degree off.
    target("Beside", Vector3(3, 1.6f, 3));
    camera->inputLookAtTarget();
    EXPECT_EQ(camera->getCurrentTargetToLook(), &ahead);
}

TEST_F(LockOn, aFlickMovesTheLockToTheNextTargetOnThatSideOnce) {
    addLockOnRig(true);
    camera->canChangeTargetToLookWithCameraAxis = true;
    camera->useOnlyHorizontalCameraDragValue = true;
    camera->lookAtTargetSpeed = 0;  // the rig stays put, so the screen sides stay as built
    camera->lookCloserAtTargetSpeed = 0;
    // All four targets share one height and depth, so only x orders them on screen: -3, 0, 3, 6. A
    // flick to the right must go to 3 and not skip to 6.
    engine::Transform& centre = target("Centre", Vector3(0, 1.9f, 15));
    engine::Transform& right = target("Right", Vector3(3, 1.9f, 15));
    engine::Transform& farRight = target("Far Right", Vector3(6, 1.9f, 15));
    target("Left", Vector3(-3, 1.9f, 15));
    camera->inputLookAtTarget();
    ASSERT_EQ(camera->getCurrentTargetToLook(), &centre);

    camera->axisValues = Vector2(0.5f, 0);  // below the drag needed
    stepPhysics(1);
    EXPECT_EQ(camera->getCurrentTargetToLook(), &centre);
    camera->axisValues = Vector2(2, 0);
    stepPhysics(1);
    EXPECT_EQ(camera->getCurrentTargetToLook(), &right);
    stepPhysics(5);  // still the same flick
    EXPECT_EQ(camera->getCurrentTargetToLook(), &right);
    // The input has to come back to rest before another flick counts. Holding it at 2 would leave
    // the lock on Right for good.
    camera->axisValues = Vector2::zero();
    stepPhysics(30);
    camera->axisValues = Vector2(2, 0);
    stepPhysics(1);
    EXPECT_EQ(camera->getCurrentTargetToLook(), &farRight);
}

TEST_F(LockOn, theLockTakesTheTargetsAimPointOrItsNamedBodyPart) {
    addLockOnRig(true);
    engine::Transform& soldier = target("Soldier", Vector3(0, 0, 10));
    engine::Transform& chest = object("Chest", &soldier).transform();
    chest.setLocalPosition(Vector3(0, 1.2f, 0));
    engine::Transform& head = object("Head", &soldier).transform();
    head.setLocalPosition(Vector3(0, 1.7f, 0));
    engine::Transform& leg = object("Leg", &soldier).transform();
    leg.setLocalPosition(Vector3(0, 0.5f, 0));
    health& h = soldier.sceneObject().addComponent<health>();
    // The general aim point, used when body parts are not asked for or when none of the wanted
    // names exists.
    h.placeToShoot = &chest;
    for (auto [name, at] : {std::pair{"Head", &head}, std::pair{"Leg", &leg}}) {
        health::weakSpot& spot = h.advancedSettings.weakSpots.emplace_back();
        spot.name = name;
        spot.spotTransform = at;
    }
    step(1);
    struct Case {
        bool bodyParts;
        std::vector<std::string> names;
        engine::Transform* expected;
    };
    // With body parts off the name is ignored and the chest is taken. Naming Leg before Head still
    // gives the head, so the order of the names does not decide, and the unknown Arm falls back to
    // the chest.
    for (const Case& c : {Case{false, {"Head"}, &chest}, Case{true, {"Head"}, &head},
                          Case{true, {"Leg", "Head"}, &head}, Case{true, {"Arm"}, &chest}}) {
        camera->lookAtBodyPartsOnCharacters = c.bodyParts;
        camera->bodyPartsToLook = c.names;
        camera->setLookAtTargetStateManual(true, nullptr);
        EXPECT_EQ(camera->getCurrentTargetToLook(), c.expected)
            << c.bodyParts << " " << c.names.front();
        // The character is remembered by its root, whichever part the camera looks at.
        EXPECT_EQ(camera->lastCharacterToLook.get(), &soldier);
        // Released after each case, so the next one makes its choice from the start.
        camera->setLookAtTargetStateManual(false, nullptr);
    }
}

TEST_F(LockOn, aFlickComparesAndLocksOntoTheTargetsAimPoints) {
    addLockOnRig(true);
    camera->canChangeTargetToLookWithCameraAxis = true;
    camera->lookAtTargetSpeed = 0;
    camera->lookCloserAtTargetSpeed = 0;
    // Places a root and a chest above or below it, and returns both, because the lock is checked
    // against the chest and the remembered character against the root.
    const auto soldier = [&](const char* name, Vector3 root, float chestHeight) {
        engine::Transform& t = target(name, root);
        engine::Transform& chest = object("Chest", &t).transform();
        chest.setLocalPosition(Vector3(0, chestHeight, 0));
        t.sceneObject().addComponent<health>().placeToShoot = &chest;
        return std::pair<engine::Transform*, engine::Transform*>{&t, &chest};
    };
    const auto [centre, centreChest] = soldier("Centre", Vector3(0, 0.4f, 15), 1.2f);
    // Their roots lie the other way round from their aim points: a flick up and to the right
    // must pick the one whose chest is up and to the right.
    const auto [high, highChest] = soldier("High Chest", Vector3(3, 0, 15), 3.8f);
    soldier("Low Chest", Vector3(3, 2.2f, 15), -2.0f);
    step(1);
    camera->inputLookAtTarget();
    ASSERT_EQ(camera->getCurrentTargetToLook(), centreChest);
    // A diagonal flick, so the height counts as well as the side. Both soldiers are at x 3 and
    // only the vertical part tells them apart.
    camera->axisValues = Vector2(1.5f, 1.5f);
    stepPhysics(1);
    EXPECT_EQ(camera->getCurrentTargetToLook(), highChest);
    EXPECT_EQ(camera->lastCharacterToLook.get(), high);
}

}  // namespace
