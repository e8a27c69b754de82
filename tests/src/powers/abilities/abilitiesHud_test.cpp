// The abilities wheel and d-pad: the slots laid out by angle and by the slot limit, the pointer
// choosing an ability, the refusals, the d-pad's first assignment and its presses, moving an
// ability to another direction with the wheel open, and the cool-down and time-limit displays.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/powers/abilities/abilitySlotElement.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerAbilitiesUIEditorSystem.h"
#include "src/powers/abilities/playerAbilitiesUISystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// An ability that counts its presses.
class countingAbility : public abilityInfo {
  public:
    // Presses and releases are counted apart, so a test can see a press that has begun and not yet
    // ended.
    int downs = 0, ups = 0;
    void useAbilityPressDown() override { ++downs; }
    void useAbilityPressUp() override { ++ups; }
};

class AbilitiesHud : public testing_support::SceneFixture {
  protected:
    playerAbilitiesSystem* manager = nullptr;
    playerAbilitiesUISystem* hud = nullptr;
    // Kept in list order, so index 0 is "A", index 1 is "B" and so on, the same order as in the
    // manager's list. The pointers do not own the components, which belong to the character.
    std::vector<countingAbility*> abilities;
    engine::RectTransform* arrow = nullptr;
    engine::Text* nameText = nullptr;

    // Abilities "A".."J" (enabled as given) on an 800 x 600 screen: each slot's icon sits 100 px
    // from the wheel's centre (straight up at angle 0), the arrow's tip 80 px. `dpad` icons, in
    // the order up, down, left, right.
    void build(std::vector<bool> enabled, int dpad = 0) {
        engine::Screen::setSize(800, 600);
        engine::SceneObject& character = object("Character");
        manager = &character.addComponent<playerAbilitiesSystem>();
        manager->abilitiesModeActive = true;
        // Every ability is added, the disabled ones too, so an index always means the same letter
        // whatever the pattern of enabled flags.
        for (size_t i = 0; i < enabled.size(); ++i) {
            auto& a = character.addComponent<countingAbility>();
            a.Name = std::string(1, static_cast<char>('A' + i));
            a.abilityEnabled = enabled[i];
            a.useInputOnPressDown = a.useInputOnPressUp = true;
            a.mainPlayerAbilitiesSystem = manager;
            abilities.push_back(&a);
            manager->abilityInfoList.push_back(&a);
        }
        engine::SceneObject& menu = object("Abilities Menu");
        menu.addComponent<engine::RectTransform>();
        menu.addComponent<engine::Canvas>();
        engine::SceneObject& whole = object("Complete Wheel", &menu.transform());
        whole.addComponent<engine::RectTransform>();
        engine::SceneObject& ring = object("Slots", &whole.transform());
        auto& ringRect = ring.addComponent<engine::RectTransform>();
        engine::SceneObject& slot = object("Slot Template", &ring.transform());
        auto& slotRect = slot.addComponent<engine::RectTransform>();
        auto& element = slot.addComponent<abilitySlotElement>();
        element.slotInfo.slotRectTransform = &slotRect;
        engine::SceneObject& icon = object("Icon", &slot.transform());
        auto& iconRect = icon.addComponent<engine::RectTransform>();
        // The icon is a child of the slot and sits off its centre, so turning the slot carries the
        // icon round the wheel without moving the slot itself.
        iconRect.anchoredPosition = Vector2(0, 100);
        element.slotInfo.abilityIcon = &icon.addComponent<engine::RawImage>();
        element.slotInfo.currentAbilitySelectedIcon = &object("Selected", &slot.transform());
        element.slotInfo.dpadIcon = &object("Dpad Marker", &slot.transform());
        engine::SceneObject& pointer = object("Arrow", &whole.transform());
        arrow = &pointer.addComponent<engine::RectTransform>();
        engine::SceneObject& tip = object("Arrow Tip", &pointer.transform());
        tip.addComponent<engine::RectTransform>().anchoredPosition = Vector2(0, 80);
        nameText = &object("Ability Name", &menu.transform()).addComponent<engine::Text>();

        hud = &objectWith<playerAbilitiesUISystem>("Abilities HUD");
        hud->abilityListManagerEnabled = true;
        hud->mainPlayerAbilitiesSystem = manager;
        hud->abilitySlotsMenu = &menu;
        hud->completeAbilityWheel = &whole;
        hud->abilitySlotsWheel = &ringRect;
        // This slot serves as the template: the slots the tests look at come from the HUD's own
        // list and carry names such as "Ability Slot 4".
        hud->wheelAbilityListElement = &slot;
        hud->slotArrow = &pointer;
        hud->slotArrowRectTransform = arrow;
        hud->slotArrowIcon = &tip.transform();
        hud->currentAbilityNameText = nameText;
        for (int d = 0; d < dpad; ++d) {
            playerAbilitiesUISystem::dpadIconInfo info;
            info.Name = "Dpad " + std::to_string(d);
            // The loop index doubles as the direction value, so the icon at index d answers to
            // direction d, and the tests can use one number for both.
            info.currentDpadDirection = static_cast<playerAbilitiesUISystem::dpadDirection>(d);
            info.dpadIconGameObject = &object("Dpad Icon " + std::to_string(d));
            info.icon = &info.dpadIconGameObject->addComponent<engine::Image>();
            engine::SceneObject& limit = object("Limit", &info.dpadIconGameObject->transform());
            info.limitTextGameObject = &limit;
            info.limitText = &limit.addComponent<engine::Text>();
            hud->dpadIconInfoList.push_back(info);
        }
        // Manager and HUD refer to each other. This second link is made before the first frames
        // run, so that both find the other during their setup and the first d-pad assignment
        // happens inside build.
        manager->mainPlayerAbilitiesUISystem = hud;
        step(2);
    }
    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    playerAbilitiesUISystem::abilitySlotInfo& slot(int i) { return *hud->abilitySlotInfoList[i]; }
    // Brings a negative angle into the range from 0 to 360, so -90 becomes 270 and can be compared
    // with a multiple of the slot angle. The small margin keeps a first slot at -0.001 near 0
    // instead of turning it into 359.999.
    float slotAngle(int i) {
        float z = slot(i).slotRectTransform->localEulerAngles().z;
        return z < -0.01f ? z + 360 : z;
    }
};

TEST_F(AbilitiesHud, SlotsSitAroundTheWheelInListOrderUpToTheSlotLimit) {
    build({true, true, true, true, true, true, false, false, true, true});
    // Eight enabled counted (A-F, I, J): 45 degrees apart; J at list position 9 is past the
    // limit of 8 and leaves the last angle empty.
    hud->showOnlyEnabledAbilitySlots = true;
    hud->updateSlotsInfo();
    // 360 degrees shared by the eight enabled abilities. Hiding J afterwards does not widen the
    // spacing.
    EXPECT_FLOAT_EQ(hud->anglePerSlot, 45);
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(slotAngle(i), 45.0f * i, 0.01f) << i;
    EXPECT_TRUE(slot(8).slotActive);
    EXPECT_NEAR(slotAngle(8), 270, 0.01f);
    EXPECT_FALSE(slot(9).slotActive);
    EXPECT_FALSE(slot(6).slotActive);
    // Slot names count from 1 while the list counts from 0.
    EXPECT_EQ(slot(3).slot->name(), "Ability Slot 4");
}

TEST_F(AbilitiesHud, ThePointerMakesThePointedAbilityCurrentOutsideTheDeadZone) {
    build({true, true, true, true});
    // The pointer is brought to the wheel's centre before opening, so no direction is chosen by
    // the place it happened to be.
    input().moveMouse(Vector2(400, 300));
    step(1);
    hud->inputOpenOrCloseAbilityWheel(true);
    ASSERT_TRUE(hud->selectingAbility);
    EXPECT_TRUE(manager->selectingAbility);
    // This is 6 px right and 4 px up from the centre, about 7 px in all, which is within the dead
    // zone. No slot is near, the arrow is hidden and A stays current.
    input().moveMouse(Vector2(406, 304));
    step(2);
    EXPECT_EQ(hud->closestSlot, nullptr);
    EXPECT_FALSE(hud->slotArrow->activeSelf());
    EXPECT_EQ(manager->currentAbilityName, "A");
    // Left of the centre: the second slot, turned 90 degrees.
    input().moveMouse(Vector2(200, 300));
    // With four slots the spacing is 90 degrees, and angles grow counter-clockwise from the top,
    // so the left side belongs to index 1, which is B.
    step(2);
    ASSERT_NE(hud->closestSlot, nullptr);
    EXPECT_EQ(manager->currentAbilityName, "B");
    EXPECT_EQ(nameText->text, "B");
    EXPECT_TRUE(slot(1).currentAbilitySelectedIcon->activeSelf());
    EXPECT_FALSE(slot(0).currentAbilitySelectedIcon->activeSelf());
    hud->inputOpenOrCloseAbilityWheel(false);
    EXPECT_FALSE(hud->selectingAbility);
    EXPECT_FALSE(manager->selectingAbility);
    EXPECT_FALSE(hud->completeAbilityWheel->activeSelf());
}

TEST_F(AbilitiesHud, TheWheelStaysShutWhileTheAbilityKeyOrADpadAbilityIsHeld) {
    build({true, true}, 2);
    manager->abilityInputInUse = true;
    hud->inputOpenOrCloseAbilityWheel(true);
    EXPECT_FALSE(hud->selectingAbility);
    manager->abilityInputInUse = false;
    // A held direction is remembered by its index, and 0 is a valid one. That is why the state for
    // nothing held is -1 and why a test for non-zero would not do.
    hud->inputUseDpadDirectionPressDown(0);
    EXPECT_EQ(hud->currentAbilityPressedIndex, 0);
    hud->inputOpenOrCloseAbilityWheel(true);
    EXPECT_FALSE(hud->selectingAbility);
    // The mode goes off before the direction is released and stays off, so the last attempt to
    // open the wheel is made outside the abilities mode and is refused as well.
    manager->abilitiesModeActive = false;
    hud->inputUseDpadDirectionPressUp();
    hud->inputOpenOrCloseAbilityWheel(true);
    EXPECT_FALSE(hud->selectingAbility);
}

TEST_F(AbilitiesHud, TheDpadTakesTheEligibleAbilitiesInOrderAndPressesThem) {
    build({false, true, true, true}, 3);
    // A is disabled and therefore passed over without using up an icon: the three icons receive B,
    // C and D.
    for (int d = 0; d < 3; ++d)
        EXPECT_EQ(hud->dpadIconInfoList[d].abilityName, std::string(1, static_cast<char>('B' + d)));
    // Down: C becomes current and is pressed; a second direction meanwhile does nothing.
    hud->inputUseDpadDirectionPressDown(1);
    EXPECT_EQ(manager->currentAbilityName, "C");
    EXPECT_EQ(abilities[2]->downs, 1);
    // C is still held, so the press for D is dropped. The release below carries no direction: it
    // goes to the ability held at that moment, which is C, and then resets the index to -1.
    hud->inputUseDpadDirectionPressDown(2);
    EXPECT_EQ(abilities[3]->downs, 0);
    hud->inputUseDpadDirectionPressUp();
    EXPECT_EQ(abilities[2]->ups, 1);
    EXPECT_EQ(hud->currentAbilityPressedIndex, -1);
    // Disabling C clears its icon.
    manager->disableAbilityByName("C");
    // The icon is emptied within the disabling call, without a frame in between, so it cannot
    // offer an ability that is no longer enabled.
    EXPECT_FALSE(hud->dpadIconInfoList[1].iconActive);
    EXPECT_FALSE(hud->dpadIconInfoList[1].dpadIconGameObject->activeSelf());
}

TEST_F(AbilitiesHud, AnIconStartsItsSearchAtItsInitialIndex) {
    engine::Screen::setSize(800, 600);
    // Built without d-pad icons, so nothing has been assigned yet and the icon added below gets
    // its ability from the explicit call to setDpadIconsInfo.
    build({true, true, false, true}, 0);
    // Built again with a d-pad whose only icon starts at the disabled C: it gets D.
    playerAbilitiesUISystem::dpadIconInfo info;
    info.setInitialAbilityIndex = true;
    // Index 2 is the disabled C, so the search moves on to index 3. Without a starting index the
    // first eligible ability, A, would be found instead.
    info.initialAbilityIndex = 2;
    hud->dpadIconInfoList.push_back(info);
    hud->setDpadIconsInfo();
    EXPECT_EQ(hud->dpadIconInfoList[0].abilityName, "D");
}

TEST_F(AbilitiesHud, WithNoEligibleAbilityTheDpadReportsOnceAndTheCurrentOneIsRemoved) {
    int notAssigned = 0;
    engine::Screen::setSize(800, 600);
    build({false, false}, 2);
    EXPECT_EQ(manager->currentAbilityInfo.get(), nullptr);
    // The listener is added after build, so the report made during the first assignment is not
    // counted. Asking again with the same result must stay silent, since the event marks a change
    // and is not repeated.
    hud->eventOnAbilitiesNotAssignedOnDpad.addListener([&] { ++notAssigned; });
    hud->checkEventsOnAbilitiesAssignedOnDpad(false);
    EXPECT_EQ(notAssigned, 0);  // already reported at the first assignment
    EXPECT_FALSE(hud->dpadIconInfoList[0].dpadIconGameObject->activeSelf());
    // An index of -1 marks an icon with no ability.
    EXPECT_EQ(hud->dpadIconInfoList[1].dpadAbilityIndex, -1);
}

TEST_F(AbilitiesHud, ADirectionPressedWithTheWheelOpenTakesThePointedAbility) {
    build({true, true, true}, 2);  // up: A, down: B
    input().moveMouse(Vector2(400, 300));
    step(1);
    hud->inputOpenOrCloseAbilityWheel(true);
    // Screen y grows upward, so this is 200 px above the centre, well outside the dead zone.
    input().moveMouse(Vector2(400, 500));  // straight up: A's slot
    step(2);
    ASSERT_NE(hud->closestSlot, nullptr);
    ASSERT_EQ(hud->closestSlot->Name, "A");
    hud->inputUseDpadDirectionPressDown(1);
    // The assignment is a move: A replaces B on the down icon, and the up icon that held A is
    // emptied, so one ability never sits on two directions.
    EXPECT_EQ(hud->dpadIconInfoList[1].abilityName, "A");
    EXPECT_FALSE(hud->dpadIconInfoList[0].iconActive);
    EXPECT_EQ(abilities[0]->downs, 0);  // assigned, not pressed
}

TEST_F(AbilitiesHud, TheCoolDownFillsInItsRealLengthAndTheLimitCountsDown) {
    build({true}, 1);
    countingAbility& a = *abilities[0];
    a.coolDownDuration = 3;
    // The multiplier of 2 is set so that a fill using it would differ. At 60 frames a second 90
    // frames are 1.5 s, and a fill of one half then means a full length of 3 s, the duration
    // alone.
    a.coolDownMultiplier = 2;
    a.timeLimit = 5;
    engine::Image& icon = *hud->dpadIconInfoList[0].icon;
    hud->activateAbilityCoolDown("A");
    step(90);
    EXPECT_NEAR(icon.fillAmount(), 0.5f, 0.02f);
    // Together 185 frames, about 3.08 s, just past the end, where the fill has to rest at exactly
    // 1.
    step(95);
    EXPECT_FLOAT_EQ(icon.fillAmount(), 1);
    hud->activateAbilityLimit("A");
    step(1);
    engine::Text& text = *hud->dpadIconInfoList[0].limitText;
    // One frame has passed, leaving about 4.98 s, which is rounded to one decimal place.
    EXPECT_EQ(text.text, "5.0");
    EXPECT_TRUE(hud->dpadIconInfoList[0].limitTextGameObject->activeSelf());
    step(270);  // 4.5 s in
    // About 0.48 s remain. Below one second the leading zero is left out, so the text is ".5" and
    // not "0.5".
    EXPECT_EQ(text.text, ".5");
    // This brings the total past 5 s, and the text must be hidden once the limit is over.
    step(40);
    EXPECT_FALSE(hud->dpadIconInfoList[0].limitTextGameObject->activeSelf());
    EXPECT_EQ(playerAbilitiesUISystem::formatLimitTime(12.34f), "12.3");
    EXPECT_EQ(playerAbilitiesUISystem::formatLimitTime(0.04f), ".0");
}

TEST_F(AbilitiesHud, TheEditorListsEnabledAbilitiesOffTheWheelAndKeepsAnActiveSlotsVisibility) {
    build({true, true, true}, 2);
    // This decides where an ability appears: A and C stay on the wheel and are hidden in the
    // editor, while B leaves the wheel and is offered in the editor.
    abilities[1]->abilityCanBeShownOnWheelSelection = false;  // B is off the wheel
    engine::SceneObject& element = object("Editor Element");
    element.addComponent<abilitySlotElement>();
    auto& editor = objectWith<playerAbilitiesUIEditorSystem>("Abilities Editor");
    editor.abilityListElement = &element;
    editor.fullAbilitiesUIEditorContent = &object("Editor Content").transform();
    editor.mainPlayerAbilitiesSystem = manager;
    editor.mainPlayerAbilitiesUISystem = hud;
    editor.abilitiesUIEditorObject = &object("Editor Panel");
    editor.openOrCloseAbilitiesUIEditor(true);
    // The editor holds a slot for every ability, hidden ones included, so its indices match the
    // ability list and the checks below can look up B at index 1.
    ASSERT_EQ(editor.abilitySlotInfoList.size(), 3u);
    EXPECT_FALSE(editor.abilitySlotInfoList[0]->slot->activeSelf());
    EXPECT_TRUE(editor.abilitySlotInfoList[1]->slot->activeSelf());
    EXPECT_EQ(editor.abilitySlotInfoList[1]->slot->name(), "Ability Slot 2");
    editor.openOrCloseAbilitiesUIEditor(false);
    // Disabled while closed: missing the next time; enabled again it stays missing.
    manager->disableAbilityByName("B");
    editor.openOrCloseAbilitiesUIEditor(true);
    EXPECT_FALSE(editor.abilitySlotInfoList[1]->slot->activeSelf());
    editor.openOrCloseAbilitiesUIEditor(false);
    manager->enableAbilityByName("B");
    // Set once more after enabling, so that being on the wheel cannot be the reason B is missing.
    // What remains is the rule that a slot keeps the visibility it had.
    abilities[1]->abilityCanBeShownOnWheelSelection = false;
    editor.openOrCloseAbilitiesUIEditor(true);
    EXPECT_FALSE(editor.abilitySlotInfoList[1]->slot->activeSelf());
    // C put on the wheel takes the d-pad icon B's disabling emptied.
    hud->checkIfAssignActivatedAbilitiesToFreeDpadSlots("C", 2, true);
    // The d-pad began with A and B. Disabling B emptied the second icon and enabling it did not
    // claim it back, so C, at list index 2, finds it free.
    EXPECT_EQ(hud->dpadIconInfoList[1].abilityName, "C");
}

}  // namespace
