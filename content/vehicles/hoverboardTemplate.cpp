/*
 * Assembles a rideable board on the shared vehicle shell and gives it a small screen panel with a
 * lights switch. The controller gets a list of engine points under the deck, while the panel
 * component on the root ties the hub's get-on and get-off events to a separate canvas. Changes of
 * the switch go to that same panel component. Both public builders use one internal function,
 * which makes the panel before the camera and the hub's collider list last.
 */
#include "content/vehicles/hoverboardTemplate.h"

#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/hoverBoardController.h"
#include "src/vehicles/controllers/vehicleInterface.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

namespace {

// The board's own panel: a canvas with one lights switch at the bottom right, left of the touch
// layout's buttons and above the hotbar.
SceneObject& buildPanel(vehicleInterface& panel, HoverboardParts& parts, VehicleShell& shell) {
    // The canvas comes from the same helper as the camera rig and is not made as a child of the
    // board here.
    SceneObject& canvas = separatePart(shell, "Hoverboard Panel Canvas");
    auto& area = canvas.addComponent<engine::RectTransform>();
    // Anchors at opposite corners with no extra size make the canvas area fill its parent; the
    // label below fills the switch in the same way.
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    canvas.addComponent<engine::Canvas>().sortingOrder = 4;
    scaleWithScreen(canvas);
    SceneObject& lights = SceneObject::create("Hoverboard Lights Switch", &canvas.transform());
    auto& rect = lights.addComponent<engine::RectTransform>();
    // Anchor and pivot are both the bottom right corner, so the offset runs from corner to corner.
    // The switch covers 324 to 484 units from the right edge and 124 to 184 from the bottom.
    rect.anchorMin = rect.anchorMax = rect.pivot = {1, 0};
    rect.anchoredPosition = {-324, 124};
    rect.sizeDelta = {160, 60};
    lights.addComponent<engine::Image>().color = engine::Color(0.15f, 0.2f, 0.3f, 0.85f);
    auto& toggle = lights.addComponent<engine::Toggle>();
    // Sets the starting state without raising the change event; it agrees with the "Lights OFF"
    // text written to the label below.
    toggle.setIsOnWithoutNotify(false);
    SceneObject& label = SceneObject::create("Hoverboard Lights Label", &lights.transform());
    auto& labelRect = label.addComponent<engine::RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {0, 0};
    auto& text = label.addComponent<engine::Text>();
    text.fontSize = 22;
    text.color = engine::Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.text = "Lights OFF";
    vehicleInterface::interfaceElement element;
    element.Name = "Lights";
    element.uiElement = &lights;
    element.eventSendValues = true;
    element.containsBool = true;
    element.disableWhenVehicleOff = true;
    element.setValueOnText = true;
    element.valuetText = &text;
    element.useCustomValueOnText = true;
    element.boolActiveCustomText = "Lights ON";
    element.boolNoActiveCustomText = "Lights OFF";
    // The list keeps a copy, so the element has to be complete here; later changes to the local
    // one would not reach the panel.
    panel.interfaceElementList.push_back(element);
    // The switch's words in the player's language, the shown one written again on a change.
    const std::size_t at = panel.interfaceElementList.size() - 1;
    // Runs once for the "on" words and once for the "off" words, picking the field through a
    // pointer to member. The lambda keeps an index instead of an address, because the list may
    // move its elements when it grows.
    for (std::string vehicleInterface::interfaceElement::*words :
         {&vehicleInterface::interfaceElement::boolActiveCustomText,
          &vehicleInterface::interfaceElement::boolNoActiveCustomText})
        localizeField(panel,
                      [at, words](engine::Component& c) -> std::string& {
                          // Looks the element up in the component passed in, not in the panel
                          // captured at build time, so the same lambda can serve another panel
                          // with the same list. The cast requires that component to be a
                          // `vehicleInterface`.
                          return static_cast<vehicleInterface&>(c).interfaceElementList[at].*words;
                      },
                      {&text});
    panel.interfaceCanvas = &canvas;
    // The switch hands its change to the panel, as the panel's scene wiring does (a binding
    // that a copy of the board's template carries over to its own switch and panel).
    toggle.onValueChanged.addPersistentListener(panel, &vehicleInterface::checkPressedUIElememt,
                                                &lights);
    parts.lightsSwitch = &lights;
    // Hidden until the board is ridden: the board's interface shows it while it is driven.
    canvas.setActive(false);
    return canvas;
}

// Position and rotation go to both the body and the camera rig. `withLook` governs the deck box
// alone: the panel and its switch are made even without it.
HoverboardParts makeHoverboard(Vector3 position, engine::Quaternion rotation, bool withLook,
                               bool asTemplate) {
    const VehicleBody spec{.name = "Hoverboard",
                           .action = "Ride",
                           .mass = 40,
                           .angularDrag = 2,
                           .useGravity = true,
                           .boxSize = Vector3(0.7f, 0.12f, 1.8f),
                           .boxCenter = Vector3::zero(),
                           .reachSize = Vector3(3, 3, 3.4f),
                           .reachCenter = Vector3::zero(),
                           .health = 100};
    // The reach box extends 1.5 below the root, so with the board floating at about 0.9 it goes
    // past the ground and takes in the feet of someone standing beside it.
    VehicleShell shell = startVehicle(spec, position, rotation, asTemplate);
    SceneObject& root = *shell.root;
    auto& board = rigVehicle<hoverBoardController>(shell, spec);
    vehicleHUDManager& hub = *shell.hub;
    IKDrivingSystem& rider = *shell.rider;
    inputActionManager& router = *shell.router;
    HoverboardParts parts;
    parts.root = &root;
    parts.router = &router;
    parts.hub = &hub;
    parts.rider = &rider;
    parts.board = &board;

    rider.IKVehiclePassengersList = {
        driverSeat("Rider Spot", root.transform(), Vector3(0, 0.1f, 0), 1.2f, 0, 3)};

    // Leaves out vehicle bodies and trigger volumes, so neither counts as ground.
    board.settings.layer = ~((1 << kVehicleLayer) | (1 << kTriggerVolumeLayer));
    board.settings.maxSpeed = 12;
    board.settings.maxForwardAcceleration = 6;
    // A straight line from 1 at the start to 0.4 at the end, which gives 0.7 halfway.
    board.settings.accelerationCurve = engine::AnimationCurve::linear(0, 1, 1, 0.4f);
    board.useHoverboardWaypointsEnabled = true;
    board.vehicleControllerSettings.canJump = true;
    board.vehicleControllerSettings.jumpPower = 5;
    board.vehicleControllerSettings.maxForwardSpeed = 12;
    board.hoverboardJumpForce = 3;
    // Regular gravity: the board's up is the world's.
    board.setNormal(Vector3(0, 1, 0));
    // The order matters: four corners first, the tail last. All points lie at the underside of the
    // 0.12 thick deck, 0.06 below its centre.
    for (const Vector3 at : {Vector3(-0.3f, -0.06f, 0.75f), Vector3(0.3f, -0.06f, 0.75f),
                             Vector3(-0.3f, -0.06f, -0.75f), Vector3(0.3f, -0.06f, -0.75f),
                             Vector3(0, -0.06f, -0.85f)}) {
        hoverBoardController::hoverEngineSettings engine;
        // The list's length before the push picks the main engine: lengths 0 to 3 give hover
        // engines, and length 4 gives the one at z = -0.85. A new point placed before the tail
        // would take over that role.
        engine.mainEngine = board.hoverEngineList.size() == 4;
        engine.Name = engine.mainEngine ? "Main Engine" : "Hover Engine";
        // The point is named after the engine, so the name has to be chosen first.
        engine.engineTransform = &vehiclePoint(engine.Name.c_str(), root.transform(), at);
        board.hoverEngineList.push_back(engine);
    }

    // The component sits on the root and not on the canvas, so hiding the canvas leaves it active
    // and able to answer the hub's events.
    auto& panel = root.addComponent<vehicleInterface>();
    panel.vehicle = &root;
    panel.HUDManager = &hub;
    parts.panel = &panel;
    buildPanel(panel, parts, shell);
    // The panel is on while the board is ridden.
    hub.useEventsOnStateChanged = true;
    // One method serves both events through a bound value: true on getting on, false on getting
    // off. Together with the canvas starting inactive, this keeps a board nobody has mounted yet
    // from showing its switch.
    hub.eventOnGetOn.addPersistentListener(panel, &vehicleInterface::enableOrDisableInterface,
                                           true);
    hub.eventOnGetOff.addPersistentListener(panel, &vehicleInterface::enableOrDisableInterface,
                                            false);

    if (withLook) {
        SceneObject& deck = SceneObject::create("Hoverboard Deck", &root.transform());
        giveBoxLook(deck, Vector3(0.7f, 0.12f, 1.8f));
    }

    SceneObject& cameraRig = separatePart(shell, "Hoverboard Camera");
    cameraRig.transform().setPositionAndRotation(position, rotation);
    auto& vehicleCamera = addChaseCamera(shell, cameraRig, {1.6f, 5, 10, false});
    board.vehicleCameraTransform = &cameraRig.transform();
    parts.camera = &vehicleCamera;

    // Comes after the last part has been added; put new parts above it.
    hub.setColliderList();
    return parts;
}

}  // namespace

HoverboardParts buildHoverboard(Vector3 position, engine::Quaternion rotation, bool withLook) {
    return makeHoverboard(position, rotation, withLook, false);
}

// The catalog needs just the root, so the other pointers are dropped.
SceneObject& buildHoverboardTemplate() {
    return *makeHoverboard(Vector3::zero(), engine::Quaternion::identity(), true, true).root;
}

}  // namespace content
