/*
 * Applies `rotationValue` again on each update, replacing rotations set in between.
 */
#include "src/core/behaviours/setFixedRotation.h"

#include "engine/core/transform.h"

void setFixedRotation::update() {
    transform().setEulerAngles(rotationValue);
}
