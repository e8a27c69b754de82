// Body-part effects: hidden parts brought back, a bone's shake and its easing, the stop-motion
// pose, the freeze by animator speed, the bullet-time trail's trimming, optional elements.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/body/hideBodyPartOnCharacterSystem.h"
#include "src/character/body/nonEssentialCharacterElementsManager.h"
#include "src/character/body/pauseAnimationSystem.h"
#include "src/character/body/shakeCharacterBodyPartSystem.h"
#include "src/character/body/simpleBulletTimeOnCharacterEffect.h"
#include "src/character/controller/playerController.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Each test adds a body-effect component to a bare scene object, sets its public fields directly,
// calls it, and reads back transforms, flags or lists. Time moves only through step(n), which runs
// n frames of a sixtieth of a second, so durations are checked by counting frames. Components that
// need another object, such as a bone or the player controller, get its pointer by hand. What a
// test does later often relies on the state its earlier part left, so the order of the blocks
// matters.
class BodyPartEffectsTest : public testing_support::SceneFixture {};

TEST_F(BodyPartEffectsTest, HiddenPartsAreRememberedAndBroughtBack) {
    auto& hide = object("Effects").addComponent<hideBodyPartOnCharacterSystem>();
    hide.useTimeBullet = false;
    hide.storeHiddenBodyPartsEnabled = true;
    Transform& head = object("Head").transform();
    hide.hideBodyPart(&head);
    // The second hide of the same transform must not store it again, which the list size of 1
    // proves.
    hide.hideBodyPart(&head);
    EXPECT_EQ(head.localScale(), Vector3::zero());
    EXPECT_EQ(hide.storedHiddentBodyPartsList.size(), 1u);
    hide.hideBodyPartFromMountPoint("Head");  // no character: nothing
    // Reset does two things: it gives the stored part its scale of one back and empties the list,
    // so the block below starts from a visible head.
    hide.resetHiddenBodyPartsList();
    EXPECT_EQ(head.localScale(), Vector3::one());
    EXPECT_TRUE(hide.storedHiddentBodyPartsList.empty());

    // With the state off, a hide call is ignored. The head is at scale one after the reset, so any
    // change would show.
    hide.setHideBodyPartEnabledState(false);
    hide.hideBodyPart(&head);
    EXPECT_EQ(head.localScale(), Vector3::one());
}

TEST_F(BodyPartEffectsTest, AShakeEndsAtItsDurationAndEasesBackAfterItsWait) {
    auto& shake = object("Effects").addComponent<shakeCharacterBodyPartSystem>();
    Transform& arm = object("Arm").transform();
    shake.characterBodyPartInfoList = {{"Arm", &arm}};
    shake.shakeRotationAmount = {10, 0, 0};
    shake.shakeRotationSpeed = {3, 0, 0};
    step(1);
    // A duration of 0 is the lower edge: the shake is started, but one frame is enough to end it.
    shake.setShakePartDuration(0);
    shake.activatShakeAnimationXSeconds("Arm");
    step(1);
    EXPECT_FALSE(shake.shakeAnimationActive);

    // The duration (5 s) is longer than the wait (0.5 s), so the two can be told apart. After 20
    // frames, 0.33 s, the bone still shakes; after 140, 2.33 s, the wait has passed and the
    // rotation has eased out, yet the shake still counts as active.
    shake.setShakePartDuration(5);
    shake.waitTimeToResetShake = 0.5f;
    shake.resetShakeSpeed = 5;
    shake.activatShakeAnimationXSeconds("Arm");
    step(20);
    // The shake may swing either way, so only the size of the angle is compared.
    EXPECT_GT(std::abs(shake.currentRotationEuler.x), 0.01f);
    step(120);  // past the wait: eased towards rest
    EXPECT_TRUE(shake.shakeAnimationActive);
    EXPECT_LT(std::abs(shake.currentRotationEuler.x), 0.01f);
    shake.activatShakeAnimationXSeconds("Leg");  // no such part: the running shake stays
    EXPECT_EQ(shake.currentBodyPartName, "Arm");
}

TEST_F(BodyPartEffectsTest, TheStopMotionPoseChangesOncePerSecondOrNeverAtZero) {
    auto& pause = object("Effects").addComponent<pauseAnimationSystem>();
    Transform& arm = object("Arm").transform();
    pause.transformList = {&arm};
    step(70);  // a second past the last snapshot time, so the first step takes one
    pause.setPauseAnimationActiveState(true);
    // The "animation" moves the arm every frame; the held pose follows once a second.
    std::vector<float> held;
    // 150 frames are 2.5 s. The arm is moved before each step and read after it, so what is
    // recorded is the pose the component put back, not the one the loop wrote.
    for (int frame = 0; frame < 150; ++frame) {
        arm.setLocalPosition({float(frame), 0, 0});
        step(1);
        held.push_back(arm.localPosition().x);
    }
    int changes = 0;
    // Each comparison adds 0 or 1. The snapshot taken in the first frame is the starting value and
    // is not counted, which leaves the two later ones.
    for (size_t i = 1; i < held.size(); ++i) changes += held[i] != held[i - 1];
    EXPECT_EQ(changes, 2);  // at about 1 s and 2 s

    // Zero frames means no new snapshot at all: the last held pose stays, here through 1.5 s.
    pause.setNumberOfFrames(0);
    const float before = arm.localPosition().x;
    for (int frame = 0; frame < 90; ++frame) {
        // Positions from 1000 up lie far from the 0 to 149 used above, so an arm that escaped the
        // hold could not pass by chance.
        arm.setLocalPosition({1000.0f + frame, 0, 0});
        step(1);
    }
    EXPECT_FLOAT_EQ(arm.localPosition().x, before);
}

TEST_F(BodyPartEffectsTest, AFreezeByAnimatorSpeedLeavesAnotherTimedSpeedChangeAlone) {
    auto& controller = object("Character").addComponent<playerController>();
    auto& pause = object("Effects").addComponent<pauseAnimationSystem>();
    pause.mainPlayerController = &controller;
    pause.pauseAnimatorStateInsteadOfReduceFrames = true;
    step(1);
    // Half a second is 30 frames. The checks at 2 and 42 frames fall inside the freeze and after
    // its end.
    pause.activatPauseAnimationXSeconds(0.5f);
    step(2);
    EXPECT_TRUE(controller.overrideAnimationSpeedActive);
    step(40);
    EXPECT_FALSE(controller.overrideAnimationSpeedActive) << "restored after the freeze";

    pause.activatPauseAnimationXSeconds(0.5f);
    step(2);
    // The flag is raised while the freeze is running, because it is read when the freeze ends: if
    // set, the override is left in place for the other change to finish.
    controller.animSpeedMultiplierChangedDuringXTimeActive = true;
    step(40);
    EXPECT_TRUE(controller.overrideAnimationSpeedActive) << "another change is running";
}

TEST_F(BodyPartEffectsTest, TheTrailIsTrimmedInBlocksOfTheMeshCount) {
    auto& effect = object("Effects").addComponent<simpleBulletTimeOnCharacterEffect>();
    // 56 copies are eight blocks of seven. One update drops a single block from the front, so 49
    // stay and the copy that was at index 7 becomes the first.
    for (int i = 0; i < 56; ++i) effect.meshTrailCopiesList.push_back(&object("Copy"));
    // A Ref turns false once its object is destroyed, so it can be tested after the removal, where
    // a raw pointer would dangle. The eighth copy survives, so a plain pointer is enough for it.
    Ref<SceneObject> oldest = effect.meshTrailCopiesList[0];
    SceneObject* eighth = effect.meshTrailCopiesList[7].get();
    effect.updateTrail();
    ASSERT_EQ(effect.meshTrailCopiesList.size(), 49u);
    EXPECT_EQ(effect.meshTrailCopiesList[0].get(), eighth);
    // The Ref is checked only after a frame, which gives a deferred destroy the time to run.
    step(1);
    EXPECT_FALSE(oldest);
}

TEST_F(BodyPartEffectsTest, OptionalElementsSwitchByNameIndexOrAll) {
    auto& elements = object("Elements").addComponent<nonEssentialCharacterElementsManager>();
    SceneObject& cape = object("Cape");
    SceneObject& hat = object("Hat");
    int disabled = 0;
    elements.objectToSelectInfoList = {{"Cape", &cape, true, {}, {}}, {"Hat", &hat, false, {}, {}}};
    // The listener is added to the entry inside the list, since that is the one the component
    // invokes.
    elements.objectToSelectInfoList[0].eventOnDisableObject.addListener([&] { ++disabled; });
    // A name that matches no entry changes nothing.
    elements.enableOrDisableObjectByName("Boots", false);
    EXPECT_TRUE(cape.activeSelf() && hat.activeSelf());
    elements.enableOrDisableObjectByName("Cape", false);
    EXPECT_FALSE(cape.activeSelf());
    EXPECT_EQ(disabled, 1);
    elements.enableOrDisableObjectByIndex(1, false);
    EXPECT_FALSE(hat.activeSelf());
    elements.enableOrDisableAllObjects(true);
    EXPECT_TRUE(cape.activeSelf() && hat.activeSelf());
    // The search ignores case and accepts part of a name: "ca" finds "Cape" but not "Hat".
    elements.objectSearcherName = "ca";
    elements.showObjectsBySearchName();
    EXPECT_EQ(elements.objectSearchResultList, std::vector<std::string>{"Cape"});
}

}  // namespace
