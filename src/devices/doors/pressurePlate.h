// A plate on the floor that physical objects push down. While objects rest on it the component
// watches the plate's height against `finalPosition` and raises `unlockFunctionCall` once when
// it reaches the pressed height and `lockFunctionCall` once when it rises again. Only objects
// with a rigid body whose tag is not ignored count (by default the player does not).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class pressurePlate : public engine::Behaviour {
  public:
    float minDistance = 0;
    std::vector<std::string> tagsToIgnore = {"Player"};
    Event<> unlockFunctionCall;
    Event<> lockFunctionCall;
    bool usingPlate = false;
    bool activeFunctionCalled = false;
    bool disableFunctionCalled = false;
    std::vector<Ref<SceneObject>> objects;
    Ref<SceneObject> plate;
    Ref<Transform> finalPosition;
    std::vector<Ref<Collider>> colliders;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Restarts the watch: true watches at once, false stops watching after 1 s.
    void checkCoroutine(bool state);
    bool isPressed() const { return activeFunctionCalled; }

  private:
    engine::TaskHandle setPlateState;
    engine::Task enableOrDisablePlate(bool state);
    bool counts(const Collider& other) const;
};
