/*
 * Runs placement mode: a repeating task casts a ray from the camera and moves a preview to the
 * surface it hits, and the input handlers turn, confirm, cancel or take back. The ray result is
 * shared in `hit`, which each aim overwrites, so it is read right after a successful one. A
 * confirm spends an inventory unit and puts a real object where the visible preview stands; a
 * take-back returns the unit and remembers the name, so that the next confirm can bring up its
 * preview. Selection and inventory stay with the crafting system and its menu.
 */
#include "src/items/crafting/craftingPlacementSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/applyDamage.h"
#include "src/input/playerInputManager.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingBlueprintInfoTemplate.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/stations/craftingStationSystem.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace {

void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

// Null when either the facade or its menu is missing, so callers need a single test.
craftingUISystem* menuOf(craftingSystem* facade) {
    return facade ? facade->mainCraftingUISystem.get() : nullptr;
}

// The preview is made from the inventory object of the catalog record, while the object finally
// set down comes from the blueprint's objectToPlace.
SceneObject* displayObjectOf(const std::string& objectName) {
    inventoryListManager* catalog = inventoryListManager::Instance();
    const inventoryInfo* record = catalog ? catalog->getInventoryInfoFromName(objectName) : nullptr;
    return record ? record->inventoryGameObject.get() : nullptr;
}

}  // namespace

void craftingPlacementSystem::start() {
    originalPlacementActivePausedState = placementActivePaused;
}

// Fills `hit` and tells whether it may be used; after false its contents mean nothing to the
// caller.
bool craftingPlacementSystem::aim(int layerMask) {
    const Transform* eye = mainCameraTransform.get();
    if (!eye) return false;
    const Vector3 direction = eye->forward();
    if (!engine::Physics::raycast(eye->position(), direction, hit, maxRaycastDistance, layerMask))
        return false;
    // The camera can stand behind the player, whose own collider would then stop the ray. The ray
    // is cast once more from 0.2 past that point, again with the full distance: a player hit 3
    // units away with a reach of 10 lets the second ray end about 13.2 units from the camera.
    if (mainPlayerCollider && hit.collider.get() == mainPlayerCollider.get())
        return engine::Physics::raycast(hit.point + direction * 0.2f, direction, hit,
                                        maxRaycastDistance, layerMask);
    return true;
}

void craftingPlacementSystem::setPlacementActiveState(bool state) {
    // An unchanged state returns early, which keeps the events and the input pausing in matched
    // pairs.
    if (!placementEnabled || placementActivePaused || state == placementActive) return;
    // Set before the events fire, so a listener that asks for the same state again is stopped by
    // the test above.
    placementActive = state;
    if (state)
        eventOnEnablePlacement.invoke();
    else
        eventOnDisablePlacement.invoke();
    currentObjectRighRotation = 0;
    currentObjectForwardRotation = 0;
    pauseInputs(state);
    // A take-back belongs to one session of placement mode; without this reset, the first confirm
    // of the next session would bring up the old object.
    objectTakenBack = false;
    placingObjectPreviouslyTaken = false;
    if (state) {
        startAiming();
    } else {
        stopAiming();
        destroyPreview();
    }
    updateSockets(state);
    forgetStations();
    connectingStationsActive = false;
}

// Pausing records each input's state and switches it off; resuming switches on only those that
// were on before. An input already off stays off. Pausing twice in a row would record the paused
// state as the previous one, so calls must alternate, which the unchanged-state test in
// setPlacementActiveState ensures.
void craftingPlacementSystem::pauseInputs(bool pause) {
    playerInputManager* input = mainPlayerInputManager.get();
    if (!input) return;
    // Taken by reference, because the recorded state has to survive in the list until the resume.
    for (playerActionSystem::inputToPauseOnActionIfo& entry : customInputToPauseOnActionInfoList) {
        if (pause) {
            entry.previousActiveState = input->getPlayerInputMultiAxesState(entry.inputName);
            input->setPlayerInputMultiAxesState(false, entry.inputName);
        } else if (entry.previousActiveState) {
            input->setPlayerInputMultiAxesState(true, entry.inputName);
        }
    }
}

void craftingPlacementSystem::updateSockets(bool placementOn) {
    for (craftingSocket* socket : engine::findObjectsOfType<craftingSocket>()) {
        // Leaving placement hides each socket's line, assigned or not. Entering it refreshes the
        // assignment first, since whether a line is shown depends on it, and then the line's end
        // points.
        if (!placementOn) {
            socket->enableOrDisableLineRenderer(false);
            continue;
        }
        socket->checkIfSocketAssigned();
        socket->enableLineRendererIfSocketAssigned();
        socket->updateLinerenderPositions();
    }
}

void craftingPlacementSystem::forgetStations() {
    firstStationToConnectSelected = nullptr;
    secondStationToConnectSelected = nullptr;
}

void craftingPlacementSystem::setPlacementActivePausedState(bool state) {
    if (state == placementActivePaused) return;
    // Placement is switched off before the pause flag is set: once paused, setPlacementActiveState
    // returns at once, and the inputs would stay paused and the preview would remain.
    if (state && placementActive) setPlacementActiveState(false);
    placementActivePaused = state;
}

void craftingPlacementSystem::setCurrentObjectToPlaceMesh(SceneObject* objectTemplate) {
    if (!objectTemplate) return;
    // One preview at a time: the old one goes before the reference is overwritten, or nothing
    // would be left to destroy it by.
    destroyPreview();
    SceneObject& preview = engine::instantiate(*objectTemplate);
    // Hidden until an aim finds a fitting surface. confirmToPlaceObject relies on this, as it
    // takes a visible preview for a valid position.
    preview.setActive(false);
    currentObjectToPlaceMesh = &preview;
    craftingUISystem* menu = menuOf(mainCraftingSystem.get());
    // The offset, layer mask and rotation flags follow the object selected in the menu. Without a
    // blueprint they fall back to no offset, the general placement layers and no rotation on
    // either axis.
    const craftingBlueprintInfoTemplate* blueprint =
        menu ? menu->getBlueprintByName(menu->currentObjectSelectedName) : nullptr;
    objectToPlacePositionOffset = blueprint ? blueprint->objectToPlacePositionOffset : Vector3();
    currentObjectAssigned = true;
    useCustomLayerMaskToPlaceObject = blueprint && blueprint->useCustomLayerMaskToPlaceObject;
    // The blueprint is read here only when the flag is true, and the flag can be true only with a
    // blueprint.
    currentLayerMaskToPlaceObject = useCustomLayerMaskToPlaceObject
                                        ? blueprint->customLayerMaskToPlaceObject
                                        : layerToPlaceObjects;
    objectCanBeRotatedOnYAxis = blueprint && blueprint->objectCanBeRotatedOnYAxis;
    objectCanBeRotatedOnXAxis = blueprint && blueprint->objectCanBeRotatedOnXAxis;
}

void craftingPlacementSystem::destroyPreview() {
    if (SceneObject* preview = currentObjectToPlaceMesh.get()) SceneObject::destroy(*preview);
    // Cleared by hand so that the tests on this reference see the preview as gone from this point
    // on.
    currentObjectToPlaceMesh = nullptr;
    currentObjectAssigned = false;
}

void craftingPlacementSystem::selectNextOrPreviousObjectForPlacement(bool next) {
    destroyPreview();
    // Another object chosen: the one just taken up is no longer the one to set down.
    objectTakenBack = placingObjectPreviouslyTaken = false;
    craftingSystem* facade = mainCraftingSystem.get();
    if (!facade) return;
    // The facade moves the selection first; the name read from the menu below is therefore the
    // newly chosen one.
    facade->selectNextOrPreviousObjectForPlacement(next);
    craftingUISystem* menu = menuOf(facade);
    if (!menu) return;
    const std::string& name = menu->currentObjectSelectedName;
    // With no unit left the selection still moves, but no preview is made and so there is nothing
    // to confirm.
    if (facade->getInventoryObjectAmountByName(name) < 1) return;
    if (SceneObject* display = displayObjectOf(name)) setCurrentObjectToPlaceMesh(display);
    // A cancel, or the last unit set down, stopped the aim: a preview chosen after it would
    // stay hidden where it was made and could never be set down.
    if (placementActive && currentObjectToPlaceMesh) startAiming();
}

void craftingPlacementSystem::startAiming() {
    // The running loop is stopped first, so calling this repeatedly never leaves two loops moving
    // the same preview.
    stopTask(aimingTaskHandle);
    aimingTaskHandle = startTask(aimingTask());
}

void craftingPlacementSystem::stopAiming() {
    stopTask(aimingTaskHandle);
}

// The loop has no end of its own; stopAiming or a restart ends it. It updates before it waits, so
// a new preview does not wait out a pause first.
engine::Task craftingPlacementSystem::aimingTask() {
    while (true) {
        updatePreview();
        // Real time, so that the preview follows also while the game's time is stopped.
        co_await engine::waitForSecondsRealtime(0.0001f);
    }
}

void craftingPlacementSystem::updatePreview() {
    if (SceneObject* preview = currentObjectToPlaceMesh.get()) {
        bool shown = false;
        // The preview is shown only when the ray hits and the surface is flat enough. Otherwise it
        // is hidden where it last stood, and that hidden state is what blocks a confirm.
        if (aim(currentLayerMaskToPlaceObject)) {
            const Vector3 up = playerControllerGameObject
                                   ? playerControllerGameObject->transform().up()
                                   : Vector3::up();
            float angle = 0;
            // The angle is undefined for a zero-length vector, so such a normal keeps the angle 0
            // and counts as level. With a limit of 45, level ground measures 0 and shows the
            // preview, while an upright wall measures 90 and hides it.
            if (hit.normal.magnitude() * up.magnitude() >= 1e-15f)
                angle = Vector3::angle(hit.normal, up);
            if (angle <= maxSurfaceAngleToPlaceObjects) {
                // The point is lifted along the surface normal, then shifted by the blueprint's
                // offset. A hit at (2, 0, 3) on level ground with a hitPointOffset of 0.1 and no
                // blueprint offset gives (2, 0.1, 3).
                preview->transform().setPosition(hit.point + hit.normal * hitPointOffset +
                                                 objectToPlacePositionOffset);
                shown = true;
            }
        }
        setShown(preview, shown);
    }
    // While stations are being connected, the loose end of the line floats 4 units in front of the
    // camera. This needs no preview, but it does need the aiming loop to be running.
    if (connectingStationsActive && outputSocket && mainCameraTransform)
        outputSocket->setLineRendererTargetPosition(mainCameraTransform->position() +
                                                    mainCameraTransform->forward() * 4.0f);
}

void craftingPlacementSystem::inputRotateObjectToRightOrLeft(bool right) {
    if (!placementActive || !currentObjectToPlaceMesh) return;
    currentObjectRighRotation += right ? 90.0f : -90.0f;
    // Keeps the counter from going negative: a left turn from 0 gives -90, which is stored as 270.
    if (currentObjectRighRotation < 0) currentObjectRighRotation = 270;
    if (currentObjectRighRotation > 360) currentObjectRighRotation = 0;
    // The rotation is replaced, not added to, so a tilt set by inputRotateObjectToUpOrDown is
    // dropped, and the reverse holds there.
    currentObjectToPlaceMesh->transform().setRotation(
        Quaternion::euler(0, currentObjectRighRotation, 0));
}

void craftingPlacementSystem::inputRotateObjectToUpOrDown(bool up) {
    if (!placementActive || !currentObjectToPlaceMesh) return;
    currentObjectForwardRotation += up ? 90.0f : -90.0f;
    if (currentObjectForwardRotation < 0) currentObjectForwardRotation = 270;
    if (currentObjectForwardRotation > 360) currentObjectForwardRotation = 0;
    currentObjectToPlaceMesh->transform().setRotation(
        Quaternion::euler(currentObjectForwardRotation, 0, 0));
}

void craftingPlacementSystem::inputConfirmToPlaceObject() {
    if (!placementActive) return;
    // After a take-back the first press only brings up the preview of the object taken up. The
    // flag then changes to placingObjectPreviouslyTaken, which makes the second press place that
    // object instead of the menu's selection.
    if (objectTakenBack) {
        if (SceneObject* display = displayObjectOf(lastObjectTakenBackName))
            setCurrentObjectToPlaceMesh(display);
        objectTakenBack = false;
        placingObjectPreviouslyTaken = true;
        if (currentObjectToPlaceMesh) startAiming();
        return;
    }
    if (currentObjectToPlaceMesh) confirmToPlaceObject();
}

void craftingPlacementSystem::inputConfirmToAttachObjectToSurfaceDetected() {
    if (!placementActive) return;
    // The first press after a take-back only brings up the preview, so attaching makes no
    // difference yet and the ordinary confirm does the work.
    if (objectTakenBack) {
        inputConfirmToPlaceObject();
        return;
    }
    if (!currentObjectToPlaceMesh) return;
    // confirmToPlaceObject takes no argument for attaching; the flag is raised just for this call,
    // and later plain confirms find it false again.
    attachObjectToSurfaceActive = true;
    confirmToPlaceObject();
    attachObjectToSurfaceActive = false;
}

void craftingPlacementSystem::confirmToPlaceObject() {
    SceneObject* preview = currentObjectToPlaceMesh.get();
    // A hidden preview stands where no surface takes it (nothing aimed at, or a wall's upright
    // face): it was never moved to the aim, so placing it would set the object down at the
    // level's origin. The press does nothing and the unit stays in the inventory.
    if (!preview || !preview->activeSelf()) return;
    craftingSystem* facade = mainCraftingSystem.get();
    craftingUISystem* menu = menuOf(facade);
    if (!facade || !menu) return;
    // A copy, so the name stays the same whatever the menu selects while the unit is removed.
    const std::string name =
        placingObjectPreviouslyTaken ? lastObjectTakenBackName : menu->currentObjectSelectedName;
    // A take-back stores only the object's name, so its blueprint is searched by name alone. A
    // menu selection also has a category to search in.
    const craftingBlueprintInfoTemplate* blueprint =
        placingObjectPreviouslyTaken
            ? menu->getBlueprintByName(name)
            : menu->getBlueprint(menu->currentObjectCategorySelectedName, name);
    SceneObject* objectTemplate = blueprint ? blueprint->objectToPlace.get() : nullptr;
    // Without an object to set down the unit is kept: spending it would lose it for nothing.
    if (objectTemplate) facade->removeObjectAmountFromInventoryByName(name, 1);
    // The object taken up is set down once: the next confirm places the object chosen again,
    // not another of the one taken up (whose unit is spent now).
    if (objectTemplate) placingObjectPreviouslyTaken = false;
    if (objectTemplate) {
        SceneObject& placed = engine::instantiate(*objectTemplate);
        // Named as its template, as a load names the copy it makes of it.
        placed.setName(objectTemplate->name());
        // The preview supplies position and rotation, so it must live until this point; it is
        // destroyed only further down.
        placed.transform().setPosition(preview->transform().position());
        placed.transform().setRotation(preview->transform().rotation());
        placed.setActive(true);
        keepPlacedObject(placed);
        auto* marker = placed.getComponent<craftedObjectPlacedHelper>();
        // A marker that came with the template keeps its own name and main object. Only a newly
        // added one is filled in here, and checkObjectToTakeBack later depends on both values.
        if (!marker) {
            marker = &placed.addComponent<craftedObjectPlacedHelper>();
            marker->mainGameObject = &placed;
            marker->objectName = name;
        }
        // The events fire before the placed state is set, so a listener that reads isObjectPlaced
        // still sees the earlier value. The take-back test requires that state to be true.
        marker->checkEventsOnStateChange(true);
        marker->checkEventsOnStateChangeWithPlayer(true, playerControllerGameObject.get());
        marker->setObjectPlacedState(true);
        // This aims again with the blueprint's attach layers and overwrites `hit`, so the surface
        // attached to may differ from the one the preview stood on. If nothing is hit, the object
        // stays where it was put, without a parent.
        if (attachObjectToSurfaceActive && aim(blueprint->layerMaskToAttachObject)) {
            Transform* surface = hit.transform.get();
            // The damage helper gets the first try at parenting. Only when it reports false is the
            // object parented to the collider that was hit, and collisions between the two are
            // then ignored so that they do not push each other apart.
            if (!applyDamage::setObjectParentOnDetectedSurface(&placed.transform(), true, surface,
                                                               true) &&
                hit.collider) {
                placed.transform().setParent(&hit.collider->transform(), true);
                auto* own = placed.getComponent<engine::Collider>();
                if (own) engine::Physics::ignoreCollision(*own, *hit.collider);
            }
            // Physics must not move an attached body away from its parent, whichever way the
            // parent was set.
            if (auto* body = placed.getComponent<Rigidbody>()) body->setIsKinematic(true);
        }
    }
    // Runs also when the blueprint had no object to set down: the preview goes, but no unit was
    // spent.
    stopAiming();
    destroyPreview();
    if (!objectTemplate) return;
    if (disablePlacementModeOnObjectPlaced) setPlacementActiveState(false);
    // Tested again because the line above may just have switched placement off.
    if (placementActive && facade->placementActiveStatExternallyActive) {
        // The index steps back before the next-object call, so 3 becomes 2 first; the floor of 0
        // keeps it a valid index.
        facade->currentInventoryObjectSelectedIndex =
            std::max(0, facade->currentInventoryObjectSelectedIndex - 1);
        selectNextOrPreviousObjectForPlacement(true);
        if (currentObjectToPlaceMesh) startAiming();
    }
}

void craftingPlacementSystem::keepPlacedObject(SceneObject& placed) {
    auto* element = placed.getComponentInChildren<elementOnScene>(true);
    // Objects without a save element, or with saving switched off, are left out of the scene's
    // saves.
    if (!element || !element->isSaveElementEnabled()) return;
    // A persistent element created while playing: the scene's saves keep where it stands and
    // how it is turned, and a load sets it down again from the template of its ID (the one the
    // template carries when the template list knows it by no name).
    const int ownTemplate = element->elementPrefabID;
    element->setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    // The ID was read before the registration above, which may change it. If the element ends up
    // using no template ID, the earlier one is put back and switched on; a negative ID counts as
    // none.
    if (!element->useElementPrefabID && ownTemplate >= 0) {
        element->setElementPrefabIDValue(ownTemplate);
        element->setUseElementPrefabIDState(true);
    }
}

// Works on the latest aim, so it must directly follow a successful one. The collider may sit on a
// child part, hence the second try on the object the damage helper names for it.
craftedObjectPlacedHelper* craftingPlacementSystem::markerOfHit() const {
    engine::Collider* collider = hit.collider.get();
    if (!collider) return nullptr;
    if (auto* marker = collider->sceneObject().getComponent<craftedObjectPlacedHelper>())
        return marker;
    if (SceneObject* owner = applyDamage::getPlaceToShootGameObject(&collider->sceneObject()))
        return owner->getComponent<craftedObjectPlacedHelper>();
    return nullptr;
}

void craftingPlacementSystem::inputConfirmToTakeObjectBackToInventory() {
    if (!placementActive) return;
    // Without a preview the ray looks for objects that can be taken back; with one it keeps the
    // placement layers. The mask stays changed until the next preview sets it again.
    if (!currentObjectToPlaceMesh) currentLayerMaskToPlaceObject = layerToTakeObjectsBack;
    const bool found = aim(currentLayerMaskToPlaceObject);
    if (showDebugPrint)
        engine::Debug::log(found ? "take back ray hit " + hit.collider->sceneObject().name()
                                 : std::string("take back ray hit nothing"));
    if (!found) return;
    if (craftedObjectPlacedHelper* marker = markerOfHit()) checkObjectToTakeBack(marker);
}

void craftingPlacementSystem::checkObjectToTakeBack(craftedObjectPlacedHelper* marker) {
    if (!marker || !marker->objectCanBeTakenBackToInventoryEnabled || !marker->objectPlaced) return;
    // Copied because the marker can be destroyed along with the object below, and the name is
    // still needed after that.
    const std::string name = marker->objectName;
    if (craftingSystem* facade = mainCraftingSystem.get())
        facade->giveInventoryObjectToCharacter(name, 1);
    // Events and station links are handled while the object still exists; moved below the destroy
    // call, they would work on an object already given up.
    marker->checkEventsOnStateChange(false);
    marker->checkEventsOnStateChangeWithPlayer(false, playerControllerGameObject.get());
    marker->checkStateOnTakeObjectBack();
    if (SceneObject* placed = marker->getObject()) {
        // The station connection is dropped before the object is destroyed, so that no selection
        // is left pointing at it.
        checkToRemoveStation(placed);
        // Picked up: the saves that follow no longer hold it.
        for (elementOnScene* element : placed->getComponentsInChildren<elementOnScene>(true))
            element->setElementActiveStateToMainElementOnSceneManager(false);
        SceneObject::destroy(*placed);
    }
    // Together these two make the next confirm bring the object up again; choosing another object
    // or leaving placement mode cancels that.
    lastObjectTakenBackName = name;
    objectTakenBack = true;
}

void craftingPlacementSystem::inputCancelPlaceObject() {
    if (!placementActive) return;
    // Cancelling has two stages: with a preview the press only drops it and placement stays on. A
    // further press, with no preview left, goes on to the settings below.
    if (currentObjectToPlaceMesh) {
        stopAiming();
        destroyPreview();
        return;
    }
    craftingSystem* facade = mainCraftingSystem.get();
    // Normally the facade is asked to leave placement, so that its own state follows; without a
    // facade the mode is switched off directly. When this setting blocks that and the toggle
    // setting is off too, the press changes nothing.
    if (!ignoreDisablePlacementActiveOnCancelInputActionActive) {
        if (facade)
            facade->setPlacementActiveState(false);
        else
            setPlacementActiveState(false);
    } else if (togglePlacementActiveOnCancelInputActionActive) {
        setPlacementActiveState(false);
        if (facade) facade->setPlacementActiveStateExternally(true);
    }
}

const engine::MessageTable* craftingPlacementSystem::messageTable() const {
    // Built once, on the first call, and shared by all instances. It starts from the base table,
    // so the names registered there still work. Handlers are found by these strings, so renaming a
    // method without its string leaves callers on the old name.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputConfirmToPlaceObject", &craftingPlacementSystem::inputConfirmToPlaceObject)
            .add("inputConfirmToAttachObjectToSurfaceDetected",
                 &craftingPlacementSystem::inputConfirmToAttachObjectToSurfaceDetected)
            .add("inputConfirmToTakeObjectBackToInventory",
                 &craftingPlacementSystem::inputConfirmToTakeObjectBackToInventory)
            .add("inputCancelPlaceObject", &craftingPlacementSystem::inputCancelPlaceObject)
            .add("inputRotateObjectToRightOrLeft",
                 &craftingPlacementSystem::inputRotateObjectToRightOrLeft)
            .add("inputRotateObjectToUpOrDown",
                 &craftingPlacementSystem::inputRotateObjectToUpOrDown)
            .add("inputSelectNextObjectForPlacement",
                 &craftingPlacementSystem::inputSelectNextObjectForPlacement)
            .add("inputSelectPreviousObjectForPlacement",
                 &craftingPlacementSystem::inputSelectPreviousObjectForPlacement)
            .add("inputCheckConnectStationInput",
                 &craftingPlacementSystem::inputCheckConnectStationInput)
            .add("inputCheckRemoveStationInput",
                 &craftingPlacementSystem::inputCheckRemoveStationInput);
    return &table;
}
