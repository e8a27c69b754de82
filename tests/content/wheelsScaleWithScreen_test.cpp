// The weapon wheel, opened with its key as a player opens it, and the power wheel are drawn in
// canvas units as the rest of the HUD: on a screen twice as wide and as high the wheel is twice
// as big, and it keeps its size against the touch controls and the HUD on any screen shape.
#include <algorithm>
#include <string>

#include "content/player/playerPowerWheel.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

// The on-screen width of the shown object of that name, in pixels, at `width` x `height`.
float drawnWidth(const char* name, int width, int height) {
    engine::Screen::setSize(width, height);
    SceneObject* o = SceneObject::find(name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name << " is not shown";
    if (!o) return 0;
    auto* rect = o->getComponent<engine::RectTransform>();
    rect->applyLayout();
    const auto c = rect->worldCorners();
    return c[2].x - c[0].x;
}

// The wheel's width at 1280 x 720 is its size in canvas units; at 2560 x 1440 it is twice that,
// and at a tablet's 2048 x 1536 it grows with the width.
void expectScaledWithTheScreen(const char* name, float units) {
    const int width = engine::Screen::width(), height = engine::Screen::height();
    EXPECT_NEAR(drawnWidth(name, 1280, 720), units, 0.5f);
    EXPECT_NEAR(drawnWidth(name, 2560, 1440), 2 * units, 0.5f);
    EXPECT_NEAR(drawnWidth(name, 2048, 1536), units * 2048 / 1280, 0.5f);
    engine::Screen::setSize(width, height);
}

class WeaponWheelScales : public testing_support::PlayedByHand {
  protected:
    WeaponWheelScales() : PlayedByHand(content::kCourseLevel, {"weapon bench"}) {}
};

TEST_F(WeaponWheelScales, TheWheelHeldOpenWithTabIsInCanvasUnits) {
    auto& keys = engine::InputSystem::current()->scripted();
    tap(KeyCode::G);  // the pistol drawn: the wheel lists the fire weapons
    step(60);
    keys.pressKey(KeyCode::Tab);
    step(10);
    auto* wheel = part<weaponListManager>();
    ASSERT_NE(wheel, nullptr) << "the bench set out no wheel";
    ASSERT_TRUE(wheel->isSelectingWeapon());
    expectScaledWithTheScreen("Complete Weapon Wheel", 420);
    keys.releaseKey(KeyCode::Tab);
    step(5);
    EXPECT_FALSE(wheel->isSelectingWeapon());
}

// Held open by hand, the wheel writes each weapon's name on its plate and the current weapon's
// name under it; let go, nothing of it stays on the screen.
TEST_F(WeaponWheelScales, TheWheelNamesItsWeaponsAndLeavesNothingBehindWhenClosed) {
    auto& keys = engine::InputSystem::current()->scripted();
    tap(KeyCode::G);
    step(60);
    keys.pressKey(KeyCode::Tab);
    step(10);
    auto* wheel = part<weaponListManager>();
    ASSERT_NE(wheel, nullptr);
    ASSERT_TRUE(wheel->isSelectingWeapon());
    int named = 0;
    for (weaponListManager::weaponSlotInfo* slot : wheel->weaponSlotInfoList) {
        if (!slot->slotActive) continue;
        SCOPED_TRACE(slot->Name);
        ASSERT_FALSE(slot->Name.empty());
        std::string plate;
        for (auto* text : slot->slot->getComponentsInChildren<engine::Text>())
            if (text->sceneObject().name() == "Weapon Plate Name") plate = text->text;
        EXPECT_EQ(plate, slot->Name);
        ++named;
    }
    EXPECT_GE(named, 2);
    SceneObject* under = SceneObject::find("Wheel Weapon Name");
    ASSERT_NE(under, nullptr);
    EXPECT_TRUE(under->activeInHierarchy());
    EXPECT_FALSE(under->getComponent<engine::Text>()->text.empty());
    keys.releaseKey(KeyCode::Tab);
    step(5);
    EXPECT_FALSE(wheel->isSelectingWeapon());
    EXPECT_FALSE(under->activeInHierarchy()) << "the weapon's name stays after the wheel closed";
}

// The power wheel as the outskirts' and the harbour's areas set it out (they open it with keypad
// 3 and steer it with the pointer): its face is laid out in canvas units too.
class PowerWheelScales : public testing_support::PlayedByHand {
  protected:
    PowerWheelScales() : PlayedByHand(content::kOutskirtsLevel, {"(the player alone)"}) {}
};

TEST_F(PowerWheelScales, TheWheelSetOutIsInCanvasUnits) {
    auto* powers = part<otherPowers>();
    ASSERT_NE(powers, nullptr);
    powersListManager& wheel = content::setOutPowerWheel(*player, *powers);
    step(2);
    SceneObject* face = wheel.completePowersWheel.get();
    ASSERT_NE(face, nullptr);
    face->setActive(true);  // shown as the wheel shows it while open
    expectScaledWithTheScreen("Complete Power Wheel", 300);
    face->setActive(false);
    content::takeAwayPowerWheel(wheel);
}

}  // namespace
