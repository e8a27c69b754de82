// Named sets of weak-spot settings: activating a set by name writes its entries into the weak
// spots of the same names on a health, switching how they react (other pools, events).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class health;

class setHealthCustomWeakSpotID : public engine::Behaviour {
  public:
    struct healthCustomWeakSpotInfo {
        // The weak spot's name in the health's list.
        std::string Name;
        int ID = 0;
        bool useCustomStateHealthAmountOnSpotEnabled = false;
        bool setSendFunctionWhenDamageState = false;
        bool sendFunctionWhenDamageState = false;
        bool setUseHealthAmountOnSpot = false;
        bool useHealthAmountOnSpotState = false;
    };

    struct customStateInfo {
        std::string Name;
        bool customStateEnabled = true;
        std::vector<healthCustomWeakSpotInfo> healthCustomWeakSpotInfoList;
    };

    bool healthCustomWeakSpotEnabled = true;
    std::vector<customStateInfo> customStateInfoList;
    bool healthCustomWeakSpotIgnoreActive = false;
    Ref<health> mainHealth;

    void setHealthCustomWeakSpotIDByName(const std::string& newName);
    void enableOrDisableCustomStateInfo(bool state, const std::string& newName);
    void enableCustomStateInfo(const std::string& newName) {
        enableOrDisableCustomStateInfo(true, newName);
    }
    void disableCustomStateInfo(const std::string& newName) {
        enableOrDisableCustomStateInfo(false, newName);
    }
    void setHealthCustomWeakSpotEnabledState(bool state) { healthCustomWeakSpotEnabled = state; }
    void setHealthCustomWeakSpotIgnoreActiveState(bool state) {
        healthCustomWeakSpotIgnoreActive = state;
    }
    // The editor's buttons: the same switches (the editor's change mark has no run-time part).
    void setHealthCustomWeakSpotEnabledStateFromEditor(bool state) {
        setHealthCustomWeakSpotEnabledState(state);
    }
    void enableCustomStateInfoFromEditor(const std::string& newName) {
        enableCustomStateInfo(newName);
    }
    void disableCustomStateInfoFromEditor(const std::string& newName) {
        disableCustomStateInfo(newName);
    }
};
