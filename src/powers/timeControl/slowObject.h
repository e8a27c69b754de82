// A named status effect on what can be slowed: its options (a custom slow speed, a tint, meshes
// kept out of the tint) and the callback lists raised when a slow-down starts and ends. The
// slow-down itself is timed by a `slowObjectsColor` added to `objectToCallFunction`.
#pragma once

#include <vector>

#include "engine/math/color.h"
#include "src/character/states/characterStateAffectedInfo.h"
#include "src/prelude.h"

class slowObject : public characterStateAffectedInfo {
  public:
    bool useCustomSlowSpeed = false;
    float customSlowSpeed = 0;
    // Receiver of the speed messages and host of the timing component; this object when unset.
    Ref<SceneObject> objectToCallFunction;
    bool useSlowObjectColor = true;
    Color customSlowObjectsColor{0, 0, 0, 0};
    bool useMeshesToIgnore = false;
    std::vector<Ref<engine::Transform>> meshesToIgnore;
    Event<> eventOnReducedSpeed;
    Event<> eventOnRegularSpeed;
    // Every transform under the excluded roots, collected on the first frame.
    std::vector<Ref<engine::Transform>> objectsToIgnoreChildren;

    void start() override;
    // The status-effect entry: slows `objectToCallFunction` by `stateAmount` for `stateDuration`.
    void activateStateAffected(float stateDuration, float stateAmount) override;
    using characterStateAffectedInfo::activateStateAffected;

    SceneObject* getObjectToCallFunction();
    bool isUseCustomSlowSpeedEnabled() const { return useCustomSlowSpeed; }
    float getCustomSlowSpeed() const { return customSlowSpeed; }
    bool useMeshesToIgnoreEnabled() const { return useMeshesToIgnore; }
    // Whether the transform is an excluded root or lies under one.
    bool checkChildsObjectsToIgnore(const engine::Transform* obj) const;
    void checkEventOnReducedSpeed() { eventOnReducedSpeed.invoke(); }
    void checkEventOnRegularSpeed() { eventOnRegularSpeed.invoke(); }
};
