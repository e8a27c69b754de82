// Named general powers of a character: each switches something on and off through its two
// callback lists. Power pickups send "enableGeneralPower" with the name.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class powersAndAbilitiesSystem : public engine::Behaviour {
  public:
    struct powerInfo {
        std::string Name;
        Event<> eventToEnable;
        Event<> eventToDisable;
    };

    std::vector<powerInfo> powerInfoList;

    // Raise the enable (or disable) list of the first power of that name; nothing when none.
    void enableGeneralPower(const std::string& powerName);
    void disableGeneralPower(const std::string& powerName);

    const engine::MessageTable* messageTable() const override;
};
