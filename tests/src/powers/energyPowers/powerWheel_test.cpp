// The power wheel and its slot editor: the slots filled from the number keys at the first frame,
// the pointer choosing the slot nearest the arrow's tip outside the dead zone, selection on close,
// the refusals, and the editor's drag and drop between the list, the slots and off the wheel.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powerSlotElement.h"
#include "src/powers/energyPowers/powersListManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Each test calls build() first, then drives the scripted mouse or calls the wheel's input methods
// and steps frames. Results are read from both sides, the wheel's slots and the power records,
// because a change on the wheel has to show in the two of them. The raw pointers are set by
// build() and are null before it.
class PowerWheel : public testing_support::SceneFixture {
  protected:
    otherPowers* powers = nullptr;
    powersListManager* wheel = nullptr;
    engine::RectTransform* arrow = nullptr;
    engine::Text* nameText = nullptr;
    engine::Texture2D icon{4, 4};

    // A wheel centred on an 800 x 600 screen: each slot's icon sits 100 px from the centre
    // (straight up at angle 0), the arrow's tip 80 px. The list runs along the bottom edge,
    // one 40 px element every 60 px from x = 100.
    void build(std::vector<int> keys, int slots = 4, bool buildNow = true) {
        // Puts the wheel's centre at (400, 300). slotPoint() and the pointer positions in the
        // tests are worked out from that point, so a new size means changing them too.
        engine::Screen::setSize(800, 600);
        powers = &objectWith<otherPowers>("Character");
        powers->shootsettings.powersSlotsAmount = slots;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            otherPowers::Powers p;
            // Names follow the list position and not the key, so a test can tell which record
            // reached a slot. With keys {0, 1, 2, -1, 3, 4} the power left off the wheel is "Power
            // 4".
            p.Name = "Power " + std::to_string(i + 1);
            p.numberKey = keys[i];
            p.texture = &icon;
            powers->shootsettings.powersList.push_back(std::move(p));
        }
        engine::SceneObject& menu = object("Powers Menu");
        menu.addComponent<engine::RectTransform>();
        menu.addComponent<engine::Canvas>();
        engine::SceneObject& whole = object("Complete Wheel", &menu.transform());
        whole.addComponent<engine::RectTransform>();
        engine::SceneObject& ring = object("Slots", &whole.transform());
        auto& ringRect = ring.addComponent<engine::RectTransform>();
        engine::SceneObject& slot = object("Slot Template", &ring.transform());
        slot.addComponent<engine::RectTransform>();
        auto& element = slot.addComponent<powerSlotElement>();
        engine::SceneObject& slotIcon = object("Icon", &slot.transform());
        auto& iconRect = slotIcon.addComponent<engine::RectTransform>();
        // The offset is on the icon while the slot itself stays at the wheel's centre. Turning the
        // slot therefore carries its icon round the ring: at 90 degrees it goes from (400, 400) to
        // (300, 300).
        iconRect.anchoredPosition = Vector2(0, 100);
        iconRect.sizeDelta = Vector2(40, 40);
        element.slotInfo.powerIcon = &slotIcon.addComponent<engine::RawImage>();
        element.slotInfo.powerIconSlot = &slotIcon;
        element.slotInfo.currentPowerSelectedIcon = &object("Selected", &slot.transform());
        element.slotInfo.powerNumberKeyText =
            &object("Number", &slot.transform()).addComponent<engine::Text>();
        engine::SceneObject& pointer = object("Arrow", &whole.transform());
        arrow = &pointer.addComponent<engine::RectTransform>();
        engine::SceneObject& tip = object("Arrow Tip", &pointer.transform());
        // The tip is a child of the arrow, so turning the arrow swings the tip on an 80 px circle,
        // just inside the icons at 100 px.
        tip.addComponent<engine::RectTransform>().anchoredPosition = Vector2(0, 80);

        engine::SceneObject& list = object("Complete List", &menu.transform());
        auto& listRect = list.addComponent<engine::RectTransform>();
        // 250 px below the centre of a 600 px high screen is y = 50, the height listPoint()
        // returns.
        listRect.anchoredPosition = Vector2(0, -250);
        engine::SceneObject& listElement = object("List Element", &list.transform());
        listElement.addComponent<engine::RectTransform>();
        auto& listSlot = listElement.addComponent<powerSlotElement>();
        engine::SceneObject& grab = object("Grab", &listElement.transform());
        grab.addComponent<engine::RectTransform>().sizeDelta = Vector2(40, 40);
        grab.addComponent<engine::RawImage>();
        listSlot.slotInfo.powerIconSlot = &grab;
        nameText = &object("Power Name", &menu.transform()).addComponent<engine::Text>();

        wheel = &objectWith<powersListManager>("Powers List Manager");
        wheel->powerListManagerEnabled = true;
        wheel->numberOfPowerSlots = slots;
        wheel->powersManager = powers;
        wheel->powersSlotsMenu = &menu;
        wheel->completePowersWheel = &whole;
        wheel->completePowersList = &list;
        wheel->powersSlotsWheel = &ringRect;
        wheel->powerListWheelElement = &slot;
        wheel->powersListContent = &list.transform();
        wheel->powersListElement = &listElement;
        wheel->slotArrow = arrow;
        wheel->slotArrowIcon = &tip.transform();
        wheel->currentPowerNameText = nameText;
        // The link runs both ways: the wheel was given the powers object above, and here the
        // powers object gets the wheel. Powers mode has to be on as well, or the wheel refuses to
        // open.
        powers->powersManager = wheel;
        powers->powersModeActive = true;
        // The slots are filled in the first frame. A test that needs another wheel option in force
        // by then passes false, sets the option and steps by itself.
        if (buildNow) step(1);
    }
    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    // Usable only once a frame has filled the slot list. The index is not checked.
    powersListManager::powerSlotInfo& slot(int i) { return *wheel->powerSlotInfoList[i]; }
    // Indexed by list position, so record(0) is "Power 1" whatever key it holds.
    otherPowers::Powers& record(int i) { return powers->shootsettings.powersList[i]; }
    // Lays the list elements out along the bottom so the pointer can reach each one.
    void layOutList() {
        // Positions are relative to the list's centre at x = 400: -300 + 60 * i lands on 100, 160,
        // 220 and so on, the same points listPoint() gives. A test that drags from the list has to
        // call this after the elements exist and before the drag.
        for (std::size_t i = 0; i < wheel->powersListElements.size(); ++i)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(
                    &wheel->powersListElements[i].slot->transform()))
                rect->anchoredPosition = Vector2(-300 + 60.0f * i, 0);
    }
    Vector2 listPoint(int i) { return Vector2(100 + 60.0f * i, 50); }
    // Screen point of the icon of slot `i` among `n` laid-out slots.
    static Vector2 slotPoint(int i, int n) {
        // Slots turn counter-clockwise, hence the minus on x. Of four slots, slot 0 is at (400,
        // 400), slot 1 at (300, 300) and slot 2 at (400, 200).
        const float a = (360.0f / n) * i * 3.14159265f / 180;
        return Vector2(400 - 100 * std::sin(a), 300 + 100 * std::cos(a));
    }
    // Press, move and release each get their own frame, because input is read once a frame. With
    // the press and the move in one frame, the grab would already be looked for at the target
    // point.
    void drag(Vector2 from, Vector2 to) {
        input().moveMouse(from);
        input().pressMouseButton(0);
        step(1);
        input().moveMouse(to);
        step(1);
        input().releaseMouseButton(0);
        step(1);
    }
};

TEST_F(PowerWheel, TheFirstFrameFillsTheSlotsInListOrderFromTheKeysThatAreSet) {
    // Five keyed powers and one left out with -1, on eight slots.
    build({0, 1, 2, -1, 3, 4}, 8);
    ASSERT_EQ(wheel->powerSlotInfoList.size(), 8u);
    EXPECT_NE(engine::SceneObject::find("Power Slot 8"), nullptr);
    EXPECT_EQ(engine::SceneObject::find("Slot Template"), nullptr);
    const char* expected[] = {"Power 1", "Power 2", "Power 3", "Power 5", "Power 6"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(slot(i).Name, expected[i]);
        EXPECT_TRUE(slot(i).slotWithPowerAssigned);
        // Keys are renumbered from the slot, starting at 1, and written back to the power's
        // record. "Power 5" came with key 3, fills the fourth slot and ends up with key 4.
        EXPECT_EQ(slot(i).numberKey, i + 1);
        EXPECT_EQ(slot(i).powerNumberKeyText->text, std::to_string(i + 1));
        EXPECT_EQ(slot(i).powerInfo->numberKey, i + 1);
    }
    // A power left out keeps its -1 and does not use up a slot, which is why "Power 5" follows
    // "Power 3" above.
    EXPECT_EQ(record(3).numberKey, -1);
    EXPECT_FALSE(record(3).powerAssigned);
    for (int i = 5; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(slot(i).slotWithPowerAssigned);
        EXPECT_TRUE(slot(i).slotActive);  // shown empty
        EXPECT_EQ(slot(i).powerNumberKeyText->text, "");
    }
    // Eight slots share the circle, 360 / 8 = 45 degrees each, so slot 2 is turned by 2 * 45 = 90.
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 45);
    EXPECT_NEAR(slot(2).slot->transform().localEulerAngles().z, 90, 0.01f);
    // The editor's list shows all six powers, including the one that is not on the wheel;
    // otherwise it could not be dragged back on.
    EXPECT_EQ(wheel->powersListElements.size(), 6u);
    EXPECT_EQ(wheel->numberOfEnabledPowers, 6);
}

TEST_F(PowerWheel, AdjustedSlotsShowOnlyThePowersOnTheWheel) {
    build({0, 1, 2}, 8, false);
    // Set before the first frame, since that is when the angle is worked out. Three powers give
    // 360 / 3 = 120 degrees instead of 360 / 8 = 45, and the five unused slots are hidden rather
    // than shown empty.
    wheel->adjustSlotNumberToAmountOfPowers = true;
    step(1);
    EXPECT_FLOAT_EQ(wheel->anglePerSlot, 120);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(slot(i).slotActive, i < 3) << i;
}

TEST_F(PowerWheel, ThePointerChoosesTheSlotNearestTheArrowsTipOutsideTheDeadZone) {
    build({1, 2}, 4);
    input().moveMouse(Vector2(400, 300));
    // The pointer is parked at the centre for a frame before opening, because the dead zone is
    // measured from where the pointer was when the wheel opened.
    step(1);
    wheel->inputOpenOrClosePowersWheel(true);
    ASSERT_TRUE(wheel->selectingPower);
    EXPECT_TRUE(wheel->completePowersWheel->activeSelf());
    // Within 10 px of the start nothing is chosen.
    input().moveMouse(Vector2(406, 304));
    // The move is 6 px across and 4 px up, about 7.2 px in all, so it stays inside the 10 px zone
    // and the current power is left alone.
    step(2);
    EXPECT_EQ(wheel->closestSlot, nullptr);
    EXPECT_EQ(powers->currentPowerName, "Power 1");
    // To the left: the second slot, turned 90 degrees, holds its icon there.
    input().moveMouse(Vector2(200, 300));
    // The arrow turns 90 degrees and its tip comes to (320, 300). That is 20 px from slot 1's icon
    // at (300, 300) but about 128 px from slot 0's at (400, 400), so slot 1 wins.
    step(2);
    ASSERT_NE(wheel->closestSlot, nullptr);
    EXPECT_EQ(wheel->closestSlot->Name, "Power 2");
    EXPECT_EQ(powers->currentPowerName, "Power 2");
    EXPECT_EQ(nameText->text, "Power 2");
    EXPECT_TRUE(slot(1).currentPowerSelectedIcon->activeSelf());
    EXPECT_FALSE(slot(0).currentPowerSelectedIcon->activeSelf());
    EXPECT_NEAR(arrow->localEulerAngles().z, 90, 0.5f);
    wheel->inputOpenOrClosePowersWheel(false);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FALSE(wheel->completePowersWheel->activeSelf());
}

TEST_F(PowerWheel, WithSelectOnCloseTheLastCandidateBecomesCurrentWhenTheWheelCloses) {
    build({1, 2}, 4);
    wheel->selectPowerOnMenuClose = true;
    input().moveMouse(Vector2(400, 300));
    step(1);
    wheel->inputOpenOrClosePowersWheel(true);
    input().moveMouse(Vector2(200, 300));
    step(2);
    EXPECT_EQ(wheel->closestSlot->Name, "Power 2");
    // With this option a slot under the arrow is only a candidate while the wheel is open. In the
    // test above, without it, the current power changes as soon as the arrow reaches the slot.
    EXPECT_EQ(powers->currentPowerName, "Power 1");
    wheel->inputOpenOrClosePowersWheel(false);
    EXPECT_EQ(powers->currentPowerName, "Power 2");
}

TEST_F(PowerWheel, OpeningIsRefusedWithoutPowersModeOrWithNoPowerOnTheWheel) {
    build({1, 2}, 4);
    powers->powersModeActive = false;
    wheel->inputOpenOrClosePowersWheel(true);
    EXPECT_FALSE(wheel->selectingPower);
    powers->powersModeActive = true;
    wheel->inputEditPowerSlots();
    ASSERT_TRUE(wheel->editingPowers);
    wheel->inputOpenOrClosePowersWheel(true);  // the editor is open
    EXPECT_FALSE(wheel->selectingPower);
    // The same call opens and closes the editor. It has to be closed here, or the next refusal
    // could come from the open editor instead of the empty slots.
    wheel->inputEditPowerSlots();
    EXPECT_FALSE(wheel->editingPowers);
    // Every power taken off the wheel: an opened wheel closes at once.
    for (int i = 0; i < 4; ++i) slot(i).slotWithPowerAssigned = false;
    wheel->inputOpenOrClosePowersWheel(true);
    EXPECT_FALSE(wheel->selectingPower);
    EXPECT_FALSE(wheel->completePowersWheel->activeSelf());
}

TEST_F(PowerWheel, AListPowerDroppedOnAnOccupiedSlotReplacesItsPower) {
    // The key -1 keeps "Power 3" off the wheel, so it can be dragged from the list, while the
    // other two powers fill slots 0 and 1.
    build({1, 2, -1}, 4);
    layOutList();
    wheel->inputEditPowerSlots();
    ASSERT_TRUE(wheel->editingPowers);
    const int available = powers->amountPowersEnabled;
    drag(listPoint(2), slotPoint(0, 4));
    EXPECT_EQ(slot(0).Name, "Power 3");
    // The newcomer takes over slot 0's key, and the power it pushed out goes back to -1.
    EXPECT_EQ(record(2).numberKey, 1);
    EXPECT_TRUE(record(2).powerAssigned);
    EXPECT_EQ(record(0).numberKey, -1);
    EXPECT_FALSE(record(0).powerAssigned);
    EXPECT_EQ(powers->currentPowerName, "Power 3");
    // One power came onto the wheel and one left it, so the count ends where it started.
    EXPECT_EQ(powers->amountPowersEnabled, available);
    EXPECT_EQ(wheel->buttonToMove.get(), nullptr);
    // A list power already on the wheel is refused on another slot.
    drag(listPoint(1), slotPoint(2, 4));
    EXPECT_FALSE(slot(2).slotWithPowerAssigned);
    EXPECT_EQ(slot(1).Name, "Power 2");
}

TEST_F(PowerWheel, AWheelPowerMovedOntoAnOccupiedSlotRemovesTheOccupantAndEmptiesTheSource) {
    build({1, 2}, 4);
    wheel->inputEditPowerSlots();
    drag(slotPoint(1, 4), slotPoint(0, 4));
    EXPECT_EQ(slot(0).Name, "Power 2");
    EXPECT_FALSE(slot(1).slotWithPowerAssigned);
    EXPECT_EQ(slot(1).Name, "");
    EXPECT_EQ(record(0).numberKey, -1);  // the occupant left the wheel, no swap
    // The moved power takes the key of its new slot, going from 2 to 1.
    EXPECT_EQ(record(1).numberKey, 1);
}

TEST_F(PowerWheel, AWheelPowerDroppedOffTheWheelLeavesIt) {
    build({1, 2}, 4);
    wheel->inputEditPowerSlots();
    const int available = powers->amountPowersEnabled;
    // The drop point is about 390 px from the wheel's centre, while the icons sit 100 px from it,
    // so no slot is near enough to take the power.
    drag(slotPoint(1, 4), Vector2(700, 550));
    EXPECT_FALSE(slot(1).slotWithPowerAssigned);
    EXPECT_EQ(record(1).numberKey, -1);
    EXPECT_FALSE(record(1).powerAssigned);
    // Nothing replaces the removed power, so the count falls by one, unlike a drop on an occupied
    // slot.
    EXPECT_EQ(powers->amountPowersEnabled, available - 1);
    EXPECT_EQ(wheel->buttonToMove.get(), nullptr);
}

TEST_F(PowerWheel, ADoubleTapOnThePanelOpensTheEditorAndAHoldOpensTheWheel) {
    build({1, 2}, 4);
    step(40);  // later than the double-tap time after the start
    wheel->setTouchingMenuPanelState(true);
    EXPECT_FALSE(wheel->editingPowers);
    wheel->setTouchingMenuPanelState(false);
    step(2);
    // Two frames after the release this second press still falls within the double-tap time and
    // opens the editor. The first press alone did not.
    wheel->setTouchingMenuPanelState(true);
    EXPECT_TRUE(wheel->editingPowers);
    // Closes the editor again, because an open editor would keep the wheel from opening during the
    // hold below.
    wheel->inputEditPowerSlots();
    step(40);  // past the double-tap time
    wheel->setTouchingMenuPanelState(true);
    input().moveMouse(Vector2(400, 300));
    input().pressMouseButton(0);
    step(1);
    EXPECT_FALSE(wheel->selectingPower);
    // At 60 frames a second this adds about 0.83 s to the single frame already held, which was too
    // short to open the wheel.
    step(50);  // held past 0.7 s
    EXPECT_TRUE(wheel->selectingPower);
}

}  // namespace
