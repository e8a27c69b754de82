// The hook's object pull: a pullable crate flies to the character with its gravity off and is
// let go at the end distance with its gravity back, a crate without a body takes the hook off at
// once, and an object that pulls the character stops him at its own distance.
#include <gtest/gtest.h>

#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/objectToAttractWithGrapplingHook.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

class HookPull : public MotorScene {
  protected:
    grapplingHookSystem* hook = nullptr;
    engine::SceneObject* aim = nullptr;
    engine::SceneObject* crate = nullptr;
    objectToAttractWithGrapplingHook* pullable = nullptr;
    static constexpr int crateLayer = 9;

    void build(bool withBody) {
        addFloor();
        addCharacter({0, 0, 0}, true);
        crate = &object("Crate");
        crate->addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        crate->transform().setPosition({0, 0.5f, 12});
        crate->setLayer(crateLayer);
        pullable = &crate->addComponent<objectToAttractWithGrapplingHook>();
        if (withBody) pullable->mainRigidbody = &crate->addComponent<engine::Rigidbody>();
        aim = &object("Aim");
        aim->transform().setPosition({0, 1, 0});
        aim->transform().setRotation(
            engine::Quaternion::lookRotation(Vector3(0, 0.5f, 12) - Vector3(0, 1, 0)));
        hook = &character->addComponent<grapplingHookSystem>();
        hook->mainPlayerController = motor;
        hook->mainCameraTransform = &aim->transform();
        hook->layerToCheckSurfaces.value = 1 << crateLayer;
        hook->regularAttractionForce = 8;
        hook->minDistanceToStopAttractObject = 2;
        step(3);
    }
};

TEST_F(HookPull, APullableCrateFliesToTheCharacterAndIsLetGoNearHim) {
    build(true);
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    ASSERT_TRUE(hook->attractingObjectActive);
    EXPECT_TRUE(pullable->attractingObjectActive);
    EXPECT_FALSE(pullable->mainRigidbody->useGravity());
    const Vector3 start = character->transform().position();
    step(30);
    EXPECT_LT(crate->transform().position().z, 9);
    EXPECT_EQ(character->transform().position(), start);  // the character stays put
    step(90);
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(pullable->attractingObjectActive);
    EXPECT_TRUE(pullable->mainRigidbody->useGravity());
    EXPECT_LT(crate->transform().position().z, 2.6f);
}

TEST_F(HookPull, ACrateWithoutABodyTakesTheHookOff) {
    build(false);
    hook->inputThrowGrapplingHook();
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->attractingObjectActive);
    EXPECT_TRUE(log.contains("WARNING: No rigidbody has been configured in the object Crate"));
}

TEST_F(HookPull, AnObjectThatPullsTheCharacterStopsHimAtItsDistance) {
    build(false);  // the character is pulled: the object needs no body
    crate->transform().setPosition({0, 1.5f, 12});
    aim->transform().setRotation(engine::Quaternion::lookRotation(Vector3(0, 0.5f, 12)));
    step(1);
    pullable->attractPlayerEnabled = true;
    pullable->useCustomForceAttractionValues = true;  // 5 m by default
    hook->inputThrowGrapplingHook();
    ASSERT_TRUE(hook->grapplingHookActive);
    EXPECT_FALSE(hook->attractingObjectActive);
    EXPECT_TRUE(hook->attractPlayerActive);
    int frames = 0;
    while (hook->grapplingHookActive && frames < 400) step(1), frames++;
    EXPECT_FALSE(hook->grapplingHookActive);
    EXPECT_NEAR(crate->transform().position().z - character->transform().position().z, 5, 0.8f);
}

}  // namespace
