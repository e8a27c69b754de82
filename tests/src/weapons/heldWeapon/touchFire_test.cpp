// On a touch platform the demo level's touch layout has a fire button: a finger on it fires the
// drawn weapon through the level's action table, as the left mouse button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/scenes/levelActions.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoTouchFire : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;

    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(2);
    }
    void TearDown() override { engine::Application::setPlatform(engine::Platform::Desktop); }

    static touchButtonListener* fireButton() {
        for (const Ref<touchButtonListener>& b : content::levelActionTable().touchButtonList)
            if (b && b->sceneObject().name() == "Fire Button") return b.get();
        return nullptr;
    }
    // Where a finger lands on the button, wherever the layout puts it.
    static engine::Vector2 middleOf(const touchButtonListener& button) {
        const auto c = button.sceneObject().getComponent<engine::RectTransform>()->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
};

TEST_F(DemoTouchFire, TheFireButtonFiresTheDrawnWeapon) {
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* weapons = player->getComponent<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    touchButtonListener* button = fireButton();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->sceneObject().activeInHierarchy());
    EXPECT_TRUE(content::levelActionTable().usingTouchControls);

    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    weapons->inputAimWeapon();
    step(30);
    playerWeaponSystem* gun = weapons->currentWeaponSystem.get();
    ASSERT_NE(gun, nullptr);
    const int before = gun->getWeaponClipSize();

    // The event system delivers the pointer-down in the frame the finger touches down.
    engine::ScriptedInput& fingers = engine::InputSystem::current()->scripted();
    engine::PointerEventData pointer;
    fingers.touchDown(1, middleOf(*button));
    button->onPointerDown(pointer);
    step(1);
    EXPECT_EQ(gun->getWeaponClipSize(), before - 1);
    // One press is one round of the pistol.
    step(10);
    EXPECT_EQ(gun->getWeaponClipSize(), before - 1);
}

TEST_F(DemoTouchFire, AutomaticFireFromTheButtonStopsWhenTheFingerLifts) {
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* weapons = player->getComponent<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    weapons->setWeaponByName("Rifle");
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    weapons->inputAimWeapon();
    step(30);
    playerWeaponSystem* rifle = weapons->currentWeaponSystem.get();
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(rifle->weaponSettings.automatic);
    const int full = rifle->getWeaponClipSize();

    // The finger goes through the event system like a real one: down on the button's middle,
    // held, up.
    touchButtonListener* button = fireButton();
    ASSERT_NE(button, nullptr);
    const engine::Vector2 middle = middleOf(*button);
    engine::ScriptedInput& fingers = engine::InputSystem::current()->scripted();
    fingers.touchDown(1, middle);
    step(1);
    EXPECT_TRUE(weapons->holdShootActive);
    step(30);
    const int held = rifle->getWeaponClipSize();
    EXPECT_LT(held, full - 2);

    fingers.touchUp(1, middle);
    step(1);
    EXPECT_FALSE(weapons->holdShootActive);
    const int released = rifle->getWeaponClipSize();
    step(30);
    EXPECT_EQ(rifle->getWeaponClipSize(), released);
}

}  // namespace
