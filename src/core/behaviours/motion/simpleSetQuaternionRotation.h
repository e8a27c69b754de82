// Resets the object's world rotation to the identity on request.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class simpleSetQuaternionRotation : public engine::Behaviour {
  public:
    void resetRotation();

    const engine::MessageTable* messageTable() const override;
};
