// One number on screen: a stat's value or an item's count, optionally with a fixed text before
// or after it. The value is read once shortly after start; later values come from callback
// lists bound to `updateValueAmount` (a stat's value list passes its index and the value).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class showValuesOnScreenSystem : public engine::Behaviour {
  public:
    bool showValueEnabled = true;
    bool addExtraString = false;
    std::string extraString;
    bool addExtraStringAtStart = false;
    std::string statNameToShow;
    bool showStatValueOnStart = false;
    std::string inventoryObjectNameToShow;
    bool showInventoryObjectAmountOnStart = false;
    Ref<SceneObject> valueTextPanel;
    Ref<engine::Text> valueText;
    Ref<SceneObject> playerGameObject;
    bool panelActive = false;

    void start() override;

    void updateValueAmount(float newValue);
    // The index is ignored: the form a stat's value list calls.
    void updateValueAmount(int IDValue, float newValue);
    void showStatByName();
    void showInventoryObjectAmountByName();

    // The value's text in the general numeric format: 5 reads "5", 2.5 reads "2.5".
    static std::string valueString(float value);

  private:
    engine::TaskHandle startTaskHandle;
    engine::Task showOnStart();
};
