#include "src/powers/gravityBoots/gravitySurfaceTurns.h"

#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"

namespace gravitySurfaceTurns {

bool differ(Vector3 a, Vector3 b) {
    return (a - b).sqrMagnitude() >= 1e-10f;
}

void turnTo(gravitySystem& gravity, playerController* controller, Vector3 normal, float speed) {
    gravity.checkRotateToSurfaceWithoutParent(normal, speed);
    if (controller) controller->setCurrentNormalCharacter(normal);
}

void turnBack(gravitySystem& gravity, Vector3 normal) {
    gravity.stopRotateToSurfaceWithOutParentCoroutine();
    // The turn about the outside centre needs that centre; without one the character turns in
    // place, or it would stay on the wall.
    if (gravity.externalGravityCenter)
        gravity.checkRotateToSurface(normal, 2);
    else
        gravity.checkRotateToSurfaceWithoutParent(normal, 2);
}

}  // namespace gravitySurfaceTurns
