// A level with the input managers and one character (from the input tests), and a car whose
// router has its own groups bound to the car's handlers.
#pragma once

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "src/input/inputActionManager.h"
#include "tests/src/input/inputScene.h"

// The car's handlers, bound by name as scene data binds them.
class carHandlers : public engine::Behaviour {
  public:
    std::vector<std::string> calls;
    void inputHorn() { calls.push_back("horn"); }
    void inputAccelerate() { calls.push_back("accelerate"); }
    void inputChangeCamera() { calls.push_back("camera"); }
    void showTouchControls() { calls.push_back("show touch"); }
    void hideTouchControls() { calls.push_back("hide touch"); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputHorn", &carHandlers::inputHorn)
                .add("inputAccelerate", &carHandlers::inputAccelerate)
                .add("inputChangeCamera", &carHandlers::inputChangeCamera)
                .add("showTouchControls", &carHandlers::showTouchControls)
                .add("hideTouchControls", &carHandlers::hideTouchControls);
        return &table;
    }
};

class VehicleScene : public InputScene {
  protected:
    inputActionManager* car = nullptr;
    carHandlers* carCalls = nullptr;

    static inputActionManager::Axes carEntry(const std::string& name, int index,
                                             inputManager::buttonType type,
                                             bool onPausedGame = false) {
        inputActionManager::Axes e;
        e.Name = name;
        e.actionName = name;
        e.axesStringIndex = index;
        e.buttonPressType = type;
        e.canBeUsedOnPausedGame = onPausedGame;
        return e;
    }

    // The car reads the scene table's "Movements" (Jump: Space, Fire: F) and "Camera" (Aim:
    // Mouse1): Jump sounds the horn, held Fire accelerates, Aim changes the camera and also
    // works while the driver's menu is open.
    void buildCar() {
        buildLevel();
        SceneObject& carObject = object("Car");
        car = &carObject.addComponent<inputActionManager>();
        carCalls = &carObject.addComponent<carHandlers>();
        inputActionManager::multiAxes movements;
        movements.axesName = "Movements";
        movements.multiAxesStringIndex = 0;
        movements.axes = {carEntry("Jump", 0, inputManager::buttonType::getKeyDown),
                          carEntry("Fire", 1, inputManager::buttonType::getKey)};
        inputActionManager::multiAxes camera;
        camera.axesName = "Camera";
        camera.multiAxesStringIndex = 1;
        camera.axes = {carEntry("Aim", 0, inputManager::buttonType::getKeyDown, true)};
        car->multiAxesList = {movements, camera};
        car->bindInputHandler("Movements", "Jump", *carCalls, "inputHorn");
        car->bindInputHandler("Movements", "Fire", *carCalls, "inputAccelerate");
        car->bindInputHandler("Camera", "Aim", *carCalls, "inputChangeCamera");
        hero.input->compensateCameraInputByFps = false;
    }

    // Adds ramp buttons to the car: Fire drives the vertical ramp up, Jump down, each bound
    // with 1 or -1 on press and 0 on release.
    void addVerticalRampButtons() {
        inputActionManager::multiAxes ramp;
        ramp.axesName = "Movements";
        ramp.multiAxesStringIndex = 0;
        ramp.axes = {carEntry("Up", 1, inputManager::buttonType::getKeyDown),
                     carEntry("Up", 1, inputManager::buttonType::getKeyUp),
                     carEntry("Down", 0, inputManager::buttonType::getKeyDown),
                     carEntry("Down", 0, inputManager::buttonType::getKeyUp)};
        ramp.axes[0].buttonEvent.addPersistentListener(*car, "setPositiveVerticalMovementAxisValue",
                                                       engine::MessageArgument(1));
        ramp.axes[1].buttonEvent.addPersistentListener(*car, "setPositiveVerticalMovementAxisValue",
                                                       engine::MessageArgument(0));
        ramp.axes[2].buttonEvent.addPersistentListener(*car, "setNegativeVerticalMovementAxisValue",
                                                       engine::MessageArgument(-1));
        ramp.axes[3].buttonEvent.addPersistentListener(*car, "setNegativeVerticalMovementAxisValue",
                                                       engine::MessageArgument(0));
        car->multiAxesList.push_back(ramp);
        car->useAxisAsVerticalMovementInput = false;
    }

    void seatHero() { car->enableOrDisableInput(true, hero.controllerObject); }
    void unseatHero() { car->enableOrDisableInput(false, hero.controllerObject); }

    void tap(engine::KeyCode key) {
        scripted().pressKey(key);
        step(1);
        scripted().releaseKey(key);
        step(1);
    }
};
