// A gear socket with a trigger. A gear dropped into it is taken from the character, fixed to
// the socket, turned to the socket's orientation and moved in two stages onto its seat.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class grabbedObjectState;

class putGear : public engine::Behaviour {
  public:
    bool disposed = false;
    bool engaged = false;
    Ref<SceneObject> initPos;
    Ref<SceneObject> finalPos;
    Ref<SceneObject> parent;
    Event<> eventOnGearPlaced;
    Ref<SceneObject> gear;
    Vector3 movePos;
    Ref<grabbedObjectState> currentGrabbedObject;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

  private:
    engine::Task seatTask();
};
