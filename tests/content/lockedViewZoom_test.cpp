// The locked views' zoom keys in the outskirts' camera gate, played by hand: in the gate's fixed
// view each press moves the camera a metre along its view, nearer or farther, within the view's
// limits; out of the locked views the keys do nothing.
#include <gtest/gtest.h>

#include "content/levels/outskirts/demoLockedCamera.h"
#include "content/scenes/levelNames.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::Vector3;

class LockedViewZoom : public testing_support::PlayedByHand {
  protected:
    LockedViewZoom() : PlayedByHand(content::kOutskirtsLevel, {"locked camera"}) {}

    playerCamera& camera() const { return *part<playerComponentsManager>()->getPlayerCamera(); }
    // How far the camera stands ahead of the view's own place, along the view's first look.
    float ahead() const {
        const lockedCameraSystem::cameraAxis* record = camera().currentLockedCameraAxisInfo;
        const Vector3 forward = record->axis->transformDirection(record->originalCameraForward);
        return Vector3::dot(
            camera().getMainCamera()->transform().position() - record->axis->position(),
            forward.normalized());
    }
};

TEST_F(LockedViewZoom, EachPressMovesTheFixedViewsCameraAMetreWithinItsLimits) {
    const Vector3 free = camera().getMainCamera()->transform().position();
    tap(content::kLockedViewCloserKey);
    step(60);
    EXPECT_LT(Vector3::distance(camera().getMainCamera()->transform().position(), free), 0.5f)
        << "a locked view's key moved the free camera";

    // Into the gate's camera zone.
    player->transform().setPosition({20.5f, 0.02f, -8});
    for (int i = 0; i < 120 && camera().cameraType != playerCamera::typeOfCamera::locked; ++i)
        step(1);
    ASSERT_EQ(camera().cameraType, playerCamera::typeOfCamera::locked);
    ASSERT_EQ(camera().currentLockedCameraAxisInfo->name, "Fixed View");
    step(120);
    ASSERT_NEAR(ahead(), 0, 0.05f);

    struct Press {
        engine::KeyCode key;
        int times;
        float ahead;
    };
    // Two metres nearer at most, three farther.
    for (const Press p :
         {Press{content::kLockedViewCloserKey, 1, 1}, Press{content::kLockedViewCloserKey, 3, 2},
          Press{content::kLockedViewFartherKey, 3, -1},
          Press{content::kLockedViewFartherKey, 4, -3},
          Press{content::kLockedViewCloserKey, 3, 0}}) {
        for (int i = 0; i < p.times; ++i) tap(p.key);
        step(150);
        EXPECT_NEAR(ahead(), p.ahead, 0.05f) << "after " << p.times << " presses";
    }
}

}  // namespace
