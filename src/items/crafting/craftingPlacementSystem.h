// Placement mode of one player character: a preview of the chosen crafted object follows the
// aimed surface, turns in steps of 90 degrees and is replaced by the real object on confirm,
// taking one unit from the inventory. Placed objects can be taken back, and placed stations are
// linked here too (output socket of the first to the input socket of the second).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/actions/playerActionSystem.h"
#include "src/prelude.h"

class craftedObjectPlacedHelper;
class craftingSocket;
class craftingStationSystem;
class craftingSystem;
class playerInputManager;
namespace engine {
class Collider;
}  // namespace engine

class craftingPlacementSystem : public engine::Behaviour {
  public:
    bool placementEnabled = true;
    int layerToPlaceObjects = 0;
    int layerToTakeObjectsBack = 0;
    float maxRaycastDistance = 0;
    float hitPointOffset = 0;
    bool disablePlacementModeOnObjectPlaced = false;
    bool placementActivePaused = false;
    float maxSurfaceAngleToPlaceObjects = 0;
    std::vector<playerActionSystem::inputToPauseOnActionIfo> customInputToPauseOnActionInfoList;
    bool showDebugPrint = false;
    bool ignoreDisablePlacementActiveOnCancelInputActionActive = false;
    bool togglePlacementActiveOnCancelInputActionActive = false;
    Event<> eventOnEnablePlacement;
    Event<> eventOnDisablePlacement;
    Ref<craftingSystem> mainCraftingSystem;
    Ref<Transform> mainCameraTransform;
    Ref<engine::Collider> mainPlayerCollider;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<SceneObject> playerControllerGameObject;

    // Run-time state.
    bool placementActive = false;
    Ref<SceneObject> currentObjectToPlaceMesh;
    float currentObjectRighRotation = 0;
    float currentObjectForwardRotation = 0;
    bool objectTakenBack = false;
    std::string lastObjectTakenBackName;
    bool placingObjectPreviouslyTaken = false;
    int currentLayerMaskToPlaceObject = 0;
    bool currentObjectAssigned = false;
    engine::RaycastHit hit;
    Vector3 objectToPlacePositionOffset;
    bool attachObjectToSurfaceActive = false;
    bool useCustomLayerMaskToPlaceObject = false;
    bool objectCanBeRotatedOnYAxis = false;
    bool objectCanBeRotatedOnXAxis = false;
    Ref<craftingSocket> outputSocket;
    Ref<craftingSocket> inputSocket;
    bool connectingStationsActive = false;
    Ref<craftingStationSystem> firstStationToConnectSelected;
    Ref<craftingStationSystem> secondStationToConnectSelected;
    bool originalPlacementActivePausedState = false;

    void start() override;

    void setPlacementActiveState(bool state);
    void setPlacementActivePausedState(bool state);
    void setOriginalPlacementActivePausedState() {
        setPlacementActivePausedState(originalPlacementActivePausedState);
    }
    bool isPlacementActivePaused() const { return placementActivePaused; }
    void setCurrentObjectToPlaceMesh(SceneObject* objectTemplate);
    void selectNextOrPreviousObjectForPlacement(bool next);

    void inputConfirmToPlaceObject();
    void inputConfirmToAttachObjectToSurfaceDetected();
    void inputConfirmToTakeObjectBackToInventory();
    void inputCancelPlaceObject();
    void inputRotateObjectToRightOrLeft(bool right);
    void inputRotateObjectToUpOrDown(bool up);
    void inputSelectNextObjectForPlacement() {
        if (placementActive) selectNextOrPreviousObjectForPlacement(true);
    }
    void inputSelectPreviousObjectForPlacement() {
        if (placementActive) selectNextOrPreviousObjectForPlacement(false);
    }
    void setIgnoreDisablePlacementActiveOnCancelInputActionActiveState(bool state) {
        ignoreDisablePlacementActiveOnCancelInputActionActive = state;
    }
    void setTogglePlacementActiveOnCancelInputActionActiveState(bool state) {
        togglePlacementActiveOnCancelInputActionActive = state;
    }

    void confirmToPlaceObject();
    void checkObjectToTakeBack(craftedObjectPlacedHelper* marker);

    // ---- Station links (craftingPlacementSystemLinks.cpp) ----
    void inputCheckConnectStationInput();
    void inputCheckRemoveStationInput();
    void checkToRemoveStation(SceneObject* placedObject);
    // Whether either station's list names the other's type, and the first has an output
    // socket and the second an input socket.
    static bool canLinkStations(const craftingStationSystem& first,
                                const craftingStationSystem& second);
    // Links the first station's output socket to the second's input socket, undoing the link
    // the output held: the socket's line is aimed at the second's input socket (shown or hidden
    // as it was), both stations run their link operations and each lists the other.
    static void linkStations(craftingStationSystem& first, craftingStationSystem& second);

    // The aiming ray with a mask; a hit on the character's own collider casts again from just
    // beyond it.
    bool aim(int layerMask);
    // One step of the aiming task: the preview follows the aimed surface.
    void updatePreview();

  protected:
    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task aimingTask();
    void startAiming();
    void stopAiming();
    void destroyPreview();
    void pauseInputs(bool pause);
    void updateSockets(bool placementOn);
    void forgetStations();
    craftedObjectPlacedHelper* markerOfHit() const;
    // Registers a placed object that carries a persistent element with the scene's elements.
    void keepPlacedObject(SceneObject& placed);
    engine::TaskHandle aimingTaskHandle;
};
