// The attachment editor: opening only with a drawn, still, unaimed weapon; the held weapon's move
// to its edit pose and back; the menu built once from the templates and reused; the number keys
// stepping through a place's attachments; closing forcing the next shot to rebuild its projectile;
// the quick (instant) edit pose, and the hover text of the slot under the pointer.
#include <gtest/gtest.h>

#include "content/player/playerCameraRig.h"
#include "content/weapons/weaponAttachments.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/headBob.h"
#include "src/camera/playerCamera.h"
#include "src/combat/attachments/attachmentIconInfo.h"
#include "src/combat/attachments/attachmentSlotInfo.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

// Opens and closes the attachment editor on a drawn pistol and watches the weapon pose, the
// camera, the menu and the chosen attachment. buildEditor() makes the scene and hangs inactive
// icon and slot templates on a canvas, from which the editor builds its menu after opening, so a
// test that changes a template or camera does so before it opens the editor. The usual order is
// buildEditor(), drawAndWait(), the edit input, waitStill() and a few more frames, because the
// menu appears after the weapon has stopped. Waiting loops have a frame limit, so a move that
// never ends fails a check and does not hang.
class AttachmentEditor : public WeaponScene {
  protected:
    // Null until buildEditor() has run; belongs to the pistol.
    weaponAttachmentSystem* attachments = nullptr;

    // Stays null unless buildEditor() is asked for the camera.
    playerCamera* rig = nullptr;

    // With `withCamera` the character has its camera rig, which the editor moves in third person.
    void buildEditor(bool withCamera = false) {
        build();
        if (withCamera) {
            rig = &content::addPlayerCamera(*hero);
            // The weapons manager needs both the rig and the rig's head bob.
            weapons->playerCameraManager = rig;
            weapons->mainHeadBob = rig->headBobManager.get();
        }
        attachments = &content::addPistolAttachments(*pistol, true);
        engine::SceneObject& canvas = object("Editor Canvas");
        canvas.addComponent<engine::RectTransform>();
        engine::SceneObject& menu = object("Menu Template", &canvas.transform());
        menu.addComponent<engine::RectTransform>();
        // The place icon: its texts, the slot holder and the no-attachment button.
        engine::SceneObject& icon = object("Icon Template", &canvas.transform());
        // The record's pointers lead to objects inside the template. The copies made for the menu
        // need their own, which the offset panel test checks.
        auto& iconRecord = icon.addComponent<attachmentIconInfo>().attachmentIconManager;
        iconRecord.iconRectTransform = &icon.addComponent<engine::RectTransform>();
        iconRecord.attachmentNameText =
            &object("Place Name", &icon.transform()).addComponent<engine::Text>();
        iconRecord.attachmentNumberText =
            &object("Place Number", &icon.transform()).addComponent<engine::Text>();
        iconRecord.attachmentContent = &object("Content", &icon.transform()).transform();
        engine::SceneObject& none = object("No Attachment", &icon.transform());
        iconRecord.notAttachmentButton.slotButton = &none.addComponent<engine::Button>();
        iconRecord.notAttachmentButton.attachmentSelectedIcon =
            &object("No Attachment Mark", &none.transform());
        // The template is a pattern, not part of the menu, so it stays hidden; the same holds for
        // the slot below.
        icon.setActive(false);
        engine::SceneObject& slot = object("Slot Template", &canvas.transform());
        auto& slotRecord = slot.addComponent<attachmentSlotInfo>().attachmentSlotManager;
        slotRecord.slotButton = &slot.addComponent<engine::Button>();
        slotRecord.attachmentNameText =
            &object("Slot Name", &slot.transform()).addComponent<engine::Text>();
        slotRecord.attachmentSelectedIcon = &object("Slot Mark", &slot.transform());
        slot.setActive(false);
        attachments->weaponAttachmentsMenu = &menu;
        attachments->attachmentInfoGameObject = &icon;
        attachments->attachmentSlotGameObject = &slot;
        step(40);
    }
    // Gives the pistol up to 300 frames, 5 s, to finish its move; a caller that needs it at rest
    // must still check the pose.
    void waitStill() {
        for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    }
    static engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }
    // A press and release of the key, one frame apart.
    void pressKey(engine::KeyCode key) {
        // The key has to be down for a whole frame to be noticed. The callers step on after the
        // release, so a second press of the same key counts as a new one.
        engine::InputSystem::current()->scripted().pressKey(key);
        step(1);
        engine::InputSystem::current()->scripted().releaseKey(key);
    }
    // The selected index of the first place: 0 means no attachment, and n means entry n - 1 of its
    // list, so 1 is the scope and 2 the red dot.
    int sightIndex() const {
        return attachments->attachmentInfoList[0].currentAttachmentSelectedIndex;
    }
};

TEST_F(AttachmentEditor, OpensOnlyForADrawnStillWeaponThatIsNotAimed) {
    buildEditor();
    weapons->inputEditWeaponAttachments();
    EXPECT_FALSE(weapons->isEditinWeaponAttachments());  // nothing drawn
    drawAndAim();
    weapons->inputEditWeaponAttachments();
    EXPECT_FALSE(weapons->isEditinWeaponAttachments());  // aiming
    // The same input ends the aim. The weapon must then come to rest, so that the next refusal can
    // be due to the pause flag alone.
    weapons->inputAimWeapon();
    step(30);
    waitStill();
    weapons->openWeaponAttachmentsMenuPaused = true;
    weapons->inputEditWeaponAttachments();
    EXPECT_FALSE(weapons->isEditinWeaponAttachments());
    weapons->openWeaponAttachmentsMenuPaused = false;
    // Nothing but the flag has changed since the refusal, which shows that it was the cause.
    weapons->inputEditWeaponAttachments();
    EXPECT_TRUE(weapons->isEditinWeaponAttachments());
    EXPECT_TRUE(attachments->editingAttachments);
    EXPECT_TRUE(pistol->editingAttachments);
}

TEST_F(AttachmentEditor, TheWeaponMovesToItsEditPoseAndTheMenuIsBuiltOnceAndReused) {
    buildEditor();
    drawAndWait();
    weapons->inputEditWeaponAttachments();
    ASSERT_TRUE(weapons->isEditinWeaponAttachments());
    EXPECT_TRUE(pistol->moving);
    waitStill();
    engine::Transform* edit = pistol->thirdPersonWeaponInfo.editAttachmentPosition.get();
    // Local positions are compared, as the pose is relative to the weapon's parent. The move ends
    // close to the pose, not exactly on it, hence the margin of about a centimetre.
    EXPECT_LT(engine::Vector3::distance(pistol->transform().localPosition(), edit->localPosition()),
              0.011f);
    step(2);
    engine::SceneObject* menu = attachments->currentWeaponAttachmentsMenu.get();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name(), "Weapon Attachments Menu (Pistol)");
    EXPECT_TRUE(menu->activeSelf());  // shown once the weapon is in place
    // This flag is true while the icons wait to be shown and drops once they are.
    EXPECT_FALSE(attachments->chechAttachmentPlaces);
    // One icon for each place: the sight and the silencer.
    ASSERT_EQ(attachments->attachmentIconGameObjectList.size(), 2u);
    EXPECT_EQ(attachments->attachmentIconGameObjectList[0]->name(), "Attachment Info (Sight)");
    // The place's number in the list, counted from 1, which is also its key.
    EXPECT_EQ(attachments->attachmentInfoList[0].attachmentIconManager.attachmentNumberText->text,
              "1");
    attachmentSlot& scopeSlot =
        attachments->attachmentInfoList[0].attachmentPlaceInfoList[0].attachmentSlotManager;
    ASSERT_TRUE(scopeSlot.slotButton);
    EXPECT_EQ(scopeSlot.slotButton->sceneObject().name(), "Attachment Slot (Scope)");
    // The slot shows the attachment's name, Scope, in capitals.
    EXPECT_EQ(scopeSlot.attachmentNameText->text, "SCOPE");

    // A slot's button, as the menu's click sends it, chooses the scope.
    weapons->checkPressedAttachmentButton(scopeSlot.slotButton.get());
    EXPECT_EQ(sightIndex(), 1);
    // Choosing the attachment takes effect at once, while the editor is still open.
    EXPECT_FLOAT_EQ(pistol->aimFovValue, content::kScopeAimFov);

    // Set by hand, so that the false expected after closing can come from the closing alone.
    pistolGun->projectileInfoAssigned = true;
    weapons->inputEditWeaponAttachments();
    EXPECT_FALSE(weapons->isEditinWeaponAttachments());
    EXPECT_FALSE(pistolGun->projectileInfoAssigned);  // the next shot takes the new attachments
    EXPECT_FALSE(menu->activeSelf());
    waitStill();
    EXPECT_LT(
        engine::Vector3::distance(pistol->transform().localPosition(),
                                  pistol->thirdPersonWeaponInfo.walkPosition->localPosition()),
        0.011f);
    weapons->inputEditWeaponAttachments();
    // A second build would give another menu object or lengthen the icon list.
    EXPECT_EQ(attachments->currentWeaponAttachmentsMenu.get(), menu);
    EXPECT_EQ(attachments->attachmentIconGameObjectList.size(), 2u);
}

TEST_F(AttachmentEditor, NumberKeysStepThroughAPlacesAttachmentsAndWrapToNone) {
    buildEditor();
    drawAndWait();
    weapons->inputEditWeaponAttachments();
    waitStill();
    step(2);
    // Three presses run 0, 1, 2 and back to 0, since the place has two attachments.
    pressKey(engine::KeyCode::Alpha1);
    step(2);
    EXPECT_EQ(sightIndex(), 1);
    pressKey(engine::KeyCode::Alpha1);
    step(2);
    EXPECT_EQ(sightIndex(), 2);
    pressKey(engine::KeyCode::Alpha1);
    step(2);
    EXPECT_EQ(sightIndex(), 0);  // past the last attachment: none
    // A locked attachment is skipped: from none, with the scope locked, the red dot comes.
    attachments->attachmentInfoList[0].attachmentPlaceInfoList[0].attachmentEnabled = false;
    pressKey(engine::KeyCode::Alpha1);
    step(2);
    EXPECT_EQ(sightIndex(), 2);
    // The second place has its own key; a key past the places does nothing.
    pressKey(engine::KeyCode::Alpha2);
    step(2);
    // The silencer sits on the second place, so its state shows which place a key acts on.
    EXPECT_TRUE(pistolGun->silencerActive);
    // There are two places, so the third key must leave the choice as it is.
    pressKey(engine::KeyCode::Alpha3);
    step(2);
    EXPECT_TRUE(pistolGun->silencerActive);
}

TEST_F(AttachmentEditor, TheQuickEditPoseIsTakenAtOnceAndStopEditingOnlyActsWhileEditing) {
    buildEditor();
    drawAndWait();
    pistol->stopEditAttachment();  // not editing: nothing
    EXPECT_FALSE(pistol->editingAttachments);
    pistol->quickEnableOrDisableEditAttachment(true);
    EXPECT_TRUE(pistol->editingAttachments);
    // Compared for equality, without a margin: the quick way sets the pose and does not move
    // toward it.
    EXPECT_EQ(pistol->transform().localPosition(),
              pistol->thirdPersonWeaponInfo.editAttachmentPosition->localPosition());
    // A sway offset left over would shift the weapon away from the pose, so it is cleared as well.
    EXPECT_EQ(pistol->weaponSwayTransform->localPosition(), engine::Vector3::zero());
    pistol->quickEnableOrDisableEditAttachment(false);
    EXPECT_EQ(pistol->transform().localPosition(),
              pistol->thirdPersonWeaponInfo.walkPosition->localPosition());
    // Unlike the quick call, this one starts a gradual move, which the stop below must break off
    // along with the editing state.
    pistol->enableOrDisableEditAttachment(true);
    EXPECT_TRUE(pistol->moving);
    pistol->stopEditAttachment();
    EXPECT_FALSE(pistol->moving);
    EXPECT_FALSE(pistol->editingAttachments);
    EXPECT_EQ(pistol->getThirdPersonAttachmentCameraPosition(),
              pistol->thirdPersonWeaponInfo.attachmentCameraPosition.get());
}

}  // namespace

namespace {

TEST_F(AttachmentEditor, OffsetPanelsPutThePointerOnTheWeaponAndTurnTheLineTowardIt) {
    buildEditor();
    // The icon template's pointer dot and line.
    engine::SceneObject& iconTemplate = *attachments->attachmentInfoGameObject;
    // A reference, so the pointers set below land in the template itself. That has to happen
    // before the first opening, when the menu is built from it.
    attachmentIcon& templateRecord =
        iconTemplate.getComponent<attachmentIconInfo>()->attachmentIconManager;
    engine::SceneObject& pointer = object("Pointer", &iconTemplate.transform());
    pointer.addComponent<engine::RectTransform>();
    engine::SceneObject& line = object("Line", &iconTemplate.transform());
    line.addComponent<engine::RectTransform>();
    templateRecord.attachmentPointTransform = &pointer.transform();
    templateRecord.attachmentLineTransform = &line.transform();
    engine::SceneObject& lens = object("Editor Camera");
    lens.transform().setPosition(engine::Vector3(0, 1.5f, -2));
    attachments->mainCamera = &lens.addComponent<engine::Camera>();
    attachments->useOffsetPanels = true;
    weaponAttachmentSystem::attachmentPlace& sight = attachments->attachmentInfoList[0];
    sight.offsetAttachmentPlaceTransform = &object("Sight Panel", &hero->transform()).transform();
    sight.offsetAttachmentPlaceTransform->setPosition(engine::Vector3(-0.6f, 2.2f, 1));
    // The target is the place's own transform, so the dot must land where the camera projects that
    // place on the screen.
    sight.offsetAttachmentPointTransform = sight.attachmentPlaceTransform;

    drawAndWait();
    weapons->inputEditWeaponAttachments();
    waitStill();
    step(2);
    attachmentIcon& icon = sight.attachmentIconManager;
    ASSERT_TRUE(icon.attachmentPointTransform && icon.attachmentLineTransform);
    ASSERT_NE(icon.attachmentPointTransform.get(), &pointer.transform());  // the place's own copy
    EXPECT_TRUE(icon.attachmentPointTransform->sceneObject().activeSelf());
    EXPECT_TRUE(icon.attachmentLineTransform->sceneObject().activeSelf());
    const engine::Vector3 onScreen =
        attachments->mainCamera->worldToScreenPoint(sight.attachmentPlaceTransform->position());
    // Both points are in screen units, so the margin is a hundredth of a pixel.
    EXPECT_LT(engine::Vector3::distance(icon.attachmentPointTransform->position(), onScreen),
              0.01f);
    // The line hangs from the panel toward the dot, stretched by the distance.
    engine::Vector3 toDot =
        icon.attachmentPointTransform->position() - icon.attachmentLineTransform->position();
    // The angle is wanted in the plane of the screen, so depth is left out.
    toDot.z = 0;
    // The line's down side, not its up side, has to face the dot, to within one degree.
    EXPECT_LT(engine::Vector3::angle(-icon.attachmentLineTransform->up(), toDot), 1.0f);
    // The length is carried by the y scale; a value other than 1 shows that it was really set.
    EXPECT_GT(icon.attachmentLineTransform->localScale().y, 0.0f);
    EXPECT_NE(icon.attachmentLineTransform->localScale().y, 1.0f);
}

TEST_F(AttachmentEditor, OnACameraDrawnCanvasTheIconsAreAnchoredFromTheCanvasCentre) {
    buildEditor();
    engine::SceneObject& lens = object("Editor Camera");
    lens.transform().setPosition(engine::Vector3(0, 1.5f, -2));
    attachments->mainCamera = &lens.addComponent<engine::Camera>();
    attachments->usingScreenSpaceCamera = true;
    // The canvas size and its half are set by hand and have to agree, as the expected position
    // uses both.
    attachments->mainCanvasSizeDelta = engine::Vector2(800, 600);
    attachments->halfMainCanvasSizeDelta = engine::Vector2(400, 300);
    drawAndWait();
    weapons->inputEditWeaponAttachments();
    waitStill();
    step(2);
    weaponAttachmentSystem::attachmentPlace& sight = attachments->attachmentInfoList[0];
    ASSERT_TRUE(sight.attachmentIconManager.iconRectTransform);
    const engine::Vector3 viewport =
        attachments->mainCamera->worldToViewportPoint(sight.attachmentPlaceTransform->position());
    const engine::Vector2 anchored =
        sight.attachmentIconManager.iconRectTransform->anchoredPosition;
    // Viewport coordinates run from 0 to 1 across the view, while the anchor counts from the
    // centre: 0.5 gives 0.5 * 800 - 400 = 0, and 0.75 gives 200.
    EXPECT_NEAR(anchored.x, viewport.x * 800 - 400, 0.01f);
    EXPECT_NEAR(anchored.y, viewport.y * 600 - 300, 0.01f);
}

TEST_F(AttachmentEditor, LeavingTheEditInFullBodyAwarenessEndsOnTheCarryOffset) {
    buildEditor();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    // The carry offset for full body awareness, chosen so that it can be recognised at the end.
    third.FBAWalkPositionOffset = {0.3f, 1.4f, 0.25f};
    third.overrideFBAValuesForOffset = true;
    drawAndWait();
    // Switched on after the draw, so the weapon is already in hand when the mode changes.
    pistol->setFullBodyAwarenessActiveState(true);
    pistol->enableOrDisableEditAttachment(true);
    waitStill();
    // The edit pose itself is the same in this mode; the mode changes where the weapon goes
    // afterwards.
    EXPECT_LT(engine::Vector3::distance(pistol->transform().localPosition(),
                                        third.editAttachmentPosition->localPosition()),
              0.011f);
    pistol->enableOrDisableEditAttachment(false);
    waitStill();
    // The weapon returns to the offset set above and not to walkPosition, where it goes without
    // this mode.
    EXPECT_LT(engine::Vector3::distance(pistol->transform().localPosition(),
                                        engine::Vector3(0.3f, 1.4f, 0.25f)),
              0.011f);
}

TEST_F(AttachmentEditor, TheSlotUnderThePointerShowsItsHoverText) {
    buildEditor();
    // The editor's canvas is drawn over the screen; a slot button is a picture the pointer can
    // rest on, and the hover panel sits beside the menu.
    engine::SceneObject& canvas = *engine::SceneObject::find("Editor Canvas");
    canvas.addComponent<engine::Canvas>();
    engine::SceneObject& slotTemplate = *attachments->attachmentSlotGameObject;
    auto* slotRect = slotTemplate.getComponent<engine::RectTransform>();
    // The template may already have its rectangle, so one is added just when it is missing.
    if (!slotRect) slotRect = &slotTemplate.addComponent<engine::RectTransform>();
    // Gives the button an area the pointer can be inside.
    slotRect->sizeDelta = engine::Vector2(120, 30);
    slotTemplate.addComponent<engine::Image>();
    engine::SceneObject& panel = object("Hover Panel", &canvas.transform());
    attachments->attachmentHoverInfoPanelGameObject = &panel.addComponent<engine::RectTransform>();
    attachments->attachmentHoverInfoText =
        &object("Hover Text", &panel.transform()).addComponent<engine::Text>();
    attachments->showCurrentAttachmentHoverInfo = true;
    attachmentInfo& scope = attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
    // The hover text belongs to the attachment and has its own switch, beside the editor's general
    // one.
    scope.useAttachmentHoverInfo = true;
    scope.attachmentHoverInfo = "Zooms the aim";
    drawAndWait();
    weapons->inputEditWeaponAttachments();
    waitStill();
    step(40);
    // The scope's slot stands apart from the others.
    engine::SceneObject* button = &scope.attachmentSlotManager.slotButton->sceneObject();
    auto* buttonRect = button->getComponent<engine::RectTransform>();
    // Taken out of its slot holder and put straight under the canvas, so that the anchored
    // position below decides where it stands.
    buttonRect->setParent(&canvas.transform(), false);
    buttonRect->anchoredPosition = engine::Vector2(300, 200);
    // A frame passes between moving the button and reading its corners.
    step(1);
    const auto corners = buttonRect->worldCorners();
    // Corners 0 and 2 lie across from each other, so halfway between them is the centre.
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    // Away from every slot: no panel.
    input().moveMouse(engine::Vector2(2, 2));
    step(2);
    EXPECT_FALSE(panel.activeSelf());
    // Aims at the computed centre, so the check does not depend on where the canvas places the
    // button.
    input().moveMouse(engine::Vector2(centre.x, centre.y));
    step(2);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(attachments->attachmentHoverInfoText->text, "Zooms the aim");
    EXPECT_EQ(attachments->currentHoverAttachmentInfo, &scope);
    input().moveMouse(engine::Vector2(2, 2));
    step(2);
    EXPECT_FALSE(panel.activeSelf());
    // Leaving the slot has to clear the record as well as hide the panel; a kept pointer would
    // still name the scope.
    EXPECT_EQ(attachments->currentHoverAttachmentInfo, nullptr);
}

}  // namespace

namespace {

TEST_F(AttachmentEditor, InThirdPersonTheCameraMovesOverTheWeaponBeforeTheIconsAppearAndBack) {
    buildEditor(true);
    drawAndWait();
    ASSERT_FALSE(weapons->isFirstPersonActive());
    engine::Transform* camera = attachments->mainCameraTransform.get();
    ASSERT_NE(camera, nullptr);
    // Remembered now, because opening the editor hangs the camera under another parent.
    engine::Transform* home = camera->parent();
    // The editor's view point, 0.8 m ahead of the camera: a one-second move at 0.8 m/s.
    engine::Transform& view = object("Attachment View", &hero->transform()).transform();
    view.setPosition(camera->position() + engine::Vector3(0, 0, 0.8f));
    // Has to be set before opening, which takes the camera's target from here.
    pistol->thirdPersonWeaponInfo.attachmentCameraPosition = &view;

    weapons->inputEditWeaponAttachments();
    ASSERT_TRUE(weapons->isEditinWeaponAttachments());
    EXPECT_TRUE(attachments->movingCamera);
    // The camera changes parent at once, and the move then brings its local position to zero.
    EXPECT_EQ(camera->parent(), &view);
    int frames = 0;
    // The frames are counted for the time check below; 200 of them, over 3 s, are well beyond the
    // longest move allowed.
    for (; frames < 200 && attachments->movingCamera; ++frames) {
        EXPECT_TRUE(attachments->chechAttachmentPlaces);  // no icons while the camera moves
        step(1);
    }
    EXPECT_FALSE(attachments->movingCamera);
    // The limit is the move's 0.8 / 0.8 = 1 s, one more second, and one frame for the counting.
    EXPECT_LE(frames * frame, 1.0f + 1.0f + frame);  // at the latest 1 s after its duration
    // Measured from the new parent, so near zero means the camera has reached the view point.
    EXPECT_LT(camera->localPosition().magnitude(), 0.01f);
    waitStill();
    step(2);
    EXPECT_FALSE(attachments->chechAttachmentPlaces);
    EXPECT_TRUE(attachments->currentWeaponAttachmentsMenu->activeSelf());

    weapons->inputEditWeaponAttachments();
    EXPECT_FALSE(weapons->isEditinWeaponAttachments());
    // The way back works alike: the old parent returns at once, and the remaining distance is
    // covered in the loop below.
    EXPECT_EQ(camera->parent(), home);
    for (int i = 0; i < 200 && attachments->movingCamera; ++i) step(1);
    EXPECT_LT(camera->localPosition().magnitude(), 0.01f);
}

TEST_F(AttachmentEditor, EditingInFirstPersonFromThirdShowsTheIconsOnlyOnceTheViewAndWeaponAreThere) {
    buildEditor(true);
    drawAndWait();
    // Asks for the change of view as part of opening, so the character is still in third person
    // when the input comes.
    weapons->setFirstPersonForAttachmentEditor = true;
    weapons->inputEditWeaponAttachments();
    ASSERT_TRUE(weapons->isEditinWeaponAttachments());
    int frames = 0;
    // Stops in the very frame in which the icons are released, and no frame is stepped before the
    // checks, so they describe that moment and prove the order.
    for (; frames < 600 && attachments->chechAttachmentPlaces; ++frames) step(1);
    ASSERT_FALSE(attachments->chechAttachmentPlaces);
    // The icons came after the camera reached the head and the weapon its edit pose.
    EXPECT_TRUE(rig->isCameraPlacedInFirstPerson());
    EXPECT_TRUE(weapons->isFirstPersonActive());
    // Still set while the editor is open, so it is no sign that the camera is moving.
    EXPECT_TRUE(attachments->movingToFirstPerson);
    EXPECT_TRUE(pistol->editingAttachments);
    EXPECT_FALSE(pistol->moving);
    EXPECT_TRUE(attachments->currentWeaponAttachmentsMenu->activeSelf());
}

}  // namespace
