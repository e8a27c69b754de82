// The attachment editor screen: opening and closing it for this weapon, the camera move over the
// weapon in third person, the menu of place icons and attachment slots, the number keys and the
// hover text.
#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiRaycaster.h"
#include "src/camera/playerCamera.h"
#include "src/combat/attachments/attachmentIconInfo.h"
#include "src/combat/attachments/attachmentSlotInfo.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace {

// Accepts null, so callers can pass optional widgets straight in. It compares the object's own
// flag first, so asking for the state it already has makes no setActive call.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Passes null through instead of dereferencing an empty reference, which lets the result go
// directly into setShown.
SceneObject* objectOf(const Ref<engine::RectTransform>& rect) {
    return rect ? &rect->sceneObject() : nullptr;
}

// Gives null for a slot without a button. checkHover also relies on the returned address as the
// identity of a slot when it matches raycast hits.
SceneObject* buttonObject(const attachmentSlot& slot) {
    return slot.slotButton ? &slot.slotButton->sceneObject() : nullptr;
}

// Works on its own copy, byte by byte. The cast to unsigned char is needed because std::toupper
// has undefined behaviour for negative char values other than EOF.
std::string upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

// Picks the flag that belongs to the current camera type; with no manager or no camera rig the
// camera counts as free. Example: a locked camera with the free flag true and the locked flag
// false gives false. Opening, closing and moveCameraTask all ask here, so the weapon pose and the
// camera follow the same choice between easing and snapping.
bool weaponAttachmentSystem::smoothTransition() const {
    const playerCamera* rig = weaponsManager ? weaponsManager->getPlayerCamera() : nullptr;
    const bool free = !rig || rig->isCameraTypeFree();
    return (useSmoothTransitionFreeCamera && free) || (useSmoothTransitionLockedCamera && !free);
}

// Opening and closing take one of three matching routes: already in first person, switching the
// view to first person, or staying in third person and moving the camera. The icons are not placed
// here; opening only builds or refreshes the menu and raises a flag that updateEditor acts on once
// the weapon and camera have settled.
void weaponAttachmentSystem::openOrCloseWeaponAttachmentEditor(bool state) {
    playerWeaponsManager* manager = weaponsManager.get();
    IKWeaponSystem* held = IKWeaponManager.get();
    // Set before moveCamera is called, because moveCameraTask reads this flag to choose between
    // the edit position and the camera's former parent.
    editingAttachments = state;
    // Starts the half-second delay that checkHover waits out before it shows hover text.
    if (state) lastTimeAttachmentsActive = Time::time();
    // Stopped on opening as well as closing, so a repeated open cannot leave two update loops
    // running.
    stopTask(editorUpdateCoroutine);
    if (attachmentHoverInfoPanelGameObject)
        setShown(&attachmentHoverInfoPanelGameObject->sceneObject(), false);
    // Sampled on opening and left alone on closing, so that closing undoes the route by which the
    // editor was opened even if the view has changed in between.
    if (state && manager)
        currentlyOnFirstPerson = previouslyOnFirstPerson = manager->isFirstPersonActive();
    if (manager) setFirstPersonForAttachmentEditor = manager->setFirstPersonForAttachmentEditor;

    if (state) {
        if (currentlyOnFirstPerson) {
            if (held) held->enableOrDisableEditAttachment(true);
        } else if (setFirstPersonForAttachmentEditor) {
            // The edit pose is not requested yet on this route. updateEditor does that once the
            // camera has arrived in first person.
            if (manager) manager->setChangeTypeOfViewState();
        } else {
            if (held) {
                if (smoothTransition())
                    held->enableOrDisableEditAttachment(true);
                else
                    held->quickEnableOrDisableEditAttachment(true);
            }
            // On the two first-person routes the same call is postponed until updateEditor has
            // placed the icons.
            if (manager) manager->changeCameraStateInPauseManager(false);
            // Must be remembered before moveCamera reparents the camera; it is the destination
            // when the editor closes.
            if (mainCameraTransform) cameraParentTransform = mainCameraTransform->parent();
            moveCamera();
        }
        playSound(startEditWeaponAudioElement);
    } else {
        if (currentlyOnFirstPerson) {
            if (held) held->enableOrDisableEditAttachment(false);
        } else if (setFirstPersonForAttachmentEditor) {
            // The weapon leaves its edit pose through stopEditAttachment before the view is
            // switched back, rather than through the reverse of the edit movement used on the
            // other routes.
            if (held) held->stopEditAttachment();
            if (manager) manager->setChangeTypeOfViewState();
        } else {
            if (held) {
                if (smoothTransition())
                    held->enableOrDisableEditAttachment(false);
                else
                    held->quickEnableOrDisableEditAttachment(false);
            }
            moveCamera();
        }
        if (manager) manager->changeCameraStateInPauseManager(true);
        // Cleared so that the next opening can again request the edit pose after its switch to
        // first person.
        movingToFirstPerson = false;
        playSound(stopEditWeaponAudioElement);
    }

    if (manager)
        manager->openOrCloseWeaponAttachmentEditor(editingAttachments,
                                                   disableHUDWhenEditingAttachments);
    if (state) {
        // The menu has to exist before updateEditor places its icons. A newly built menu stays
        // hidden until then, so icons are not seen at unplaced positions.
        buildOrRefreshMenu();
        chechAttachmentPlaces = true;
    } else {
        setShown(currentWeaponAttachmentsMenu.get(), false);
    }
    if (playerWeaponSystem* firearm = weaponSystem.get()) {
        firearm->enableHUD(!state);
        // The next shot rebuilds its projectile with the new attachments.
        firearm->projectileInfoAssigned = false;
    }
    if (state) editorUpdateCoroutine = startTask(editorUpdateTask());
}

// Leaves the editor at once: no closing sound, no return movement, and the camera snaps home.
// Calling it while the editor is closed does nothing.
void weaponAttachmentSystem::cancelWeaponAttachmentEditor() {
    if (!editingAttachments) return;
    stopTask(editorUpdateCoroutine);
    editingAttachments = false;
    if (IKWeaponSystem* held = IKWeaponManager.get()) held->stopEditAttachment();
    if (weaponsManager)
        weaponsManager->cancelWeaponAttachmentEditor(disableHUDWhenEditingAttachments);
    setShown(currentWeaponAttachmentsMenu.get(), false);
    // Stopping the task midway skips its final lines, so the moving flag has to be cleared by hand
    // just below.
    stopTask(cameraMovementCoroutine);
    movingCamera = false;
    // The manager's camera transform is the preferred parent, unless it is the camera itself,
    // which cannot be its own parent. The parent remembered on opening is the fallback, and if
    // neither exists the current parent stays.
    if (mainCameraTransform && weaponsManager) {
        if (Transform* home = weaponsManager->getMainCameraTransform();
            home && home != mainCameraTransform.get())
            mainCameraTransform->setParent(home);
        else if (cameraParentTransform)
            mainCameraTransform->setParent(cameraParentTransform.get());
        // Local values are relative to the parent, so they are zeroed after the parent has been
        // chosen; the camera then sits exactly on it.
        mainCameraTransform->setLocalPosition(Vector3::zero());
        mainCameraTransform->setLocalRotation(Quaternion::identity());
    }
}

// Restarts the move from wherever the camera is now, so a close during the opening move does not
// leave two tasks pulling on one camera. With the adjustment switched off no move starts, and
// updateEditor has no camera movement from here to wait for.
void weaponAttachmentSystem::moveCamera() {
    if (!adjustThirdPersonCameraActive) return;
    stopTask(cameraMovementCoroutine);
    cameraMovementCoroutine = startTask(moveCameraTask());
}

// Reparents the camera to its destination and then brings its local pose to zero, so it keeps
// following a destination that moves meanwhile. The destination is read once at the start; a
// change of direction needs a new task, which moveCamera starts.
engine::Task weaponAttachmentSystem::moveCameraTask() {
    movingCamera = true;
    // Mirrors the flag to the other weapon of a pair, so that its isMovingCamera also reports the
    // shared camera's move.
    if (usingDualWeapon && secondaryWeaponAttachmentSystem)
        secondaryWeaponAttachmentSystem->movingCamera = true;
    Transform* camera = mainCameraTransform.get();
    const IKWeaponSystem* held = IKWeaponManager.get();
    Transform* parent = editingAttachments && held ? held->getThirdPersonAttachmentCameraPosition()
                                                   : cameraParentTransform.get();
    if (camera && parent) {
        camera->setParent(parent);
        if (!smoothTransition()) {
            camera->setLocalPosition(Vector3::zero());
            camera->setLocalRotation(Quaternion::identity());
        } else {
            // Time is distance over speed: 0.4 units at the default 0.8 gives 0.5 s. A speed of
            // zero or less gives a duration of 0, which makes the step below reach t = 1 in its
            // first pass.
            const float duration = thirdPersonCameraMovementSpeed > 0
                                       ? Vector3::distance(camera->position(), parent->position()) /
                                             thirdPersonCameraMovementSpeed
                                       : 0;
            float t = 0, timer = 0;
            for (;;) {
                const float dt = Time::deltaTime();
                // t grows while each lerp starts from the current pose, not the initial one, so
                // the camera arrives sooner than a linear move would. With steps of t = 0.2, 0.4
                // and 0.6 the remaining distance falls to 80%, 48% and about 19%.
                t += duration > 0 ? dt / duration : 1;
                camera->setLocalPosition(
                    Vector3::lerp(camera->localPosition(), Vector3::zero(), t));
                camera->setLocalRotation(
                    Quaternion::lerp(camera->localRotation(), Quaternion::identity(), t));
                timer += dt;
                const bool there =
                    Quaternion::angle(camera->localRotation(), Quaternion::identity()) < 0.2f &&
                    camera->localPosition().magnitude() < 0.01f;
                // The tolerances end the move once the remainder is negligible. The timer is a
                // backstop, ending it at most about a second past the computed duration if the
                // pose never gets that close.
                if (there || timer > duration + 1) break;
                co_await engine::nextFrame();
            }
        }
    }
    movingCamera = false;
    if (usingDualWeapon && secondaryWeaponAttachmentSystem)
        secondaryWeaponAttachmentSystem->movingCamera = false;
}

// Runs every frame rather than after each physics step: a number key pressed in a frame without
// a physics step would otherwise be lost.
engine::Task weaponAttachmentSystem::editorUpdateTask() {
    for (;;) {
        co_await engine::nextFrame();
        updateEditor();
    }
}

// Places the icons once per opening, after things have come to rest, then handles keys and hover
// text on each call. Icon positions are not refreshed afterwards, so they depend on the weapon and
// camera staying put.
void weaponAttachmentSystem::updateEditor() {
    if (!weaponsManagerFound) return;
    IKWeaponSystem* held = IKWeaponManager.get();
    const bool heldMoving = held && held->moving;
    // While the weapon is still moving the flag stays raised, and the placement is tried again on
    // the next call.
    if (chechAttachmentPlaces && !heldMoving) {
        playerWeaponsManager* manager = weaponsManager.get();
        const playerCamera* rig = manager ? manager->getPlayerCamera() : nullptr;
        if (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) {
            const bool placed =
                !rig || const_cast<playerCamera*>(rig)->isCameraPlacedInFirstPerson();
            if (placed) {
                // Runs once after a switch from third person: the camera has arrived, so the
                // weapon can now start towards its edit pose. Returning leaves the placement flag
                // raised, and later calls pass this block and place the icons when the weapon is
                // no longer moving.
                if (!currentlyOnFirstPerson && !previouslyOnFirstPerson && !movingToFirstPerson) {
                    if (held) held->enableOrDisableEditAttachment(true);
                    if (weaponSystem) weaponSystem->enableHUD(false);
                    movingToFirstPerson = true;
                    return;
                }
                placeIcons();
                chechAttachmentPlaces = false;
                if (manager) manager->changeCameraStateInPauseManager(false);
            }
        } else if (!movingCamera) {
            placeIcons();
            chechAttachmentPlaces = false;
        }
    }
    checkNumberKeys();
    checkHover();
}

// The first call builds the menu from the templates; once icon objects exist, later calls only
// bring texts and selection marks up to date. Building again would duplicate the icons and add
// second click listeners.
void weaponAttachmentSystem::buildOrRefreshMenu() {
    if (!attachmentIconGameObjectList.empty()) {
        bool anyActive = false;
        for (attachmentPlace& place : attachmentInfoList) {
            if (!place.attachmentPlaceEnabled) continue;
            attachmentIcon& icon = place.attachmentIconManager;
            if (!place.noAttachmentText.empty() && icon.notAttachmentButton.attachmentNameText)
                icon.notAttachmentButton.attachmentNameText->text = place.noAttachmentText;
            setShown(objectOf(icon.iconRectTransform), true);
            bool placeActive = false;
            for (attachmentInfo& a : place.attachmentPlaceInfoList) {
                if (a.attachmentActive) setShown(buttonObject(a.attachmentSlotManager), true);
                setShown(a.attachmentSlotManager.attachmentSelectedIcon.get(), a.attachmentActive);
                placeActive = placeActive || a.attachmentActive;
            }
            // The mark on the "no attachment" slot is the inverse of the others: it shows when
            // nothing in the place is active.
            setShown(icon.notAttachmentButton.attachmentSelectedIcon.get(), !placeActive);
            anyActive = anyActive || placeActive;
        }
        // Raised here but not lowered when nothing is active. canBeOpened reads it for weapons
        // that may not be edited without attachments.
        if (anyActive) attachmentsActiveInWeapon = true;
        return;
    }
    SceneObject* menuTemplate = weaponAttachmentsMenu.get();
    if (!menuTemplate) return;
    // Cloned beside the template, under the same parent, so the template itself stays untouched
    // for other menus.
    SceneObject& menu = engine::instantiate(*menuTemplate, menuTemplate->transform().parent());
    menu.transform().setLocalScale(Vector3::one());
    menu.transform().setLocalPosition(Vector3::zero());
    const std::string weaponName =
        weaponSystem ? weaponSystem->weaponSettings.Name : sceneObject().name();
    menu.setName("Weapon Attachments Menu (" + weaponName + ")");
    currentWeaponAttachmentsMenu = &menu;
    for (size_t i = 0; i < attachmentInfoList.size(); ++i) {
        attachmentPlace& place = attachmentInfoList[i];
        if (!attachmentInfoGameObject) break;
        SceneObject& iconObject = engine::instantiate(*attachmentInfoGameObject, &menu.transform());
        iconObject.setActive(true);
        iconObject.setName("Attachment Info (" + place.Name + ")");
        iconObject.transform().setLocalScale(Vector3::one());
        iconObject.transform().setLocalPosition(Vector3::zero());
        // Takes over the clone's own widget references, replacing those held before. This has to
        // precede the fallback, the click routing and the texts below, which all work on these
        // references.
        if (auto* info = iconObject.getComponent<attachmentIconInfo>())
            place.attachmentIconManager = info->attachmentIconManager;
        attachmentIcon& icon = place.attachmentIconManager;
        if (!icon.iconRectTransform)
            icon.iconRectTransform = iconObject.getComponent<engine::RectTransform>();
        routeClicks(icon.notAttachmentButton);
        if (icon.attachmentNameText) icon.attachmentNameText->text = place.Name;
        // The label is the key that checkNumberKeys listens for. Places after the ninth still get
        // a number but have no key.
        if (icon.attachmentNumberText) icon.attachmentNumberText->text = std::to_string(i + 1);
        attachmentIconGameObjectList.push_back(&iconObject);
        // One cell per attachment plus one for the "no attachment" slot: three attachments give a
        // count of 4. Locked attachments are counted too.
        if (icon.attachmentContent)
            if (auto* grid =
                    icon.attachmentContent->sceneObject().getComponent<engine::GridLayoutGroup>())
                grid->constraintCount = static_cast<int>(place.attachmentPlaceInfoList.size()) + 1;
        // Starts true, so a place with an empty attachment list counts as locked and its icon is
        // hidden below.
        bool allLocked = true, anyActive = false;
        for (attachmentInfo& a : place.attachmentPlaceInfoList) {
            if (attachmentSlotGameObject) {
                SceneObject& slotObject = engine::instantiate(
                    *attachmentSlotGameObject, icon.attachmentContent ? icon.attachmentContent.get()
                                                                      : &iconObject.transform());
                slotObject.setActive(true);
                slotObject.setName("Attachment Slot (" + a.Name + ")");
                slotObject.transform().setLocalScale(Vector3::one());
                slotObject.transform().setLocalPosition(Vector3::zero());
                if (auto* info = slotObject.getComponent<attachmentSlotInfo>())
                    a.attachmentSlotManager = info->attachmentSlotManager;
                // The fallback must come before routeClicks, which adds no listener to a slot
                // without a button.
                if (!a.attachmentSlotManager.slotButton)
                    a.attachmentSlotManager.slotButton = slotObject.getComponent<engine::Button>();
                routeClicks(a.attachmentSlotManager);
                if (a.attachmentSlotManager.attachmentNameText)
                    a.attachmentSlotManager.attachmentNameText->text = upper(a.Name);
                setShown(a.attachmentSlotManager.attachmentSelectedIcon.get(), a.attachmentActive);
                // A locked attachment still gets a complete slot, merely hidden, so showing it
                // later needs no rebuilding.
                if (!a.attachmentEnabled) slotObject.setActive(false);
            }
            allLocked = allLocked && !a.attachmentEnabled;
            anyActive = anyActive || a.attachmentActive;
        }
        setShown(icon.notAttachmentButton.attachmentSelectedIcon.get(), !anyActive);
        if (!place.noAttachmentText.empty() && icon.notAttachmentButton.attachmentNameText)
            icon.notAttachmentButton.attachmentNameText->text = place.noAttachmentText;
        if (!place.attachmentPlaceEnabled || allLocked) iconObject.setActive(false);
    }
    menu.setActive(false);
    // Holds the number of places, disabled ones included, not the number of attachments;
    // checkNumberKeys uses it as a limit. It is 0 until a menu has been built, so the keys do
    // nothing before that.
    currentAmountAttachments = static_cast<int>(attachmentInfoList.size());
}

void weaponAttachmentSystem::placeIcons() {
    setShown(currentWeaponAttachmentsMenu.get(), editingAttachments);
    // The camera has to match the view in which the weapon is drawn, or the icons would miss it.
    // The main camera also stands in when first person is used without a weapons camera.
    currentCamera = (currentlyOnFirstPerson || setFirstPersonForAttachmentEditor) && weaponsCamera
                        ? weaponsCamera
                        : mainCamera;
    const Camera* lens = currentCamera.get();
    for (attachmentPlace& place : attachmentInfoList) {
        if (!place.attachmentPlaceEnabled) continue;
        engine::RectTransform* icon = place.attachmentIconManager.iconRectTransform.get();
        if (!icon) continue;
        const float scale = usingDualWeapon ? dualWeaponOffsetScale : 1;
        icon->setLocalScale(Vector3(scale, scale, scale));
        Transform* point = place.attachmentPlaceTransform.get();
        // With offset panels the icon stands away from the weapon, at the pair-specific offset if
        // there is one. Without an offset transform it falls back to the attachment place itself.
        // Without offset panels, the pointer and line have nothing to join and are hidden.
        if (useOffsetPanels) {
            Transform* offset = usingDualWeapon && place.dualWeaponOffsetAttachmentPlaceTransform
                                    ? place.dualWeaponOffsetAttachmentPlaceTransform.get()
                                    : place.offsetAttachmentPlaceTransform.get();
            if (offset) point = offset;
        } else {
            if (place.attachmentIconManager.attachmentPointTransform)
                setShown(&place.attachmentIconManager.attachmentPointTransform->sceneObject(),
                         false);
            if (place.attachmentIconManager.attachmentLineTransform)
                setShown(&place.attachmentIconManager.attachmentLineTransform->sceneObject(),
                         false);
        }
        if (!point || !lens) continue;
        if (usingScreenSpaceCamera) {
            icon->anchoredPosition = canvasPoint(*lens, point->position());
        } else {
            Vector3 screen = lens->worldToScreenPoint(point->position());
            // worldToScreenPoint returns the depth in z; clearing it keeps the icon in the canvas
            // plane.
            if (!useOffsetPanels) screen.z = 0;
            icon->setPosition(screen);
        }
        // Comes after the icon has been positioned, since the pointer and line are laid out
        // relative to where it ended up.
        if (useOffsetPanels) placePointerAndLine(place, *lens);
    }
}

// The pointer dot sits on the attachment's point on the weapon and the line joins the offset
// icon to it: turned toward the dot about the screen normal and stretched to the distance.
void weaponAttachmentSystem::placePointerAndLine(attachmentPlace& place, const Camera& lens) {
    Transform* pointer = place.attachmentIconManager.attachmentPointTransform.get();
    Transform* line = place.attachmentIconManager.attachmentLineTransform.get();
    if (pointer) {
        setShown(&pointer->sceneObject(), true);
        if (Transform* spot = place.offsetAttachmentPointTransform.get()) {
            auto* rect = dynamic_cast<engine::RectTransform*>(pointer);
            if (usingScreenSpaceCamera && rect) {
                // Laid out in the icon's parent's frame, like the icon, then kept under the icon.
                Transform* icon = pointer->parent();
                Transform* frame = icon ? icon->parent() : nullptr;
                // An anchored position is relative to the parent, and canvasPoint measures from
                // the canvas centre. The pointer is therefore moved out of the icon for the
                // assignment and put back afterwards.
                if (frame) pointer->setParent(frame);
                rect->anchoredPosition = canvasPoint(lens, spot->position());
                if (frame) pointer->setParent(icon);
            } else {
                pointer->setPosition(lens.worldToScreenPoint(spot->position()));
            }
        }
    }
    if (!line) return;
    setShown(&line->sceneObject(), true);
    if (!pointer) return;
    // Reset first, so that the angle is measured from straight down and repeated calls do not add
    // up. A pointer directly to the right of the line then gives +90 degrees about z.
    line->setRotation(Quaternion::identity());
    const Vector3 forward(0, 0, 1);
    Vector3 toPointer = pointer->position() - line->position();
    // Drops the depth difference, which would otherwise distort an angle meant to lie in the
    // screen plane.
    toPointer.z = 0;
    const float angle = Vector3::signedAngle(-line->up(), toPointer, forward);
    line->setRotation(Quaternion::angleAxis(angle, forward) * line->rotation());
    // Distances are taken between anchored positions in the canvas plane; a position exactly at
    // zero counts as (1, 1) for the line and (-1, -1) for the pointer.
    auto anchored = [](Transform* t, float atZero) {
        const auto* rect = t->sceneObject().getComponent<engine::RectTransform>();
        Vector2 p =
            rect ? rect->anchoredPosition : Vector2(t->localPosition().x, t->localPosition().y);
        if (p.x == 0 && p.y == 0) p = Vector2(atZero, atZero);
        return Vector3(p.x, p.y, 0);
    };
    // Example: a line at zero counts as (1, 1); with the pointer at (31, 41) the distance is 50,
    // and the default multiplier 0.1 gives a y scale of 5. If both are at zero the distance is
    // about 2.83, so the line does not collapse to nothing.
    const float d = Vector3::distance(anchored(line, 1), anchored(pointer, -1));
    line->setLocalScale(Vector3(1, d * UILinesScaleMultiplier, 1));
}

// On a canvas drawn by a camera the anchored position is the viewport point scaled to the
// canvas, measured from its centre.
Vector2 weaponAttachmentSystem::canvasPoint(const Camera& lens, Vector3 world) const {
    // Example: on a 1920 by 1080 canvas, with half sizes 960 and 540, viewport point (0.75, 0.5)
    // becomes (480, 0).
    const Vector3 viewport = lens.worldToViewportPoint(world);
    return Vector2(viewport.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                   viewport.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
}

void weaponAttachmentSystem::routeClicks(attachmentSlot& slot) {
    engine::Button* button = slot.slotButton.get();
    if (!button) return;
    // The listener keeps its own references and tests them at the moment of the click. The manager
    // is captured as it is now, so one assigned later is not seen by buttons already routed.
    Ref<playerWeaponsManager> manager = weaponsManager;
    Ref<weaponAttachmentSystem> self = this;
    Ref<engine::Button> pressed = button;
    button->onClick.addListener([manager, self, pressed] {
        if (manager)
            manager->checkPressedAttachmentButton(pressed.get());
        else if (self)
            self->checkPressedAttachmentButton(pressed.get());
    });
}

// Takes the same path as a click without a manager: this weapon's own handler is called directly.
// A slot without a button is ignored.
void weaponAttachmentSystem::pressSlot(attachmentSlot& slot) {
    if (slot.slotButton) checkPressedAttachmentButton(slot.slotButton.get());
}

// Each key steps its place to the next unlocked attachment, and past the end to "no attachment".
// Example with three attachments, the second locked: from 1 the key goes to 3, and from 3 it goes
// to none.
void weaponAttachmentSystem::checkNumberKeys() {
    if (!canChangeAttachmentWithNumberKeys) return;
    // Nine is the limit because the keys are single digits. The list size also bounds the count,
    // so the indexing below stays in range.
    const int places =
        std::min({currentAmountAttachments, 9, static_cast<int>(attachmentInfoList.size())});
    for (int i = 0; i < places; ++i) {
        if (!engine::Input::getKeyDown(std::to_string(i + 1))) continue;
        attachmentPlace& place = attachmentInfoList[static_cast<size_t>(i)];
        // A disabled place keeps its number, so the keys of the places after it do not shift.
        if (!place.attachmentPlaceEnabled) continue;
        const int count = static_cast<int>(place.attachmentPlaceInfoList.size());
        int n = place.currentAttachmentSelectedIndex + 1;
        if (n > count) n = 0;
        // The default target, kept when the step wraps round or when all remaining attachments are
        // locked.
        attachmentSlot* target = &place.attachmentIconManager.notAttachmentButton;
        for (int k = n; n > 0 && k <= count; ++k) {
            attachmentInfo& a = place.attachmentPlaceInfoList[static_cast<size_t>(k - 1)];
            if (a.attachmentEnabled) {
                target = &a.attachmentSlotManager;
                break;
            }
        }
        pressSlot(*target);
    }
}

void weaponAttachmentSystem::checkHover() {
    // The delay is counted from the opening of the editor, giving the screen half a second before
    // hover text can appear.
    if (!showCurrentAttachmentHoverInfo || Time::time() <= lastTimeAttachmentsActive + 0.5f) return;
    if (IKWeaponManager && IKWeaponManager->moving) return;
    // Each touch (the mouse pointer elsewhere) that rests or moves is cast against the UI; the
    // slot button of an unlocked attachment under it is the hovered one.
    std::vector<engine::Vector2> points;
    if (touchPlatform) {
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch touch = engine::Input::getTouch(i);
            if (touch.phase == engine::TouchPhase::Moved ||
                touch.phase == engine::TouchPhase::Stationary)
                points.push_back(touch.position);
        }
    } else {
        const Vector3 mouse = engine::Input::mousePosition();
        points.emplace_back(mouse.x, mouse.y);
    }
    // Hits are tried in the order the raycast returned them, and the first one belonging to an
    // unlocked attachment's slot wins. Other widgets among the hits are passed over.
    auto slotUnder = [&](const std::vector<engine::RaycastResult>& hits) -> attachmentInfo* {
        for (const engine::RaycastResult& hit : hits) {
            SceneObject* widget = hit.gameObject.get();
            if (!widget) continue;
            for (attachmentPlace& place : attachmentInfoList) {
                if (!place.attachmentPlaceEnabled) continue;
                for (attachmentInfo& a : place.attachmentPlaceInfoList) {
                    SceneObject* button = buttonObject(a.attachmentSlotManager);
                    if (!a.attachmentEnabled || !button) continue;
                    // A hit on the button or on one of its own widgets (its label).
                    for (Transform* t = &widget->transform(); t; t = t->parent())
                        if (&t->sceneObject() == button) return &a;
                }
            }
        }
        return nullptr;
    };
    attachmentInfo* hovered = nullptr;
    for (const engine::Vector2& point : points) {
        std::vector<engine::RaycastResult> hits;
        engine::UiRaycaster::raycastAll(point, hits);
        // With several touches on slots, the last one in the list decides.
        if (attachmentInfo* found = slotUnder(hits)) hovered = found;
    }
    SceneObject* panel = attachmentHoverInfoPanelGameObject
                             ? &attachmentHoverInfoPanelGameObject->sceneObject()
                             : nullptr;
    // On a touch platform this also happens when the finger is lifted: no points are gathered, so
    // the panel closes.
    if (!hovered) {
        setShown(panel, false);
        currentHoverAttachmentInfo = nullptr;
        return;
    }
    // The text and position are set on entering a slot, not again while the pointer rests on it.
    if (hovered == currentHoverAttachmentInfo) return;
    // Points into the attachment list, so resizing that list would invalidate it. In this method
    // the stored pointer is compared but not dereferenced.
    currentHoverAttachmentInfo = hovered;
    if (!hovered->useAttachmentHoverInfo) {
        setShown(panel, false);
        return;
    }
    if (!panel) return;
    attachmentHoverInfoPanelGameObject->setAsLastSibling();
    setShown(panel, true);
    // A slot without a position of its own leaves the panel where it last stood.
    if (hovered->attachmentSlotManager.attachmentHoverInfoPanelPosition)
        attachmentHoverInfoPanelGameObject->setPosition(
            hovered->attachmentSlotManager.attachmentHoverInfoPanelPosition->position());
    if (attachmentHoverInfoText) attachmentHoverInfoText->text = hovered->attachmentHoverInfo;
}
