// The widgets of one entry of a mission list (the log and the station boards).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class objectiveMenuIconElement : public engine::Behaviour {
  public:
    Ref<SceneObject> objectiveSlotGameObject;
    Ref<engine::Text> objectiveNameText;
    Ref<engine::Text> objectiveLocationText;
    Ref<engine::Text> objectiveMinLevelText;
    Ref<SceneObject> currentObjectiveIcon;
    Ref<SceneObject> objectiveCompletePanel;
    Ref<SceneObject> selectedObjectiveIcon;
    Ref<SceneObject> objectiveCompleteText;
    Ref<SceneObject> objectiveAcceptedText;
    Ref<SceneObject> getRewardsText;
};
