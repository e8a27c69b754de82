/*
 * Each update casts a ray without a length limit, turns this transform towards the hit and draws a
 * two-point line to it. The ray may come from laserTransform, but the line starts at this
 * transform.
 */
#include "src/core/behaviours/detection/simpleLaserObjectDetectorSystem.h"

#include <array>

#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/lineRenderer.h"

void simpleLaserObjectDetectorSystem::start() {
    startTask(laserAnimation());
}

void simpleLaserObjectDetectorSystem::update() {
    animateLaser();
    Transform* origin = laserTransform ? laserTransform.get() : &transform();
    engine::RaycastHit hit;
    std::array<Vector3, 2> points;
    if (engine::Physics::raycast(origin->position(), origin->forward(), hit,
                                 engine::Physics::infinity, obstacleLayermask)) {
        // Only a hit turns the transform; after a miss the line follows the direction left by the
        // last hit.
        transform().lookAt(hit.point);
        laserDistance = hit.distance;
        points = {transform().position(), hit.point};
    } else {
        // Length used on a miss only; a hit 1500 away is drawn in full.
        laserDistance = 1000;
        points = {transform().position(), transform().position() + transform().forward() * 1000};
    }
    if (engine::LineRenderer* line = lRenderer.get()) {
        line->setPositionCount(2);
        line->setPosition(0, points[0]);
        line->setPosition(1, points[1]);
    }
}
