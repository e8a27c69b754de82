// The base of the IK hub's add-on clients (foot IK, hands on surfaces, head look-at, bullet-time
// firing, and the one temporary client): the hub calls a client's share of the animator's IK
// pass, in its fixed order, while the client's `updateIKEnabled` is set.
#pragma once

#include "engine/core/behaviour.h"

class OnAnimatorIKComponent : public engine::Behaviour {
  public:
    bool updateIKEnabled = true;
    void setUpdateIKEnabledState(bool state) { updateIKEnabled = state; }

    // The client's share of the IK pass.
    virtual void updateOnAnimatorIKState() {}
    // Called when the client becomes (true) or stops being (false) the temporary client.
    virtual void setActiveState(bool state) {}
    virtual void enableBothHands() { enableOrDisableRightOrLeftHand(true, false, true); }
    virtual void enableOnlyLeftHand() { enableOrDisableRightOrLeftHand(true, false, false); }
    virtual void enableOnlyRightHand() { enableOrDisableRightOrLeftHand(true, true, false); }
    virtual void enableOrDisableRightOrLeftHand(bool state, bool isRightHand,
                                                bool setStateOnBothHands) {}
};
