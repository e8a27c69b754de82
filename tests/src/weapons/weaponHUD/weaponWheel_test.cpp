// The weapon wheel: slots filled from the owned weapons at equal angles, the arrow steered by the
// pointer choosing the slot nearest its tip, the dead zone round the press point, selection on
// close, the hold time of the touch button, and the dual selection's refusal without inventory
// weapons.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponHUD/weaponSlotElement.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class WeaponWheel : public WeaponScene {
  protected:
    weaponListManager* wheel = nullptr;
    engine::RectTransform* arrow = nullptr;

    // A wheel centred on an 800 x 600 screen: each slot's icon sits 100 px from the centre
    // (straight up at angle 0), the arrow's tip 80 px.
    void buildWheel(int ownedWeapons = 2) {
        build();
        for (int i = 2; i < ownedWeapons; ++i) weapons->weaponsList[i]->weaponEnabled = true;
        engine::Screen::setSize(800, 600);
        engine::SceneObject& menu = object("Wheel Menu");
        // A screen-space canvas: its rectangle is the screen, centred at (400, 300).
        menu.addComponent<engine::RectTransform>();
        menu.addComponent<engine::Canvas>();
        engine::SceneObject& whole = object("Complete Wheel", &menu.transform());
        whole.addComponent<engine::RectTransform>();
        engine::SceneObject& slots = object("Slots", &whole.transform());
        auto& slotsRect = slots.addComponent<engine::RectTransform>();
        engine::SceneObject& slot = object("Slot Template", &slots.transform());
        slot.addComponent<engine::RectTransform>();
        auto& element = slot.addComponent<weaponSlotElement>();
        engine::SceneObject& icon = object("Icon", &slot.transform());
        icon.addComponent<engine::RectTransform>().anchoredPosition = Vector2(0, 100);
        auto& iconImage = icon.addComponent<engine::RawImage>();
        engine::SceneObject& mark = object("Selected", &slot.transform());
        element.slotInfo.weaponIcon = &iconImage;
        element.slotInfo.currentWeaponSelectedIcon = &mark;
        element.slotInfo.slotCenter = &slot.transform();
        engine::SceneObject& pointer = object("Arrow", &whole.transform());
        arrow = &pointer.addComponent<engine::RectTransform>();
        engine::SceneObject& tip = object("Arrow Tip", &pointer.transform());
        tip.addComponent<engine::RectTransform>().anchoredPosition = Vector2(0, 80);
        engine::SceneObject& name = object("Weapon Name", &menu.transform());
        auto& nameText = name.addComponent<engine::Text>();

        wheel = &hero->addComponent<weaponListManager>();
        wheel->weaponListManagerEnabled = true;
        wheel->weaponsManager = weapons;
        wheel->weaponSlotsMenu = &menu;
        wheel->completeWeaponsWheel = &whole;
        wheel->weaponsSlotsWheel = &slotsRect;
        wheel->weaponsListElement = &slot;
        wheel->slotArrow = arrow;
        wheel->slotArrowIcon = &tip.transform();
        wheel->currentWeaponNameText = &nameText;
        weapons->setWeaponsModeActive(true);
        step(1);
    }
    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    weaponListManager::weaponSlotInfo& slotInfo(int index) {
        return *wheel->weaponSlotInfoList[index];
    }
};

TEST_F(WeaponWheel, TheOwnedWeaponsTakeSlotsAtEqualAnglesAndTheRestAreHidden) {
    buildWheel();
    ASSERT_EQ(wheel->weaponSlotInfoList.size(), 8u);
    EXPECT_EQ(engine::SceneObject::find("Weapon Slot 1") != nullptr, true);
    EXPECT_EQ(engine::SceneObject::find("Slot Template"), nullptr);  // the template is hidden
    input().moveMouse(Vector2(400, 300));
    step(1);
    wheel->inputOpenOrCloseWeaponsWheel(true);
    ASSERT_TRUE(wheel->selectingWeapon);
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 180);
    EXPECT_EQ(slotInfo(0).Name, "Pistol");
    EXPECT_EQ(slotInfo(1).Name, "Rifle");
    EXPECT_NEAR(slotInfo(1).slot->transform().localEulerAngles().z, 180, 0.01f);
    for (int i = 2; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(slotInfo(i).slotActive);
        EXPECT_FALSE(slotInfo(i).slot->activeSelf());
    }
    // The selected mark sits on the current weapon only.
    EXPECT_TRUE(slotInfo(0).currentWeaponSelectedIcon->activeSelf());
    EXPECT_FALSE(slotInfo(1).currentWeaponSelectedIcon->activeSelf());
}

TEST_F(WeaponWheel, ThePointerChoosesTheSlotNearestTheArrowsTipOutsideTheDeadZone) {
    buildWheel();
    input().moveMouse(Vector2(400, 300));
    step(1);
    wheel->inputOpenOrCloseWeaponsWheel(true);
    // Within 10 px of the press point: nothing is chosen and the arrow hides.
    input().moveMouse(Vector2(405, 303));
    step(2);
    EXPECT_EQ(wheel->closestSlot, nullptr);
    EXPECT_FALSE(arrow->sceneObject().activeSelf());
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    // Straight below the centre: the arrow turns half round and the rifle's slot is chosen.
    input().moveMouse(Vector2(400, 100));
    step(2);
    EXPECT_TRUE(arrow->sceneObject().activeSelf());
    EXPECT_NEAR(std::abs(arrow->localEulerAngles().z - 180), 0, 0.5f);
    ASSERT_NE(wheel->closestSlot, nullptr);
    EXPECT_EQ(wheel->closestSlot->Name, "Rifle");
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    EXPECT_TRUE(slotInfo(1).currentWeaponSelectedIcon->activeSelf());
    // Straight above: the arrow keeps its unrotated orientation, the pistol is chosen.
    input().moveMouse(Vector2(400, 520));
    step(2);
    EXPECT_NEAR(arrow->localRotation().w * arrow->localRotation().w, 1, 1e-3f);
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_FALSE(wheel->completeWeaponsWheel->activeSelf());
}

TEST_F(WeaponWheel, WithSelectOnCloseHoveringOnlyHighlightsAndClosingSelects) {
    buildWheel();
    wheel->selectWeaponOnMenuClose = true;
    wheel->changeCurrentSlotSize = true;
    wheel->changeCurrentSlotMultiplier = 2;
    input().moveMouse(Vector2(400, 300));
    step(1);
    wheel->inputOpenOrCloseWeaponsWheel(true);
    input().moveMouse(Vector2(400, 100));
    step(60);  // a straight-line step: the scale's length sqrt(3) at 2 units a second
    EXPECT_EQ(wheel->closestSlot->Name, "Rifle");
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    // The highlighted slot grows toward its multiplier.
    EXPECT_NEAR(slotInfo(1).slotCenter->localScale().x, 2, 1e-4f);
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_EQ(weapons->currentWeaponName, "Rifle");
    // Closing puts the highlighted slot back to its size at once.
    EXPECT_NEAR(slotInfo(1).slotCenter->localScale().x, 1, 1e-6f);
}

TEST_F(WeaponWheel, TheTouchButtonOpensTheWheelOnlyAfterItsHoldTime) {
    buildWheel();
    // A short tap never opens it.
    wheel->setTouchingMenuPanelState(true);
    input().moveMouse(Vector2(400, 300));
    input().pressMouseButton(0);
    step(20);
    input().releaseMouseButton(0);
    step(2);
    EXPECT_FALSE(wheel->selectingWeapon);
    // A hold past the hold time does; lifting the finger closes it.
    wheel->setTouchingMenuPanelState(true);
    input().pressMouseButton(0);
    step(70);
    EXPECT_TRUE(wheel->selectingWeapon);
    input().releaseMouseButton(0);
    step(2);
    EXPECT_FALSE(wheel->selectingWeapon);
}

// Choosing the right hand on the wheel and closing it pairs the hovered weapon with the one in
// hand: the hovered one goes to the right hand, the current one to the left.
TEST_F(WeaponWheel, TheRightHandChoicePairsTheHoveredWeaponWithTheCurrentOne) {
    buildWheel();
    weapons->storePickedWeaponsOnInventory = true;
    weapons->activateDualWeaponsEnabled = true;
    input().moveMouse(Vector2(400, 300));
    step(1);
    wheel->inputOpenOrCloseWeaponsWheel(true);
    wheel->setRightOrLeftWeapon(true);
    ASSERT_TRUE(wheel->usingDualWepaon);
    // Hovering only marks the right-hand choice.
    input().moveMouse(Vector2(400, 100));
    step(2);
    ASSERT_NE(wheel->closestRightSlot, nullptr);
    EXPECT_EQ(wheel->closestRightSlot->Name, "Rifle");
    EXPECT_EQ(weapons->currentWeaponName, "Pistol");
    wheel->inputOpenOrCloseWeaponsWheel(false);
    EXPECT_EQ(weapons->currentRightIKWeapon.get(), rifle);
    EXPECT_EQ(weapons->currentLeftIkWeapon.get(), pistol);
    EXPECT_EQ(weapons->currentRighWeaponName, "Rifle");
    EXPECT_EQ(weapons->currentLeftWeaponName, "Pistol");
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(slotInfo(i).currentWeaponSelectedIcon->activeSelf());
}

TEST_F(WeaponWheel, DualSelectionNeedsInventoryWeaponsAndNoWeaponsKeepItShut) {
    buildWheel();
    wheel->inputOpenOrCloseWeaponsWheel(true);
    wheel->setRightOrLeftWeapon(true);
    EXPECT_FALSE(wheel->usingDualWepaon);
    EXPECT_TRUE(log.contains(
        "WARNING: the weapons need to be managed with the inventory system to use the dual weapon "
        "system, make sure to active the option Store Picked Weapons On Inventory in bothplayer "
        "weapons manager and inventory manager components in the player controller gameObject"));
    wheel->inputOpenOrCloseWeaponsWheel(false);
    // Without owned weapons the wheel does not open.
    pistol->weaponEnabled = rifle->weaponEnabled = false;
    wheel->inputOpenOrCloseWeaponsWheel(true);
    EXPECT_FALSE(wheel->selectingWeapon);
}

}  // namespace
