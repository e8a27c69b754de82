// First-person drawing, holstering and aiming of the view model.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

using engine::Vector3;

class FirstPersonDraw : public WeaponScene {
  protected:
    engine::SceneObject* arms = nullptr;

    void buildFirstPerson() {
        build();
        arms = &object("Arms");
        // Starts hidden, so that finding the arms active later can only come from the draw.
        arms->setActive(false);
        pistol->firstPersonArms = arms;
        // Both view flags are set directly and must be in place before the draw input, which picks
        // its path by the view.
        weapons->isThirdPersonView = false;
        weapons->firstPersonActive = true;
    }
    // Frames until the weapon stops moving.
    int framesWhileMoving() {
        int frames = 0;
        // The cap of 600 frames turns a weapon that never settles into a failed expectation
        // instead of an endless loop.
        while (pistol->moving && frames < 600) {
            step(1);
            ++frames;
        }
        return frames;
    }
    // Compares local positions, so the result means something only when weapon and pose are
    // measured from matching parents.
    float distanceTo(const engine::Ref<engine::Transform>& pose) const {
        return Vector3::distance(pistol->transform().localPosition(), pose->localPosition());
    }
};

TEST_F(FirstPersonDraw, TheViewModelMovesToItsPosesAndHolsteringTakesTwiceAsLong) {
    buildFirstPerson();
    const IKWeaponSystem::IKWeaponInfo& info = pistol->firstPersonWeaponInfo;
    weapons->inputDrawWeapon();
    EXPECT_TRUE(pistol->moving);
    EXPECT_TRUE(arms->activeSelf());
    const int drawFrames = framesWhileMoving();
    // Rules out an instant draw, which would make the frame comparison with the holster
    // meaningless.
    EXPECT_GT(drawFrames, 3);
    EXPECT_TRUE(weapons->isPlayerCarringWeapon());
    // Looser than the 0.001 used after aiming, since a draw may end slightly short of its pose.
    EXPECT_LT(distanceTo(info.walkPosition), 0.011f);
    EXPECT_EQ(pistol->transform().parent(), weapons->weaponsParent.get());

    weapons->inputAimWeapon();
    EXPECT_TRUE(pistol->aiming);
    step(30);
    EXPECT_LT(distanceTo(info.aimPosition), 0.001f);
    weapons->inputAimWeapon();
    step(30);
    EXPECT_LT(distanceTo(info.walkPosition), 0.001f);

    weapons->inputDrawWeapon();
    const int holsterFrames = framesWhileMoving();
    // Half the speed over the same way: well over one and a half times the frames.
    EXPECT_GE(holsterFrames, drawFrames + drawFrames / 2);
    EXPECT_FALSE(arms->activeSelf());
    EXPECT_EQ(pistol->transform().parent(), pistol->holsterParent.get());
    EXPECT_LT(distanceTo(info.keepPosition), 0.011f);
}

TEST_F(FirstPersonDraw, AQuickHolsterPutsTheWeaponAwayAtOnceAndAZeroAimSpeedDoesNotHang) {
    buildFirstPerson();
    // A duration worked out as distance over speed would have no end here; one frame must be
    // enough to reach the aim pose.
    pistol->firstPersonWeaponInfo.aimMovementSpeed = 0;
    weapons->inputDrawWeapon();
    framesWhileMoving();
    weapons->inputAimWeapon();
    step(1);
    EXPECT_FALSE(pistol->aimingWeaponInProcess);
    EXPECT_LT(Vector3::distance(pistol->transform().localPosition(),
                                pistol->firstPersonWeaponInfo.aimPosition->localPosition()),
              0.001f);
    // No frame is stepped before the checks, so the call itself has to finish the holster.
    pistol->quickKeepWeaponFirstPerson();
    EXPECT_FALSE(pistol->carryingWeapon);
    EXPECT_FALSE(arms->activeSelf());
    EXPECT_EQ(pistol->transform().parent(), pistol->holsterParent.get());
}

}  // namespace
