// A level with the scene managers, one character whose router is bound to a small action table,
// and a handler component that records the calls it receives.
#pragma once

#include <string>
#include <vector>

#include "engine/core/messageTable.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/files.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/input/editButtonInput.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputPanelSystem.h"
#include "tests/src/core/coreScene.h"

// Handlers bound by name, as scene data binds them.
class recordingHandlers : public engine::Behaviour {
  public:
    // Names in the order the handlers ran, so a test can check order and repeats as well as
    // whether a call came.
    std::vector<std::string> calls;
    void inputJump() { calls.push_back("jump"); }
    void inputFire() { calls.push_back("fire"); }
    void inputAim() { calls.push_back("aim"); }
    // Starts from a copy of the base class's table and adds the three handlers under the names
    // used for binding. A new handler needs its own `add` here, or it cannot be found by name. The
    // table is static: it is built on the first call and shared by all instances, so the returned
    // pointer stays valid.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputJump", &recordingHandlers::inputJump)
                .add("inputFire", &recordingHandlers::inputFire)
                .add("inputAim", &recordingHandlers::inputAim);
        return &table;
    }
};

// buildLevel wires three layers that must agree: the table of keys and buttons, the router's
// groups that point into it by position, and the handlers bound to the router by name. Tests then
// press keys through scripted() and advance the scene by steps. The pointers stay null until
// buildLevel has run.
class InputScene : public CoreScene {
  protected:
    gameManager* game = nullptr;
    inputManager* table = nullptr;
    testCharacter hero;
    recordingHandlers* handlers = nullptr;

    static inputManager::Axes action(const std::string& name, engine::KeyCode key,
                                     inputManager::joystickButtons pad) {
        inputManager::Axes a;
        a.Name = name;
        a.key = key;
        a.joystickButton = pad;
        return a;
    }

    // The scene's table: "Movements" (Jump: Space / A, Fire: F / RightTrigger) and "Camera"
    // (Aim: Mouse1 / LeftDPadX).
    static std::vector<inputManager::multiAxes> sceneTable() {
        inputManager::multiAxes movements;
        movements.axesName = "Movements";
        movements.axes = {
            action("Jump", engine::KeyCode::Space, inputManager::joystickButtons::A),
            action("Fire", engine::KeyCode::F, inputManager::joystickButtons::RightTrigger)};
        inputManager::multiAxes camera;
        camera.axesName = "Camera";
        camera.axes = {
            action("Aim", engine::KeyCode::Mouse1, inputManager::joystickButtons::LeftDPadX)};
        return {movements, camera};
    }

    // `index` is the action's position within its group in the table, not a position in the
    // router. Name and actionName get the same text, so bindings can use the table's own names.
    static playerInputManager::Axes entry(const std::string& name, int index,
                                          inputManager::buttonType type) {
        playerInputManager::Axes e;
        e.Name = name;
        e.actionName = name;
        e.axesStringIndex = index;
        e.buttonPressType = type;
        return e;
    }

    // Builds the level; `configureTable` runs on the input manager before its creation step.
    template <typename F>
    void buildLevel(F&& configureTable) {
        // The hero comes first because everything below, up to the last line, attaches to its
        // router or its object.
        hero = character("Hero");
        hero.input->playerControllerManager = hero.controller;
        hero.controller->playerID = 1;
        hero.input->mouseSensitivity = 1;
        hero.input->leftTouchSensitivity = 1;
        hero.input->rightTouchSensitivity = 1;
        playerInputManager::multiAxes movements;
        movements.axesName = "Movements";
        // Positions into sceneTable(): 0 is "Movements" and 1 is "Camera". Reordering that table
        // means changing these numbers and the entry indices too.
        movements.multiAxesStringIndex = 0;
        movements.axes = {entry("Jump", 0, inputManager::buttonType::getKeyDown),
                          entry("Fire", 1, inputManager::buttonType::getKeyDown)};
        // The count is kept separately from the vector and has to be set to its size by hand.
        movements.axesCount = 2;
        playerInputManager::multiAxes camera;
        camera.axesName = "Camera";
        camera.multiAxesStringIndex = 1;
        camera.axes = {entry("Aim", 0, inputManager::buttonType::getKeyDown)};
        camera.axesCount = 1;
        hero.input->multiAxesList = {movements, camera};
        // Must exist before the bindings, which take it by reference. It sits on the hero's
        // controller object.
        handlers = &hero.controllerObject->addComponent<recordingHandlers>();
        hero.input->bindInputHandler("Movements", "Jump", *handlers, "inputJump");
        hero.input->bindInputHandler("Movements", "Fire", *handlers, "inputFire");
        hero.input->bindInputHandler("Camera", "Aim", *handlers, "inputAim");

        auto& roster = objectWith<playerCharactersManager>("Roster");
        game = &configured<gameManager>("Game Manager",
                                        [&](gameManager& g) { g.charactersManager = &roster; });
        // The standard table and the managers are set before the caller's function runs, so that
        // function can append a group, which gets position 2, or replace anything set here.
        table = &configured<inputManager>("Input Manager", [&](inputManager& m) {
            m.multiAxesList = sceneTable();
            m.mainGameManager = game;
            m.charactersManager = &roster;
            configureTable(m);
        });
        // The router is given its table last, since the input manager exists only from here on.
        hero.input->input = table;
    }
    void buildLevel() {
        buildLevel([](inputManager&) {});
    }

    // A panel system on the hero's controller object, created before the level.
    playerInputPanelSystem& hero_panels() {
        // Created on the first call and reused afterwards, so a test can call this before and
        // after building the level and get the same component.
        if (!panelSystem) panelSystem = &objectWith<playerInputPanelSystem>("Hero Panels");
        return *panelSystem;
    }
    playerInputPanelSystem* panelSystem = nullptr;

    // Looked up on each call rather than stored, so it follows whichever input system is current.
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }

    // Past the router's initial wait of 0.4 s.
    void passInitialWait() { step(30); }

    // Only puts the path together under the test's folder; it neither creates nor checks the file.
    std::string bindingFilePath() const {
        return (folder / "Input" / "Input File 3-01.txt").string();
    }
};
