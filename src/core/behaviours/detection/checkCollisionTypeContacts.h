// The engine's contact calls for `checkCollisionType`, whose settings use the same names as
// those calls (`onCollisionEnter` and the others are switches there). This base receives the
// calls and forwards them under other names.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class checkCollisionTypeContacts : public engine::Behaviour {
  public:
    void onCollisionEnter(const engine::Collision& collision) final { collisionEntered(collision); }
    void onCollisionExit(const engine::Collision& collision) final { collisionExited(collision); }
    void onTriggerEnter(Collider& other) final { triggerEntered(other); }
    void onTriggerExit(Collider& other) final { triggerExited(other); }
    void onTriggerStay(Collider& other) final { triggerStayed(other); }

  protected:
    virtual void collisionEntered(const engine::Collision& collision) = 0;
    virtual void collisionExited(const engine::Collision& collision) = 0;
    virtual void triggerEntered(Collider& other) = 0;
    virtual void triggerExited(Collider& other) = 0;
    virtual void triggerStayed(Collider& other) = 0;
};
