/*
 * Mouse movement pitches this object and turns playerBody, with xAxisClamp holding the summed
 * pitch between -90 and 90.
 */
#include "src/mobile/shell/PlayerLook.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "src/ui/pause/menuPause.h"

void PlayerLook::awake() {
    LockCursor();
    xAxisClamp = 0;
}

void PlayerLook::LockCursor() {
    menuPause::setCursorLockState(true);
}

void PlayerLook::update() {
    const float dt = engine::Time::deltaTime();
    const float mouseX = engine::Input::getAxis(mouseXInputName) * mouseSensitivity * dt;
    float mouseY = engine::Input::getAxis(mouseYInputName) * mouseSensitivity * dt;
    xAxisClamp += mouseY;
    engine::Transform& t = transform();
    const auto setPitch = [&t](float pitch) {
        Vector3 euler = t.eulerAngles();
        euler.x = pitch;
        t.setEulerAngles(euler);
    };
    // At 85 a movement of 10 gives 95: the sum returns to 90, the movement is zeroed so that
    // rotate adds nothing, and the pitch is set to 270, which equals 90 degrees about the left
    // axis.
    if (xAxisClamp > 90) {
        xAxisClamp = 90;
        mouseY = 0;
        setPitch(270);
    } else if (xAxisClamp < -90) {
        xAxisClamp = -90;
        mouseY = 0;
        setPitch(90);
    }
    t.rotate(Vector3::left(), mouseY);
    if (playerBody) playerBody->rotate(Vector3::up(), mouseX);
}
