// The small melee add-ons: surface information, the second blade of a pair, landing an attack
// started in the air, and the relay that restarts a damage window.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/closeCombat/airAttackToLandSystem.h"
#include "src/combat/melee/weapons/dualWieldMeleeWeaponObjectSystem.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

namespace {
// Adds nothing to the plain scene: these add-ons are built by hand in each test, without the armed
// hero of the melee scene.
class MeleeAddOns : public testing_support::SceneFixture {};
}  // namespace

// Ignoring and renaming are both reversible. The name that comes back is the one set before the
// first frame, not the last one in use.
TEST_F(MeleeAddOns, AnIgnoredSurfaceIsNoSurfaceAndItsFirstNameComesBack) {
    auto& surface = object("Crate").addComponent<meleeAttackSurfaceInfo>();
    surface.surfaceName = "Wood";
    step();
    EXPECT_TRUE(surface.isSurfaceEnabled());
    surface.setIgnoreSurfaceActiveState(true);
    EXPECT_FALSE(surface.isSurfaceEnabled());
    surface.setIgnoreSurfaceActiveState(false);
    surface.setNewSurfaceName("Metal");
    EXPECT_EQ(surface.getSurfaceName(), "Metal");
    surface.setOriginalSurfaceName();
    EXPECT_EQ(surface.getSurfaceName(), "Wood");
    int thrown = 0;
    surface.eventOnThrowWeapon.addListener([&] { ++thrown; });
    // The listener is attached but the switch is still off, so this call must stay silent; only
    // the second one counts, which makes the total 1.
    surface.checkEventOnThrowWeapon();
    surface.useEventOnThrowWeapon = true;
    surface.checkEventOnThrowWeapon();
    EXPECT_EQ(thrown, 1);
}

// Follows one blade through take, return and a second take. It changes parent each time and gets
// the local position of the matching pose object.
TEST_F(MeleeAddOns, TheSecondBladeGoesToTheLeftHandAndBackAndKeepsItsTriggerSize) {
    SceneObject& hero = object("Hero");
    auto& runner = hero.addComponent<grabbedObjectMeleeAttackSystem>();
    SceneObject& leftHand = object("Left Hand", &hero.transform());
    leftHand.transform().setLocalPosition(Vector3(-0.4f, 1.2f, 0));
    runner.leftHandMountPoint = &leftHand.transform();
    runner.useCustomIgnoreTags = true;
    runner.customTagsToIgnoreList = {"Player"};

    SceneObject& rack = object("Rack");
    SceneObject& blade = object("Second Blade", &rack.transform());
    auto& box = blade.addComponent<engine::BoxCollider>(Vector3(0.1f, 0.1f, 0.8f));
    box.setIsTrigger(true);
    auto& trigger = blade.addComponent<hitCombat>();
    trigger.mainCollider = &box;
    SceneObject& inHand = object("Hand Pose");
    // The pose objects are children of neither the hand nor the rack. Their local positions are
    // used as offsets under the new parent, so the blade sits at z 0.1 in the hand and y 0.5 on
    // the rack.
    inHand.transform().setLocalPosition(Vector3(0, 0, 0.1f));
    SceneObject& onRack = object("Rack Pose");
    onRack.transform().setLocalPosition(Vector3(0, 0.5f, 0));
    auto& pair = rack.addComponent<dualWieldMeleeWeaponObjectSystem>();
    pair.mainHitCombat = &trigger;
    pair.meleeWeaponObject = &blade.transform();
    pair.meleeWeaponParent = &rack.transform();
    pair.meleeWeaponHandTransformReference = &inHand.transform();
    pair.meleeWeaponTransformReference = &onRack.transform();

    pair.setHitCombatScale(Vector3(9, 9, 9));  // no pair taken yet: nothing
    EXPECT_EQ(box.size(), Vector3(0.1f, 0.1f, 0.8f));
    pair.enableDualWieldMeleeweapobObject(&runner, true);
    EXPECT_EQ(blade.transform().parent(), &leftHand.transform());
    EXPECT_EQ(blade.transform().localPosition(), Vector3(0, 0, 0.1f));
    EXPECT_TRUE(box.enabled());
    EXPECT_TRUE(trigger.useIgnoreTags);
    // The trigger holds a pointer to the tags, so the list behind it is compared and not the
    // address.
    EXPECT_EQ(*trigger.tagsToIgnoreList, std::vector<std::string>{"Player"});
    EXPECT_EQ(trigger.customObjectToSendMessage.get(), &hero);

    // A size changed and not restored becomes the original of the next take.
    pair.setHitCombatScale(Vector3(0.3f, 0.3f, 1.2f));
    pair.disableDualWieldMeleeweapobObject();
    EXPECT_EQ(blade.transform().parent(), &rack.transform());
    EXPECT_EQ(blade.transform().localPosition(), Vector3(0, 0.5f, 0));
    EXPECT_TRUE(blade.activeSelf()) << "left visible on its parent";
    // The blade stays visible on the rack, but its trigger is off and cannot hit from there.
    EXPECT_FALSE(box.enabled());
    pair.enableDualWieldMeleeweapobObject(&runner, false);
    pair.setHitCombatScale(Vector3(1, 1, 1));
    pair.setOriginalHitCombatScale();
    // The box began at (0.1, 0.1, 0.8), was set to (0.3, 0.3, 1.2) and returned like that. The
    // second take stores this size as the original, so restoring after (1, 1, 1) gives 0.3 and not
    // 0.1.
    EXPECT_EQ(box.size(), Vector3(0.3f, 0.3f, 1.2f));
}

TEST_F(MeleeAddOns, AnAirAttackPushesDownUntilTheGroundIsNear) {
    // A box 1 high centred at y -0.5, so the ground's surface lies at y 0.
    object("Ground").addComponent<engine::BoxCollider>(Vector3(20, 1, 20), Vector3(0, -0.5f, 0));
    SceneObject& hero = object("Hero");
    hero.setLayer(8);  // not in the ground mask, so the ray never finds the hero itself
    auto& body = hero.addComponent<engine::Rigidbody>();
    // Its centre at 0.1 with a height of 0.2 puts the bottom at the hero's origin, so the hero's y
    // is also its height above the ground.
    hero.addComponent<engine::BoxCollider>(Vector3(0.5f, 0.2f, 0.5f), Vector3(0, 0.1f, 0));
    auto& controller = hero.addComponent<playerController>();
    controller.mainRigidbody = &body;
    auto& land = hero.addComponent<airAttackToLandSystem>();
    land.mainPlayerController = &controller;
    land.raycastLayermask = LayerMask(1);
    land.minDistanceToDetectGround = 0.5f;
    int started = 0, ended = 0;
    land.eventOnStartAttack.addListener([&] { ++started; });
    land.eventOnEndAttack.addListener([&] { ++ended; });

    // Already on the ground: ends on the next frame without a push.
    step();
    // Starting never ends the attack in the same call, even on the ground; the ground check comes
    // with the next frame.
    land.activateAirAttackToLand();
    EXPECT_TRUE(land.attackLandingInProcess);
    step();
    EXPECT_FALSE(land.attackLandingInProcess);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(ended, 1);

    // From 4 m up the push makes it fall faster than gravity alone, until it lands.
    hero.transform().setPosition(Vector3(0, 4, 0));
    // Clears any speed left from the first part, so the fall measured below starts from rest.
    body.setVelocity(Vector3(0, 0, 0));
    step();
    land.activateAirAttackToLand();
    step(2);
    // Under earth gravity alone, 4 m/s takes about 0.4 s of falling, far more than the three
    // frames since the reset, so this speed must come from the push.
    EXPECT_LT(body.velocity().y, -4.0f);
    EXPECT_TRUE(land.attackLandingInProcess);
    // The limit of 120 frames keeps a landing that never comes from hanging the test; the check
    // after the loop then fails instead.
    for (int i = 0; i < 120 && land.attackLandingInProcess; ++i) step();
    EXPECT_FALSE(land.attackLandingInProcess);
    // The counter runs over both attacks, so 2 means one end event for each.
    EXPECT_EQ(ended, 2);
    // The same 0.5 as the detection distance: the attack may end slightly above the ground, but no
    // higher than that.
    EXPECT_LT(hero.transform().position().y, 0.5f);
}
