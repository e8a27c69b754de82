// Settings for a whole UI subtree: alpha, whether its selectables are interactable and whether
// its graphics block ray casts. Groups combine with the groups above them (alpha multiplies, a
// false flag anywhere wins) up to a group with `ignoreParentGroups`. Only enabled groups on
// active objects count.
#pragma once

#include "engine/core/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined flags for an object, from the groups on it and its ancestors.
    static bool allowsRaycasts(const SceneObject& object);
    static bool allowsInteraction(const SceneObject& object);
    static float combinedAlpha(const SceneObject& object);
};

}  // namespace engine
