// The navigation driver of an animal: the walk reaches the animal's controller both as an
// overridden input axis (for its animation input) and as the usual move record; the camera gets
// no input.
#pragma once

#include "src/ai/AINavMesh.h"

class inputActionManager;

class animalAINavmesh : public AINavMesh {
  public:
    Ref<inputActionManager> mainInputActionManager;
    Vector2 moveInput;

    void updateAIControllerInputValues() override;
    void updateAICameraInputValues() override {}
    // The input override is switched off with a zero axis.
    void disableOverrideInputValues();
};
