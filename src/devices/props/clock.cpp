#include "src/devices/props/clock.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void clock::start() {
    if (!needleSeconds) needleSeconds = transform().find("seconds");
    if (!needleMinutes) needleMinutes = transform().find("minutes");
    if (!needleHours) needleHours = transform().find("hours");
}

void clock::update() {
    secInterval += Time::deltaTime() * speed;
    // At most one second passes per frame, however fast the clock runs.
    if (secInterval >= 1) {
        secInterval -= 1;
        if (++seconds > 59) {
            seconds = 0;
            if (++minutes > 59) {
                minutes = 0;
                if (++hours > 23) hours = 0;
            }
        }
    }
    // The hands are the clock's children: their local angles turn them about the clock's own
    // up, whichever way the clock hangs (its world up, for a clock on a wall, would tip them
    // out of its face).
    const Vector3 axis = Vector3::up();
    if (Transform* n = needleSeconds.get()) n->setLocalEulerAngles(axis * (seconds * 6.0f));
    if (Transform* n = needleMinutes.get()) n->setLocalEulerAngles(axis * (minutes * 6.0f));
    if (Transform* n = needleHours.get()) n->setLocalEulerAngles(axis * (hours * 30.0f));
}
