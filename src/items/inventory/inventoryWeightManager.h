// The character's carrying weight: the sum of everything in the inventory against a limit, and
// the pick-up path's two questions (how many units still fit, can one unit be lifted at all).
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class inventoryInfo;
class inventoryManager;
class playerStatsSystem;
namespace engine {
class Slider;
class Text;
}  // namespace engine

class inventoryWeightManager : public engine::Behaviour {
  public:
    bool useInventoryWeightEnabled = true;
    bool useInventoryWeightLimit = false;
    float inventoryWeightLimit = 0;
    std::string weightUnit = "Kg";
    float currentTotalWeight = 0;
    bool useMaxObjectWeightToPick = false;
    float maxObjectWeightToPick = 0;
    std::string inventoryWeightLimitStatName = "Inventory Weight Limit";
    bool showDebugPrint = false;
    bool weightLimitReached = false;
    bool weightLimitReachedPreviously = false;
    Event<> eventOnRegularWeight;
    Event<> evenOnWeightLimitReached;
    // The weight panel of the inventory menu, hidden on the first frame with the system off.
    Ref<SceneObject> inventoryWeightPanel;
    // The selected object's weight, and the total (with the limit while the limit is used).
    Ref<engine::Text> currentObjectWeightText;
    Ref<engine::Text> totalInventoryWeightText;
    // The total against the limit, while the limit is used.
    Ref<engine::Slider> totalInventoryWeightSlider;
    Ref<inventoryManager> mainInventoryManager;
    // Shown while a slot is selected; it holds `currentObjectWeightText`.
    Ref<SceneObject> currentInventoryObjectWeightPanel;
    Ref<playerStatsSystem> playerStatsManager;
    bool hasPlayerStatsManager = false;

    void start() override;

    // Whole units of the record that still fit: -1 with the weight system off.
    int checkIfCanCarryObjectWeight(const inventoryInfo& inventoryInfoToCheck);
    bool checkIfCanCarrySingleObjectWeight(const inventoryInfo& inventoryInfoToCheck);
    // Requests a new total; requests within 0.01 s collapse into one update.
    void updateInventoryWeight();
    void updateCurrentInventoryObjectWeight();
    void disableCurrentInventoryObjectWeight();
    void increaseInventoryBagWeight(float value);
    void increaseInventoryWeightLimitAmount(float value);
    void initializeInventoryWeightLimitAmount(float value) { inventoryWeightLimit = value; }
    void updateInventoryWeightLimitAmountWithoutUpdatingStatManager(int statIndex, float amount) {
        inventoryWeightLimit = amount;
    }
    void setUseInventoryWeightEnabledState(bool state) { useInventoryWeightEnabled = state; }

    // The weight of one unit of the record.
    float unitWeight(const inventoryInfo& record) const;
    // Sums the inventory now and updates the limit state, events and texts.
    void computeTotalWeight();

  private:
    engine::TaskHandle updateTask;
    engine::Task updateWeightAfterDelay();
};
