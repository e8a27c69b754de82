// Every reward the game owes the player, kept as entitlements in a persistent queue and
// delivered to the main player when and where that is possible: experience, money, inventory
// slots, items and named reward flags. An entitlement bound to level ranges (ranges of scene
// build indices) is delivered once per range as the player plays a scene of it. The queue lives
// in the preferences store as one JSON record, so rewards granted in the main menu or while no
// player exists are delivered later, also after a restart. After a delivery that reached the
// player the game is saved, so the goods are not lost.
//
// One persistent manager: it survives scene loads and the first instance wins.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/seededHash.h"
#include "engine/core/task.h"
#include "src/mobile/rewards/RewardPreset.h"
#include "src/mobile/rewards/RewardTypes.h"
#include "src/prelude.h"

class RewardManager : public engine::Behaviour {
  public:
    static inline const char* const kStateKey = "RewardManager_State";
    static inline const char* const kPendingKey = "RewardManager_Pending";
    static inline const char* const kGenerationKey = "RewardManager_Generation";
    static inline const char* const kSaveLinkedKey = "RewardManager_SaveLinked";

    // ---- settings ----
    bool useSaveSystem = true;
    bool showDebugPrint = true;
    std::vector<LevelRange> defaultLevelRanges{{2, 13}, {14, 15}, {16, 17}, {18, 21}};
    float flushCheckInterval = 2;
    bool resetProgressWhenNoQRNSave = true;
    std::vector<RewardPreset> allPresets;
    std::string testItemName;
    int testItemAmount = 1;
    int testMoneyAmount = 50;
    int testExpAmount = 100;
    std::string testPresetName;

    // Raised at the end of every reset of the reward progress.
    static inline engine::Event<> onRewardProgressReset;

    // The live manager: when none is recorded, the first among all scene objects (inactive
    // ones too), initialised; none without one.
    static RewardManager* Instance();

    void AddEntitlement(const std::string& id, const std::vector<ItemReward>& items, int money,
                        int experience, int inventorySlots, bool perRange,
                        const std::vector<LevelRange>& ranges,
                        const std::vector<std::string>& flagsOn,
                        const std::vector<std::string>& flagsOff, bool preventRedelivery);
    // False when no preset has the name; the id defaults to "preset_" + name.
    bool EnqueuePresetEntitlement(const std::string& presetName,
                                  const std::string& entitlementId = "");

    // Give now to the target (else the main player), or queue when there is no player.
    bool GiveMoney(int amount, SceneObject* targetPlayer = nullptr);
    bool GiveExperience(int amount, SceneObject* targetPlayer = nullptr);
    bool GiveItem(const std::string& itemName, int amount, SceneObject* targetPlayer = nullptr,
                  Transform* spawnPosition = nullptr, float forceAmount = 0,
                  float maxRadiusToInstantiate = 0);
    bool GivePreset(const std::string& presetName);
    RewardPreset* GetPreset(const std::string& presetName);

    void SetRewardFlag(const std::string& name, bool value);
    bool HasRewardFlag(const std::string& name);
    bool GetRewardFlag(const std::string& name, bool defaultValue = false);

    void ResetRewardProgress();
    static int GetGeneration();

    void TestGiveItem();
    void TestGiveMoney();
    void TestGiveExperience();
    void TestGivePreset();

    // The current state (tests and tools read it).
    const RewardState& currentState() const { return state; }
    // One delivery pass, as the loop runs it.
    void TryDeliverEntitlements();
    static std::string RangeKey(const LevelRange& range);
    void Log(const std::string& message) const;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void EnsureInitialized();
    void LoadState();
    void SaveState();
    void MigrateLegacyPending();
    void ReconcileWithQRNSave();
    bool QRNHasSaves() const;
    engine::Task FlushRoutine();
    static const LevelRange* FindRange(const std::vector<LevelRange>& ranges, int level);
    SceneObject* ResolvePlayer(SceneObject* target) const;
    bool GrantExperience(SceneObject* player, int amount);
    bool GrantMoney(SceneObject* player, int amount);
    bool GrantInventorySlots(SceneObject* player, int amount);
    bool GrantItem(SceneObject* player, const std::string& itemName, int amount,
                   Transform* spawnPosition, float forceAmount, float maxRadiusToInstantiate);
    void SetRewardFlagInternal(const std::string& name, bool value);
    void PruneCompleted();
    void SaveQRNGame(SceneObject* player);
    bool isComplete(const Entitlement& e) const;

    RewardState state;
    // The position of each flag in `state.flags` by name (a repeated name: its first entry).
    std::unordered_map<std::string, std::size_t, engine::SeededHash, std::equal_to<>>
        flagPositions_;
    bool initialized_ = false;
    bool duplicate_ = false;
};
