/*
 * Polls the request flag each frame and clears it even when no surface was in reach.
 */
#include "src/mobile/scene/decal_shift.h"

#include "engine/core/transform.h"
#include "engine/physics/physics.h"

void decal_shift::update() {
    if (!PressHereToMove) return;
    snap();
    PressHereToMove = false;
}

bool decal_shift::snap() {
    const Vector3 forward = transform().forward();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(transform().position(), forward, hit)) return false;
    if (hit.distance >= LookDistance) return false;
    // With a Bias of 0.05, a surface 3 units ahead moves the object 2.95; one 0.02 ahead moves it
    // back 0.03.
    transform().setPosition(transform().position() + forward * (hit.distance - Bias));
    return true;
}
