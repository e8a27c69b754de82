// Sliding: zones start the watch for slide ground and are counted, the slide follows the probe
// ahead down the slope, the end of the surface pushes off and keeps watching, and the jump
// leaves a manual slide.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/groundModes/slideSystem.h"
#include "src/locomotion/groundModes/slideZoneSystem.h"
#include "tests/src/character/motorScene.h"

namespace {

using engine::Vector3;

class Slide : public MotorScene {
  protected:
    slideSystem* slider = nullptr;
    slideZoneSystem* zone = nullptr;
    engine::SceneObject* slope = nullptr;

    // A 20 degree slope running down toward +z from height 7, a character on its top.
    void build() {
        addFloor();
        slope = &object("Slope");
        slope->addComponent<engine::BoxCollider>(Vector3(4, 0.2f, 20));
        slope->transform().setPosition({0, 3.5f, 9.5f});
        slope->transform().setRotation(engine::Quaternion::euler(20, 0, 0));
        addCharacter({0, 7.1f, 0.3f}, false);
        character->setTag("Player");
        slider = &character->addComponent<slideSystem>();
        slider->mainPlayerController = motor;
        slider->raycastLayermask = ~(1 << characterLayer);
        slider->raycastDistance = 1.2f;  // from 1 m above the feet to just below them
        slider->slideSpeed = 6;
        slider->endOfSurfaceImpulse = Vector3(0, 2, 5);
        slider->impulseOnJump = Vector3(0, 6, 2);
        auto& registry = character->addComponent<playerComponentsManager>();
        registry.slideExternalControllerBehavior = slider;
        zone = &object("Slide Zone").addComponent<slideZoneSystem>();
        zone->tagToCheck = "Player";
        zone->slideTransform = &slope->transform();
        step(30);
    }
    void touch(slideZoneSystem& z, bool isEnter) {
        z.checkTriggerInfo(*character->getComponent<engine::Collider>(), isEnter);
    }
};

TEST_F(Slide, AZoneStartsTheWatchAndTheSlideRunsDownTheSlope) {
    build();
    touch(*zone, true);
    EXPECT_TRUE(slider->checkIfDetectSlideActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), slider);
    step(70);  // the slide may start only 1 s after the last change
    ASSERT_TRUE(slider->slideActive);
    const Vector3 from = character->transform().position();
    step(60);
    const Vector3 to = character->transform().position();
    EXPECT_GT(to.z - from.z, 3.0f);
    EXPECT_LT(to.y, from.y - 1.0f);
}

TEST_F(Slide, OverlappingZonesAreCounted) {
    build();
    slideZoneSystem& second = object("Second Zone").addComponent<slideZoneSystem>();
    second.tagToCheck = "Player";
    touch(*zone, true);
    touch(second, true);
    EXPECT_EQ(slider->currentSlideZonesAmountDetected, 2);
    touch(second, false);
    EXPECT_TRUE(slider->checkIfDetectSlideActive);
    touch(*zone, false);
    EXPECT_FALSE(slider->checkIfDetectSlideActive);
    EXPECT_EQ(motor->getCurrentExternalControllerBehavior(), nullptr);
}

TEST_F(Slide, TheEndOfTheSurfacePushesOffAndTheWatchGoesOn) {
    build();
    touch(*zone, true);
    step(70);
    ASSERT_TRUE(slider->slideActive);
    int frames = 0;
    while (slider->slideActive && frames < 600) step(1), frames++;
    EXPECT_FALSE(slider->slideActive);
    EXPECT_TRUE(slider->checkIfDetectSlideActive);
    EXPECT_GT(slider->velocityChange.z, 3);
}

TEST_F(Slide, JumpLeavesAManualSlideAndItsWatch) {
    build();
    slider->enableCheckIfDetectSlideActiveStateExternally();
    EXPECT_TRUE(slider->manualSlideActive);
    step(70);
    ASSERT_TRUE(slider->slideActive);
    slider->externalControllerJumpEnabled = true;
    motor->setJumpActive(false);
    EXPECT_FALSE(slider->slideActive);
    EXPECT_FALSE(slider->checkIfDetectSlideActive);
}

}  // namespace
