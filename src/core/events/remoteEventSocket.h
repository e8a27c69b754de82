// Lets an object without a remote event table of its own answer with another object's table.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class remoteEventSystem;

class remoteEventSocket : public engine::Behaviour {
  public:
    bool remoteEventSocketEnabled = true;
    Ref<remoteEventSystem> mainRemoteEventSystem;

    // The other object's table while the socket is enabled, else none.
    remoteEventSystem* getMainRemoteEventSystem() const {
        return remoteEventSocketEnabled ? mainRemoteEventSystem.get() : nullptr;
    }
    bool isRemoteEventSocketEnabled() const { return remoteEventSocketEnabled; }
};
