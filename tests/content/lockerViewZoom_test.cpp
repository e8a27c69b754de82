// The compound's hideout locker, played by hand: hidden in it (the use key at its door), the
// player turns the mouse wheel and the view narrows through the slats (wheel up) or widens
// again, and the wheel changes neither his weapon nor his power meanwhile; out of the locker,
// the wheel zooms nothing and the view is as it was before he hid.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

class LockerViewZoom : public testing_support::PlayedByHand {
  protected:
    LockerViewZoom() : PlayedByHand(content::kCompoundLevel, {"hideout"}) {}

    engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    // One notch of the wheel (up for a positive `dy`), then a second for its zoom to end.
    void notch(float dy) {
        keys().scroll(engine::Vector2(0, dy));
        step(1);
        keys().scroll(engine::Vector2(0, 0));
        step(60);
    }
    float fov() const {
        auto* registry = part<playerComponentsManager>();
        playerCamera* camera = registry ? registry->getPlayerCamera() : nullptr;
        engine::Camera* view = camera ? camera->mainCamera.get() : nullptr;
        return view ? view->fieldOfView : -1;
    }
};

TEST_F(LockerViewZoom, HiddenInTheLockerTheWheelNarrowsAndWidensTheView) {
    SceneObject* door = SceneObject::find("Hideout Locker Door");
    ASSERT_NE(door, nullptr);
    auto* locker = door->getComponent<hideCharacterFixedPlaceSystem>();
    ASSERT_NE(locker, nullptr);
    auto* weapons = part<playerWeaponsManager>();
    auto* powers = part<otherPowers>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_NE(powers, nullptr);

    // Out of the locker the wheel zooms nothing of the view.
    player->transform().setPosition(Vector3(-44.4f, 0, -3));
    player->transform().setRotation(engine::Quaternion::lookRotation(Vector3(-1, 0, 0)));
    step(30);
    const float before = fov();
    ASSERT_GT(before, 30.0f);
    notch(1);
    EXPECT_FLOAT_EQ(fov(), before) << "the wheel zoomed the view out of the locker";

    // The hideout's bandits, awake from the start when the level is played by hand, stand
    // aside and forget him: one that has seen the player as his enemy would find him in the
    // locker.
    for (const char* bandit : {"Cover Bandit", "Shock Bandit", "Blade Bandit"})
        if (SceneObject* b = SceneObject::find(bandit)) {
            if (auto* side = b->getComponentInChildren<characterFactionManager>())
                side->clearDetectedEnemyFromFaction();
            b->setActive(false);
        }

    step(1);
    tap(KeyCode::E);
    for (int i = 0; i < 120 && !locker->hidingCharacter; ++i) step(1);
    ASSERT_TRUE(locker->hidingCharacter) << "the use key did not hide him in the locker";
    step(60);
    const float hidden = fov();
    const std::string weapon = weapons->currentWeaponName;
    const int power = powers->choosedPower;

    notch(1);
    notch(1);
    const float narrowed = fov();
    EXPECT_LT(narrowed, hidden - 15.0f) << "two notches up did not narrow the view";
    EXPECT_GE(narrowed, 20.0f);
    notch(-1);
    EXPECT_GT(fov(), narrowed + 5.0f) << "a notch down did not widen it again";
    EXPECT_EQ(weapons->currentWeaponName, weapon) << "the wheel changed the weapon while hidden";
    EXPECT_EQ(powers->choosedPower, power) << "the wheel changed the power while hidden";

    tap(KeyCode::E);
    for (int i = 0; i < 120 && locker->hidingCharacter; ++i) step(1);
    ASSERT_FALSE(locker->hidingCharacter) << "the use key did not let him out";
    step(90);
    EXPECT_NEAR(fov(), before, 0.5f) << "the view stayed zoomed out of the locker";
}

}  // namespace
