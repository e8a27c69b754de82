/*
 * Type 0 simply turns the rotor every update. Type 1 waits until a gear is set and armed through
 * the activated flag, tests its alignment, then latches the engaged flag that drives both gear and
 * rotor from the next update on.
 */
#include "src/core/physics/mechanismPart.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/physics/rotatoryGear.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/devices/electronicDevice.h"

void mechanismPart::turnRotor() {
    // The minus sign turns the rotor against rotateDirection: at speed 10 and a 0.02 s frame, it
    // rotates by -0.2 times that vector.
    if (rotor) rotor->transform().rotate(rotateDirection * -(rotationSpeed * Time::deltaTime()));
}

void mechanismPart::start() {
    electronicDeviceManager = getComponent<electronicDevice>();
}

void mechanismPart::update() {
    // This switch also holds back the alignment test, so a socket cannot engage while it is off.
    if (!enableRotation) return;
    if (mechanimType == 0) {
        turnRotor();
        return;
    }
    if (mechanimType != 1) return;

    if (rotatoryGearEngaged && gear) {
        gear->transform().rotate(Vector3(0, 0, rotationSpeed * Time::deltaTime()));
        turnRotor();
    }
    if (gear && gearActivated && Vector3::angle(gear->transform().up(), transform().up()) < 10) {
        // Engaged: the character turning the gear lets go, and the device unlocks once.
        currentGrabbedObject = gear->getComponent<grabbedObjectState>();
        if (currentGrabbedObject) QRN_Utils::checkDropObject(gear.get());
        gear->setTag("Untagged");
        // Clearing the flag keeps the alignment branch from running again until the gear is
        // rearmed.
        gearActivated = false;
        rotatoryGearEngaged = true;
        if (electronicDeviceManager) electronicDeviceManager->unlockObject();
    }
}

void mechanismPart::setGearActivatedState(bool state) {
    gearActivated = state;
    if (!gear) return;
    if (auto* gearComponent = gear->getComponent<rotatoryGear>()) {
        gearComponent->rotationEnabled = true;
        gear->setTag("box");
    }
}
