// A trigger volume on a character that offers it as a target: a fighter entering the volume
// gets `mainCharacterTransform` added to its `matchPlayerToTargetSystem` list, and removed when
// it leaves. The volume remembers which fighters hold its character, so exits and
// `removeAllMatchTargetList` undo exactly its own additions.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class matchPlayerToTargetSystem;

class objectToUseMatchTargetSystem : public engine::Behaviour {
  public:
    bool matchTargetSystemEnabled = true;
    bool checkObjectTag = false;
    std::vector<std::string> tagsToLocate;
    bool checkObjectLayer = false;
    LayerMask layerToCheckTargets;
    Ref<engine::Transform> mainCharacterTransform;
    std::vector<Ref<matchPlayerToTargetSystem>> currentMatchPlayerToTargetSystemList;

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void checkTriggerInfo(SceneObject* objectToCheck, bool isEnter);
    void removeAllMatchTargetList();
    bool canCheckObject(int suspectLayer) const;
};
