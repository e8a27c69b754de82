// A platform that drops when the player touches it, or once the player has stood on it for a
// while; it lies where it fell until it has been nearly still for a set time, then flies back to
// its place and holds there, solid, ready to fall again.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class fallingPlatform : public engine::Behaviour {
  public:
    float movementSpeed = 0;
    bool fallInTouch = false;
    bool fallInTime = false;
    float fallDelay = 0;
    bool resetDelayInExit = false;
    float timeToBackInPosition = 0;
    float extraForceInFall = 0;
    bool keepFallCheckOnFirstContact = false;
    Ref<Rigidbody> mainRigidbody;

    // ---- run-time state ----
    bool inside = false;
    bool platformFallen = false;
    bool movePlatformToPosition = false;
    float timeOnPlatform = 0;
    float fallenTime = 0;
    Vector3 originalPosition;
    Quaternion originalRotation;
    bool checkingToFallPlatform = false;

    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionExit(const engine::Collision& collision) override;

  private:
    engine::TaskHandle returnFlight;
    void fall();
    engine::Task moveBack();
};
