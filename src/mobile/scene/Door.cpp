/*
 * Takes the closed angles from the scene at start, derives the open ones from them, and eases
 * towards whichever `open` selects.
 */
#include "src/mobile/scene/Door.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"

void Door::start() {
    defaulRot = transform().eulerAngles();
    openRot = Vector3(defaulRot.x, defaulRot.y + DoorOpenAngle, defaulRot.z);
}

void Door::showPrompt() {
    if (txt) txt->text = open ? "Close E" : "Open E";
}

void Door::update() {
    const Vector3 target = open ? openRot : defaulRot;
    transform().setEulerAngles(
        Vector3::slerp(transform().eulerAngles(), target, engine::Time::deltaTime() * smooth));
    // Turning comes before this check, so a door keeps moving after the player has left.
    if (!trig) return;
    if (engine::Input::getKeyDown(engine::KeyCode::E)) open = !open;
    showPrompt();
}

void Door::onTriggerEnter(engine::Collider& other) {
    if (!other.compareTag("Player")) return;
    trig = true;
    showPrompt();
}

void Door::onTriggerExit(engine::Collider& other) {
    if (!other.compareTag("Player")) return;
    trig = false;
    // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
    if (txt) txt->text.assign(1, ' ');
}
