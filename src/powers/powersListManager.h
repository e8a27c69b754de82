// The player's power wheel and slot editor: the slots of the wheel and the list of every power
// the character has. This holds the part the powers component talks to: the list elements that
// show or hide as powers are enabled or disabled by name, and the editing state it reads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class otherPowers;

class powersListManager : public engine::Behaviour {
  public:
    // One slot of the wheel or one element of the power list.
    struct powerSlotInfo {
        std::string Name;
        bool slotWithPowerAssigned = false;
        bool slotActive = false;
        Ref<SceneObject> slot;
        Ref<SceneObject> powerIconSlot;
        int numberKey = 0;
        Ref<SceneObject> currentPowerSelectedIcon;
    };

    bool powerListManagerEnabled = false;
    bool showDebugPrint = false;
    bool usedByAI = false;
    Ref<otherPowers> powersManager;

    // ---- run-time state ----
    bool editingPowers = false;
    bool selectingPower = false;
    std::vector<powerSlotInfo> powerSlotInfoList;
    std::vector<powerSlotInfo> powersListElements;
    // List elements shown, counted up and down as powers are enabled and disabled.
    int numberOfEnabledPowers = 0;

    // Shows or hides every list element whose object has the power's name.
    void enableOrDisablePowerSlot(const std::string& powerName, bool state);
    // Index of the first enabled power with that number key on the powers component, else -1.
    int getPowerByNumberKeyIndex(int numberKeyToSearch) const;
    // True when some slot shows the power of that name.
    bool checkDuplicatedSlot(const std::string& powerName) const;
    bool isEditingPowers() const { return editingPowers; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setPowerListManagerEnabledState(bool state) { powerListManagerEnabled = state; }
};
