/*
 * Drives a platform through resting, fallen and returning states. The collision callbacks only
 * record the player's contact; update() does the timing, calls fall(), and later starts
 * moveBack(), which restores the pose saved in start(). platformFallen and movePlatformToPosition
 * tell the states apart, and both are false at rest.
 */
#include "src/devices/platforms/fallingPlatform.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace {
bool isPlayer(const engine::Collision& collision) {
    const engine::SceneObject* other = collision.sceneObject();
    return other && other->tag() == "Player";
}
}  // namespace

void fallingPlatform::start() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    originalPosition = transform().position();
    originalRotation = transform().rotation();
}

void fallingPlatform::onCollisionEnter(const engine::Collision& collision) {
    if (!isPlayer(collision) || inside || platformFallen) return;
    inside = true;
    // The time is kept when an earlier check is still open. With fallDelay 2, a player who stays
    // 1.5 s, leaves and returns has about 0.5 s left, unless resetDelayInExit cleared the time.
    if (!checkingToFallPlatform) timeOnPlatform = 0;
    checkingToFallPlatform = true;
}

void fallingPlatform::onCollisionExit(const engine::Collision& collision) {
    if (!isPlayer(collision) || !inside) return;
    inside = false;
    if (resetDelayInExit) timeOnPlatform = 0;
}

void fallingPlatform::update() {
    if (movePlatformToPosition) return;
    if (platformFallen) {
        // Lying still (slower than 1 m/s) long enough, it goes back; the slow spells add up.
        Rigidbody* body = mainRigidbody.get();
        if (body && body->velocity().magnitude() < 1) {
            fallenTime += Time::deltaTime();
            if (fallenTime > timeToBackInPosition) {
                stopTask(returnFlight);
                returnFlight = startTask(moveBack());
            }
        }
        return;
    }
    // With keepFallCheckOnFirstContact the countdown goes on after the player has left; otherwise
    // it pauses until the next contact.
    if (!inside && !(keepFallCheckOnFirstContact && checkingToFallPlatform)) return;
    if (fallInTouch) {
        fall();
        return;
    }
    if (fallInTime) {
        timeOnPlatform += Time::deltaTime();
        if (timeOnPlatform > fallDelay) fall();
    }
}

void fallingPlatform::fall() {
    if (Rigidbody* body = mainRigidbody.get()) {
        // A kinematic body ignores forces, so this has to precede addForce.
        body->setIsKinematic(false);
        body->addForce(-transform().up() * extraForceInFall, engine::ForceMode::Force);
    }
    fallenTime = 0;
    inside = false;
    checkingToFallPlatform = false;
    platformFallen = true;
}

engine::Task fallingPlatform::moveBack() {
    platformFallen = false;
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
    // No wait separates this from clearing platformFallen, so update() cannot run in between and
    // take the platform for one at rest.
    movePlatformToPosition = true;
    while (Vector3::distance(transform().position(), originalPosition) > 0.01f) {
        // The same number is a distance for the move and a fraction for the turn: at speed 5 and a
        // 0.02 s frame, 0.1 m and a tenth of the remaining angle. movementSpeed must be above zero
        // for the loop to end.
        const float step = movementSpeed * Time::deltaTime();
        transform().setPosition(
            Vector3::moveTowards(transform().position(), originalPosition, step));
        transform().setRotation(Quaternion::slerp(transform().rotation(), originalRotation, step));
        co_await engine::nextFrame();
    }
    movePlatformToPosition = false;
}
