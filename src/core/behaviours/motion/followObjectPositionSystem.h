// Copies a followed transform's world position and rotation onto a transform at every physics
// step. Whether anything is followed is decided once, on the first frame.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class followObjectPositionSystem : public engine::Behaviour {
  public:
    bool followObjectActive = true;
    Ref<Transform> objectToFollow;
    bool followPosition = true;
    bool followRotation = true;
    Ref<Transform> mainTransform;
    bool checkIfObjectToFollowNull = false;
    bool objectToFollowLocated = false;
    bool initialized = false;
    bool showDebugPrint = false;

    void start() override;
    void fixedUpdate() override;

    void setFollowObjectActiveState(bool state) { followObjectActive = state; }
    void setObjectToFollow(Transform* newObject) { objectToFollow = newObject; }
    void setEnabledState(bool state) { setEnabled(state); }
    void updatePositionOnce();
    void enabledStateAndUpdatePositionOnce();
    // Editor variant; the editor refresh does nothing while playing.
    void setObjectToFollowFromEditor(Transform* newObject) { setObjectToFollow(newObject); }

    const engine::MessageTable* messageTable() const override;

  private:
    void copyPose(Transform& moved, const Transform& followed) const;
};
