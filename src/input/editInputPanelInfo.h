// The page template of the rebind menu: the button template inside it, the footer moved to the
// end of the page and the parent that receives the buttons.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class editInputPanelInfo : public engine::Behaviour {
  public:
    Ref<SceneObject> editInputPanelGameObject;
    Ref<SceneObject> editButtonInputGameObject;
    Ref<SceneObject> bottomGameObject;
    Ref<Transform> buttonsParent;
};
