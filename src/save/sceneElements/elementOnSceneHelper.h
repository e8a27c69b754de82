// Links a scene object to its persistent scene element that sits elsewhere (a vehicle's child).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class elementOnScene;

class elementOnSceneHelper : public engine::Behaviour {
  public:
    bool checkElementOnSceneEnabled = true;
    Ref<elementOnScene> mainElementOnScene;

    void setElementActiveStateToMainElementOnSceneManager(bool state);
    void setNewInstantiatedElementOnSceneManagerIngameWithInfo();
    void setElementActiveState(bool state);
    void setStatsSearchingByInfo(int newScene, int newID);
    int getElementScene() const;
    int getElementID() const;

  private:
    elementOnScene* element() const;
};
