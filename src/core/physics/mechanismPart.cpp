#include "src/core/physics/mechanismPart.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/core/physics/rotatoryGear.h"

void mechanismPart::turnRotor() {
    if (rotor) rotor->transform().rotate(rotateDirection * -(rotationSpeed * Time::deltaTime()));
}

void mechanismPart::update() {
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
        // Dropping from the holder and unlocking the device belong to the grab system and the
        // devices, which have no operations declared yet.
        gear->setTag("Untagged");
        gearActivated = false;
        rotatoryGearEngaged = true;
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
