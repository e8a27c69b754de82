// The base of a walking-body controller driven by the spider character controller: ground
// checks, walking, running and turning toward a camera target. The base does nothing.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class spiderControllerInterface : public engine::Behaviour {
  public:
    virtual void setGroundcheck(bool b) {}
    virtual void walk(Vector3 direction) {}
    virtual void run(Vector3 direction) {}
    virtual void turn(Vector3 goalForward) {}
    virtual Vector3 getGroundNormal() { return Vector3::zero(); }
    virtual Vector3 getCamTargetPosition() { return Vector3::zero(); }
    virtual Quaternion getCamTargetRotation() { return Quaternion::identity(); }
    virtual void setTargetPosition(Vector3 pos) {}
    virtual void setTargetRotation(Quaternion rot) {}
    virtual Transform* getCameraTarget() { return nullptr; }
};
