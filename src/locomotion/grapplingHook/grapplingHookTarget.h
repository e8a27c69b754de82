// A hook target placed by the level designer: a trigger volume round a point that the hook
// should lock onto. A collider with one of its tags and layers that enters registers the point
// with the character's hook-target list; leaving removes it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

namespace engine {
class SphereCollider;
}

class grapplingHookTarget : public engine::Behaviour {
  public:
    bool grapplingHookTargetEnabled = true;
    std::vector<std::string> tagsToCheck;
    LayerMask layermaskToCheck;
    bool useCustomTransformTarget = false;
    Ref<engine::Transform> customTransformTarget;
    Ref<engine::SphereCollider> mainSphereCollider;
    bool showGizmo = false;
    Color gizmoLabelColor = Color(0, 1, 0, 1);
    Color gizmoColor = Color(1, 1, 1, 1);
    float gizmoRadius = 0.3f;
    Ref<engine::Transform> targetTransform;

    void onTriggerEnter(Collider& other) override { checkTriggerInfo(other, true); }
    void onTriggerExit(Collider& other) override { checkTriggerInfo(other, false); }
    void checkTriggerInfo(Collider& col, bool isEnter);
};
