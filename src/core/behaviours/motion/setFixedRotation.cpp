/*
 * Rewrites the rotation on every update, overriding turns made since the last.
 */
#include "src/core/behaviours/motion/setFixedRotation.h"

#include "engine/core/transform.h"

void setFixedRotation::update() {
    transform().setEulerAngles(rotationValue);
}
