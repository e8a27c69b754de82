// The vault's padlock played by hand: the use key brings the camera before its wheels and holds
// the player there while he dials it with the digit keys and the mouse wheel; the use key again
// lets him walk off, and the padlock then no longer takes his keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/devices/terminals/padlockSystem.h"
#include "tests/content/compoundByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector2;
using engine::Vector3;

class VaultPadlockByHand : public testing_support::CompoundByHand {
  protected:
    VaultPadlockByHand() : CompoundByHand("vault") {}
    float walked(const Vector3& from) const {
        Vector3 d = player->transform().position() - from;
        d.y = 0;
        return d.magnitude();
    }
};

TEST_F(VaultPadlockByHand, ThePadlockIsDialledOnlyWhileItIsUsed) {
    engine::SceneObject* object = engine::SceneObject::find("Vault Padlock");
    ASSERT_NE(object, nullptr);
    auto& padlock = *object->getComponent<padlockSystem>();
    standAt(Vector3(30.5f, 0, -9.4f), "Vault Padlock", Vector3(30.5f, 1.05f, -8.3f));
    tap(KeyCode::E);
    step(40);
    ASSERT_TRUE(padlock.usingDevice);
    EXPECT_FALSE(cameraOnTheRig()) << "the camera is not before the padlock";

    // Held before it: the movement keys do not take him away.
    Vector3 from = player->transform().position();
    hold(KeyCode::S, 60);
    EXPECT_LT(walked(from), 0.1f);

    tap(KeyCode::Alpha4);
    step(10);
    EXPECT_EQ(padlock.getCurrentCodeOnWheels(), "400");
    hands().scroll(Vector2(0, 1));  // a notch up turns the selected (second) wheel down
    step(10);
    EXPECT_EQ(padlock.getCurrentCodeOnWheels(), "490");

    tap(KeyCode::E);
    step(40);
    ASSERT_FALSE(padlock.usingDevice);
    EXPECT_TRUE(cameraOnTheRig());
    from = player->transform().position();
    hold(KeyCode::S, 90);
    EXPECT_GT(walked(from), 1.0f) << "he does not walk off after the use";
    tap(KeyCode::Alpha7);
    hands().scroll(Vector2(0, -1));
    step(10);
    EXPECT_EQ(padlock.getCurrentCodeOnWheels(), "490") << "the keys still dial it from afar";
    EXPECT_FALSE(padlock.unlocked);
}

}  // namespace
