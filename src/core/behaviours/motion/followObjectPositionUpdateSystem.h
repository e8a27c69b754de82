// Copies a followed transform's pose onto a transform each frame, only when the followed pose
// has changed since it was last copied.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class followObjectPositionUpdateSystem : public engine::Behaviour {
  public:
    bool followObjectActive = true;
    bool followPosition = true;
    bool followRotation = true;
    Ref<Transform> objectToFollow;
    Ref<Transform> mainTransform;
    bool objectToFollowLocated = false;
    bool initialized = false;
    Vector3 lastFollowPosition;
    Quaternion lastFollowRotation{0, 0, 0, 0};

    void start() override;
    void update() override;

    void setFollowObjectActiveState(bool state) { followObjectActive = state; }
    void setObjectToFollow(Transform* newObject) { objectToFollow = newObject; }
    void setEnabledState(bool state) { setEnabled(state); }
    // Editor variant; the editor refresh does nothing while playing.
    void setObjectToFollowFromEditor(Transform* newObject) { setObjectToFollow(newObject); }

    const engine::MessageTable* messageTable() const override;
};
