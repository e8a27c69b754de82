/*
 * Moves the object along an ellipse in the XZ plane around centerPoint; rotateClockwise mirrors x,
 * and the angle advances even without a centre.
 */
#include "src/mobile/shell/Orbit.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Orbit::update() {
    timer += engine::Time::deltaTime() * rotSpeed;
    if (!centerPoint) return;
    const float x = std::cos(timer) * xSpread * (rotateClockwise ? -1.0f : 1.0f);
    transform().setPosition(centerPoint->position() +
                            Vector3(x, yOffset, std::sin(timer) * zSpread));
}
