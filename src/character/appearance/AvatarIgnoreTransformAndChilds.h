// Marks transforms (and everything below them) that a body rebuild leaves alone.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AvatarIgnoreTransformAndChilds : public engine::Behaviour {
  public:
    std::vector<Ref<Transform>> childsToIgnore;
    std::vector<Ref<Transform>> objectsToIgnoreChildren;
    int numberOfChilds = 0;

    // Every transform below each entry of `childsToIgnore`, the entry included.
    void setChildrenList();
    void removeChildList();
    std::vector<Ref<Transform>>& getChildrenList() { return objectsToIgnoreChildren; }
};
