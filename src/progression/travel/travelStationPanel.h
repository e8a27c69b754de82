// One destination button of the travel menu: the button, its selection mark, its text and the
// index of its destination in the station's list.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class travelStationPanel : public engine::Behaviour {
  public:
    struct travelStationPanelInfo {
        Ref<SceneObject> panelGameObject;
        Ref<SceneObject> pressedPanelIcon;
        Ref<engine::Text> panelText;
        int travelStationInfoIndex = 0;
    };

    travelStationPanelInfo mainTravelStationPanelInfo;
};
