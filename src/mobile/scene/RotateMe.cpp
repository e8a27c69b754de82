/*
 * Finds the pivot once at start and turns about that fixed point every frame, so changing bounds
 * while spinning do not move it.
 */
#include "src/mobile/scene/RotateMe.h"

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"

void RotateMe::start() {
    const auto renderers = sceneObject().getComponentsInChildren<engine::Renderer>();
    // Leaving here avoids a division by zero and keeps update idle.
    if (renderers.empty()) return;
    Vector3 sum = Vector3::zero();
    for (const engine::Renderer* r : renderers) sum = sum + r->bounds().center;
    center_to_ratate = sum / static_cast<float>(renderers.size());
    hasCentre_ = true;
}

void RotateMe::update() {
    if (!hasCentre_) return;
    const float dt = engine::Time::deltaTime();
    transform().rotateAround(center_to_ratate, Vector3::up(), 10 * dt);
    transform().rotateAround(center_to_ratate, Vector3::forward(), 15 * dt);
}
