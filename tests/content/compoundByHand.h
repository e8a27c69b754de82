// The compound's devices played by the test's own hands: only the named areas are built and
// stand open (the lab, the vault), the scripted pilot stands aside, and the hands walk the player
// to a station, turn his view to it, press its keys and drag the mouse.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/playersMouse.h"

namespace testing_support {

class CompoundByHand : public DemoLevelFixture {
  protected:
    explicit CompoundByHand(const char* area) : DemoLevelFixture(content::kCompoundLevel) {
        area_ = area;
    }
    void SetUp() override {
        content::setLevelAreasOnly({area_});
        content::AreaDriver::setPlayedByHand(true);
        DemoLevelFixture::SetUp();
        if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        step(30);
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        content::setLevelAreasOnly({});
    }

    playerComponentsManager* registry = nullptr;

    static engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    engine::Camera& view() const { return *registry->getPlayerCamera()->getMainCamera(); }
    usingDevicesSystem& devices() const { return *registry->getUsingDevicesSystem(); }

    // The player's own mouse pressed on the centre of `target` (the pilots' presses are
    // dropped when the level is played by hand), let go on the next frame.
    void clickOn(const engine::SceneObject& target) {
        ASSERT_TRUE(pressPlayersMouseOn(target)) << target.name();
        step(1);
        releasePlayersMouse();
    }
    void tap(engine::KeyCode key) {
        hands().pressKey(key);
        step(1);
        hands().releaseKey(key);
        step(2);
    }
    void hold(engine::KeyCode key, int frames) {
        hands().pressKey(key);
        step(frames);
        hands().releaseKey(key);
        step(1);
    }
    // Puts the player at `stand`, turns his view to `device`'s `lookAt` and waits for the device
    // user to select it.
    void standAt(const engine::Vector3& stand, const std::string& device,
                 const engine::Vector3& lookAt) {
        player->transform().setPosition(
            engine::Vector3(stand.x, player->transform().position().y, stand.z));
        // The view is steered as the pilot steers it, through the router's own values; then the
        // hands' keys and mouse drive him again.
        auto& router = *player->getComponent<playerInputManager>();
        router.manualControlActive = true;
        for (int i = 0; i < 240 && !content::steerLookToward(router, view().transform(), lookAt);
             ++i)
            step(1);
        content::releaseLook(router);
        router.manualControlActive = false;
        for (int i = 0; i < 120 && selected() != device; ++i) step(1);
        ASSERT_EQ(selected(), device);
    }
    std::string selected() const {
        engine::SceneObject* o = devices().getCurrentDeviceToUse();
        return o ? o->name() : std::string();
    }
    // The mouse moved by `by` a frame for `frames` frames, as the window reports it.
    void moveMouse(engine::Vector2 by, int frames) {
        for (int i = 0; i < frames; ++i) {
            hands().at(engine::ScriptedInput::nextFrame,
                       [by](engine::InputDeviceState& d) { d.addMouseMotion(by); });
            step(1);
        }
        step(5);
    }
    // A drag with the left mouse button from `from`, `steps` frames of `by` each.
    void drag(engine::Vector2 from, engine::Vector2 by, int steps) {
        hands().moveMouse(from);
        step(1);
        hands().pressMouseButton(0);
        step(1);
        for (int i = 0; i < steps; ++i) {
            from = from + by;
            hands().moveMouse(from);
            hands().at(engine::ScriptedInput::nextFrame,
                       [by](engine::InputDeviceState& d) { d.addMouseMotion(by); });
            step(1);
        }
        hands().releaseMouseButton(0);
        step(2);
    }
    // The main camera hangs under the player's camera rig.
    bool cameraOnTheRig() const {
        const engine::Transform* rig = &registry->getPlayerCamera()->transform();
        for (const engine::Transform* t = view().transform().parent(); t; t = t->parent())
            if (t == rig) return true;
        return false;
    }

  private:
    std::string area_;
};

}  // namespace testing_support
