/*
 * Routes either the frame or the physics update into one step(), which adds to the position in
 * continuous mode and recomputes it from the start position in ping-pong mode.
 */
#include "src/mobile/scene/MoveAxis.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

Vector3 MoveAxis::axisVector() const {
    switch (axis) {
        case Axis::X:
            return Vector3(1, 0, 0);
        case Axis::Y:
            return Vector3(0, 1, 0);
        case Axis::Z:
            break;
    }
    return Vector3(0, 0, 1);
}

void MoveAxis::start() {
    _startLocalPos = transform().localPosition();
}

void MoveAxis::update() {
    if (!useFixedUpdate) step(engine::Time::deltaTime());
}

void MoveAxis::fixedUpdate() {
    if (useFixedUpdate) step(engine::Time::fixedDeltaTime());
}

void MoveAxis::step(float deltaTime) {
    if (mode == Mode::Continuous) {
        transform().translate(axisVector() * (speed * deltaTime), engine::Space::Self);
        return;
    }
    // A distance of zero or less skips pingPong and uses 0. With speed 2 and distance 1, time 0.25
    // gives 0.5 and time 0.5 gives 1.
    const float p =
        distance > 0 ? engine::Mathf::pingPong(engine::Time::time() * speed, distance) : 0.0f;
    // Half the distance is taken off to centre the swing: those values become offsets 0 and +0.5.
    transform().setLocalPosition(_startLocalPos + axisVector() * (p - distance / 2));
}
