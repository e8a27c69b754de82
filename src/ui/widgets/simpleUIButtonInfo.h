// The record of a generated button: its number, object, text, icon and the name it stands for.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
class RawImage;
}  // namespace engine

class simpleUIButtonInfo : public engine::Behaviour {
  public:
    std::string currentName;
    int ID = 0;
    Ref<SceneObject> buttonObject;
    Ref<engine::Text> mainText;
    Ref<engine::RawImage> mainIcon;

    void setCurrentName(const std::string& newName) { currentName = newName; }
    const std::string& getCurrentName() const { return currentName; }
};
