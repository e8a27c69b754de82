// The character's side of the attachment editor: a pair opens only the editors that may open and
// flips the editing flag once, and on a touch layout only the edit and pause buttons stay visible
// while editing, with every other element's visibility restored on closing.
#include <gtest/gtest.h>

#include "content/weapons/weaponAttachments.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::SceneObject;

// Calls the same toggle twice in each test, first to open the attachment editor and then to close
// it, and checks the state after each call. Between the two calls the weapons' move to the edit
// pose is given time to end. The first test draws the pistol and rifle as a pair and compares the
// manager's flag with those of the two weapons' own editors; the second builds a small tree of
// touch buttons and reads activeSelf on its objects, which tells an object's own switch apart from
// that of its parents.
class AttachmentEditorCharacter : public WeaponScene {
  protected:
    // Steps until the manager is not changing weapons and neither gun nor the current weapon
    // moves; the current weapon may be null, so it is tested first. The limit of 900 frames, 15 s,
    // turns a weapon that never stops into a failed check instead of an endless loop.
    void settle() {
        auto busy = [this] {
            return weapons->changingWeapon || pistol->moving || rifle->moving ||
                   (weapons->currentIKWeapon && weapons->currentIKWeapon->moving);
        };
        for (int i = 0; i < 900 && busy(); ++i) step(1);
    }
};

TEST_F(AttachmentEditorCharacter, APairOpensTheEditorsThatMayOpenAndTogglesOnce) {
    // In the first pass the pistol, the right-hand weapon, has no editor, so the pair must open
    // with the left one alone.
    for (bool rightHasEditor : {false, true}) {
        SCOPED_TRACE(rightHasEditor ? "both weapons" : "left weapon only");
        build();
        weaponAttachmentSystem* right =
            rightHasEditor ? &content::addPistolAttachments(*pistol, true) : nullptr;
        weaponAttachmentSystem& left = content::addPistolAttachments(*rifle, true);
        engine::Transform* parent = weapons->weaponsParent.get();
        // The two poses share the weapons' parent and mirror each other, 0.3 to either side. They
        // are assigned before the change to the pair.
        engine::Transform& rightPose = object("Right Hand Walk", parent).transform();
        rightPose.setLocalPosition({0.3f, -0.1f, 0.35f});
        engine::Transform& leftPose = object("Left Hand Walk", parent).transform();
        leftPose.setLocalPosition({-0.3f, -0.1f, 0.35f});
        pistol->thirdPersonWeaponInfo.rightHandDualWeaopnInfo.walkPosition = &rightPose;
        rifle->thirdPersonWeaponInfo.leftHandDualWeaponInfo.walkPosition = &leftPose;
        step(40);
        weapons->changeDualWeapons("Pistol", "Rifle");
        settle();
        ASSERT_TRUE(weapons->usingDualWeapon);

        weapons->editWeaponAttachmentsByCheckingBusyState();
        // If the flag were flipped once for each editor, two editors would bring it back to false
        // here.
        EXPECT_TRUE(weapons->isEditinWeaponAttachments());
        EXPECT_TRUE(left.editingAttachments);
        EXPECT_TRUE(left.usingDualWeapon);
        // Only the right weapon's editor moves the camera.
        EXPECT_FALSE(left.adjustThirdPersonCameraActive);
        if (right) {
            EXPECT_TRUE(right->editingAttachments);
            // The right editor holds the link to the left one, not the other way round in what is
            // checked here.
            EXPECT_EQ(right->secondaryWeaponAttachmentSystem.get(), &left);
        }
        settle();
        weapons->editWeaponAttachmentsByCheckingBusyState();
        EXPECT_FALSE(weapons->isEditinWeaponAttachments());
        EXPECT_FALSE(left.editingAttachments);
        if (right) {
            EXPECT_FALSE(right->editingAttachments);
        }
        // Switches this pass's character off before the loop builds the next one.
        hero->setActive(false);
    }
}

TEST_F(AttachmentEditorCharacter, OnATouchLayoutOnlyTheEditAndPauseButtonsStayWhileEditing) {
    build();
    content::addPistolAttachments(*pistol, true);
    menuPause& hub = object("Pause Hub").addComponent<menuPause>();
    hero->addComponent<playerComponentsManager>().mainPauseManager = &hub;
    playerInputManager& router = hero->addComponent<playerInputManager>();
    router.usingTouchControls = true;
    weapons->playerInput = &router;
    // The panel: a visible stick, a hidden group holding the edit button beside another button,
    // a hidden button outside the group, and the pause button.
    SceneObject& panel = object("Touch Panel");
    SceneObject& stick = object("Stick", &panel.transform());
    SceneObject& group = object("Weapon Buttons", &panel.transform());
    SceneObject& edit = object("Edit Attachments", &group.transform());
    SceneObject& reload = object("Reload", &group.transform());
    SceneObject& hidden = object("Crouch", &panel.transform());
    SceneObject& pause = object("Pause", &panel.transform());
    // The edit button's own switch stays on; it is hidden just because its group is off.
    group.setActive(false);
    hidden.setActive(false);
    hub.touchPanel = &panel;
    step(40);
    drawAndWait();

    weapons->editWeaponAttachmentsByCheckingBusyState();
    ASSERT_TRUE(weapons->isEditinWeaponAttachments());
    EXPECT_TRUE(weapons->touchElementsHidden);
    // The group was off, yet it has to be turned on, or the edit button inside it would stay
    // invisible.
    EXPECT_TRUE(group.activeSelf());
    EXPECT_TRUE(edit.activeSelf());
    EXPECT_TRUE(pause.activeSelf());
    EXPECT_FALSE(stick.activeSelf());
    // Showing the group must not bring its other buttons along, so they are switched off one by
    // one.
    EXPECT_FALSE(reload.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());

    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    weapons->editWeaponAttachmentsByCheckingBusyState();
    ASSERT_FALSE(weapons->isEditinWeaponAttachments());
    EXPECT_FALSE(weapons->touchElementsHidden);
    // The saved states are dropped after restoring, so the next opening records the panel afresh.
    EXPECT_TRUE(weapons->hiddenTouchElements.empty());
    EXPECT_FALSE(group.activeSelf());
    EXPECT_TRUE(edit.activeSelf());
    EXPECT_TRUE(reload.activeSelf());
    EXPECT_TRUE(stick.activeSelf());
    // Closing puts back what was there before and does not simply turn everything on: this button
    // was hidden at the start.
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_TRUE(pause.activeSelf());
}

}  // namespace
