// A level for device tests: a player with the device user and its input router bound to an
// action table holding "Activate Device" (E on the keyboard, X on a gamepad), and helpers that
// build usable objects: a trigger tagged "device" with a prompt and, when asked, the generic
// adapter.
#pragma once

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Records the use messages and callbacks it receives, in order.
class recordingDevice : public engine::Behaviour {
  public:
    // Borrowed from the test and not checked: set it before the first message or callback arrives,
    // since each handler writes through it.
    std::vector<std::string>* calls = nullptr;
    void setCurrentUser(SceneObject* user) {
        calls->push_back("user " + (user ? user->name() : std::string("none")));
    }
    void activateDevice() { calls->push_back("activate"); }
    void used() { calls->push_back("functionToUseDevice"); }
    void started() { calls->push_back("start event"); }
    void stopped() { calls->push_back("stop event"); }
    // Holds the two messages that can be sent by name; used, started and stopped have to be bound
    // by member pointer, as the computer tests do with started. The table begins as a copy of the
    // base class's, so the base messages stay, and being static it is built once for all
    // instances.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setCurrentUser", &recordingDevice::setCurrentUser)
                .add("activateDevice", &recordingDevice::activateDevice);
        return &table;
    }
};

// Builds the player's side of a device test in SetUp() and leaves the devices to the tests. A
// fixture that overrides SetUp() must call this one first, because the pointers below are null
// until then. The usual order is to place objects with device(), let the router start with
// settle(), drive it with pressUse() and read the outcome from selectedName(), calls or the
// widgets.
class DevicesScene : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    usingDevicesSystem* devices = nullptr;
    playerController* motor = nullptr;
    playerInputManager* router = nullptr;
    inputManager* table = nullptr;
    playerComponentsManager* registry = nullptr;
    engine::Text* keyLabel = nullptr;
    engine::Text* actionLabel = nullptr;
    engine::Text* nameLabel = nullptr;
    SceneObject* iconButton = nullptr;
    SceneObject* touchIcon = nullptr;
    std::vector<std::string> calls;

    void SetUp() override {
        auto& roster = objectWith<playerCharactersManager>("Roster");
        // The managers come before the player: the game manager needs the roster, the input table
        // needs both, and the player's router needs the table.
        auto& game = configured<gameManager>(
            "Game Manager", [&](gameManager& g) { g.charactersManager = &roster; });
        table = &configured<inputManager>("Input Manager", [&](inputManager& m) {
            inputManager::multiAxes group;
            group.axesName = "Devices";
            inputManager::Axes use;
            use.Name = "Activate Device";
            use.key = engine::KeyCode::E;
            use.keyButton = "E";
            use.joystickButton = inputManager::joystickButtons::X;
            group.axes = {use};
            m.multiAxesList = {group};
            m.mainGameManager = &game;
            m.charactersManager = &roster;
        });

        player = &object("Player");
        player->setTag("Player");
        player->addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
        auto& body = player->addComponent<engine::Rigidbody>();
        // Kinematic because the scene has no ground: gravity would otherwise pull the player out
        // of the device triggers.
        body.setIsKinematic(true);
        // The motor only serves the using-device state here: it does not move the body.
        motor = &player->addComponent<playerController>();
        motor->setEnabled(false);
        router = &player->addComponent<playerInputManager>();
        router->input = table;
        playerInputManager::multiAxes group;
        group.axesName = "Devices";
        playerInputManager::Axes entry;
        entry.Name = "Activate Device";
        entry.actionName = "Activate Device";
        entry.axesStringIndex = 0;
        entry.buttonPressType = inputManager::buttonType::getKeyDown;
        group.axes = {entry};
        // Kept by hand beside the list: a second entry in axes needs a 2 here.
        group.axesCount = 1;
        router->multiAxesList = {group};

        devices = &player->addComponent<usingDevicesSystem>();
        devices->canUseDevices = true;
        // device() puts this tag on its objects, so the two strings have to change together.
        devices->tagsForDevices = {"device"};
        devices->playerControllerManager = motor;
        devices->playerInput = router;
        devices->mainCollider = player->getComponent<engine::CapsuleCollider>();
        // Both names must match the group and entry set up above.
        router->bindInputHandler("Devices", "Activate Device", *devices, "inputActivateDevice");

        registry = &player->addComponent<playerComponentsManager>();
        registry->mainPlayerController = motor;
        registry->mainPlayerInputManager = router;
        registry->mainUsingDevicesSystem = devices;

        // The prompt's widgets.
        iconButton = &object("Icon Button");
        keyLabel = &object("Key", &iconButton->transform()).addComponent<engine::Text>();
        actionLabel = &object("Action", &iconButton->transform()).addComponent<engine::Text>();
        nameLabel = &object("Name", &iconButton->transform()).addComponent<engine::Text>();
        touchIcon = &object("Touch Icon", &iconButton->transform());
        iconButton->setActive(false);
        devices->iconButton = iconButton;
        devices->keyText = keyLabel;
        devices->actionText = actionLabel;
        devices->objectNameText = nameLabel;
        devices->touchButtonIcon = touchIcon;

        SceneObject& view = object("Main Camera");
        view.setTag("MainCamera");
        view.transform().setPosition(Vector3(0, 10, -10));
        // From 10 up and 10 back, a pitch of 45 degrees points the view at the origin, where the
        // player stands.
        view.transform().setRotation(Quaternion::euler(45, 0, 0));
        camera = &view.addComponent<engine::Camera>();
        devices->mainCamera = camera;
    }

    engine::Camera* camera = nullptr;

    // A usable object at `position`: a 2 m trigger cube tagged "device" with a prompt.
    SceneObject& device(const std::string& name, Vector3 position, float triggerSize = 2) {
        SceneObject& o = object(name);
        o.setTag("device");
        o.transform().setPosition(position);
        // The cube reaches half its size each way. The default 2 at (0, 0, 1) spans z from 0 to 2
        // and touches a player at the origin; placed 2 m away it begins at 1 m, beyond the 0.3 m
        // radius of the player's capsule.
        o.addComponent<engine::BoxCollider>(Vector3(triggerSize, triggerSize, triggerSize))
            .setIsTrigger(true);
        auto& prompt = o.addComponent<deviceStringAction>();
        prompt.deviceName = name;
        prompt.deviceAction = "Use";
        prompt.showIcon = true;
        return o;
    }

    // The object is off while the component is added and filled in, so the component first becomes
    // active with its references already set. The configure callback therefore must not count on
    // anything done at activation.
    template <typename T, typename F>
    T& configured(const std::string& name, F&& configure) {
        SceneObject& o = object(name);
        o.setActive(false);
        T& component = o.addComponent<T>();
        configure(component);
        o.setActive(true);
        return component;
    }

    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }

    // Presses and releases the use key through the router, one frame each.
    void pressUse() {
        scripted().pressKey(engine::KeyCode::E);
        step();
        scripted().releaseKey(engine::KeyCode::E);
        // This frame shows the router the key up, so that the next pressUse() counts as a new
        // press and not as a key still held.
        step();
    }

    // Past the router's initial wait.
    void settle() { step(30); }

    std::string selectedName() {
        // No selection reads as "none", which spares the tests a null check but makes that name
        // unusable for a device.
        SceneObject* o = devices->getCurrentDeviceToUse();
        return o ? o->name() : std::string("none");
    }
};
