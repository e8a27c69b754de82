// RewardManager: creation, the stored state, entitlements and their delivery, direct gives,
// flags and the reset of all reward progress.
#include "src/mobile/rewards/RewardManager.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <unordered_set>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/damagedFile.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/io/preferences.h"
#include "engine/platform/dailyRewardsService.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/vendors/currencySystem.h"
#include "src/mobile/rewards/RewardStateLimits.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/save/system/saveGameSystem.h"

using engine::Preferences;

namespace {

// The reference sits inside a function, so it is built at the first call and does not depend on
// the order in which static objects are initialised.
engine::Ref<RewardManager>& recorded() {
    static engine::Ref<RewardManager> instance;
    return instance;
}

// A version-4 GUID in its 36-character hyphenated form.
std::string newGuid() {
    static std::mt19937_64 random{std::random_device{}()};
    const std::uint64_t a = random(), b = random();
    char text[37];
    // The digit 4 is the GUID version, and 0x8000 with 14 random bits puts the fourth group
    // between 8000 and bfff, the standard variant. 32 digits and 4 hyphens make 36 characters; the
    // buffer's 37th takes the terminator.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-%04x-%012llx", static_cast<unsigned>(a >> 32),
                  static_cast<unsigned>((a >> 16) & 0xffff), static_cast<unsigned>(a & 0x0fff),
                  static_cast<unsigned>(0x8000 | ((b >> 48) & 0x3fff)),
                  static_cast<unsigned long long>(b & 0xffffffffffffULL));
    return text;
}

int activeLevel() {
    return engine::SceneManager::activeScene().buildIndex();
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The whole stored text of a preference (the state, the older pending record), copied next to
// the preferences file before a cut one replaces it: the new name, or nothing when the copy
// could not be written.
std::optional<std::string> keepAside(const char* key, const std::string& text) {
    // The key is part of the file name, so copies of the state and of the older pending record do
    // not overwrite each other.
    const std::string path = Preferences::filePath() + "." + key;
    if (!engine::Files::writeAtomic(path, text)) return std::nullopt;
    return engine::DamagedFile::keepAside(path);
}

// Looks on the player first, then among its children. A null player gives null, so the grant
// helpers need one check for both no player and no registry.
playerComponentsManager* registryOf(SceneObject* player) {
    if (!player) return nullptr;
    if (auto* r = player->getComponent<playerComponentsManager>()) return r;
    return player->getComponentInChildren<playerComponentsManager>(true);
}

}  // namespace

// ---- the instance ----

RewardManager* RewardManager::Instance() {
    // A caller may come before the manager's own awake. The search then finds the object and the
    // state is loaded here, so every caller gets a manager whose queue and flags are ready.
    RewardManager* live = recorded().get();
    if (!live) {
        live = engine::findObjectOfType<RewardManager>(true);
        recorded() = live;
    }
    if (live) live->EnsureInitialized();
    return live;
}

void RewardManager::awake() {
    RewardManager* first = Instance();
    if (first && first != this) {
        // The mark is set before the destroy call, so that if start still runs on this object it
        // neither reconciles nor begins a second delivery loop.
        duplicate_ = true;
        engine::Object::destroy(&sceneObject());
        return;
    }
    recorded() = this;
    // Detached first, so that the lasting object does not depend on a parent that belongs to the
    // scene.
    sceneObject().transform().setParent(nullptr);
    engine::Object::dontDestroyOnLoad(&sceneObject());
    EnsureInitialized();
    Log("RewardManager запущен");
}

void RewardManager::start() {
    if (duplicate_) return;
    // Reconciling comes before the loop, so that a reset empties the old queue before the first
    // timed pass could deliver from it.
    ReconcileWithQRNSave();
    startTask(FlushRoutine());
}

void RewardManager::onDestroy() {
    // A duplicate being destroyed must not clear the record of the first manager, hence the
    // comparison.
    if (recorded().get() == this) recorded() = nullptr;
}

void RewardManager::Log(const std::string& message) const {
    if (showDebugPrint) engine::Debug::log(message, this);
}

void RewardManager::EnsureInitialized() {
    if (initialized_) return;
    // Set before the work, because migration calls AddEntitlement, which calls this method again;
    // a later assignment would recurse. Loading must also precede migration: AddEntitlement stores
    // the state, and storing an unloaded one would overwrite the saved queue.
    initialized_ = true;
    if (!recorded()) recorded() = this;
    LoadState();
    MigrateLegacyPending();
}

// ---- the stored state ----

void RewardManager::LoadState() {
    // flagPositions_ holds indices into state.flags, so the two are cleared together here and the
    // index is rebuilt at the end. Each early return leaves both empty.
    state = RewardState{};
    flagPositions_.clear();
    const std::string text = Preferences::getString(kStateKey);
    if (text.empty()) return;
    std::string error;
    // An unreadable state starts empty; its text is kept beside the preferences file first,
    // as a state past the bounds is, so the next store of the empty state loses nothing. When
    // no copy could be written the stored text stays as it is until the state next changes.
    if (!engine::JsonRecord::readInto(state, text, &error)) {
        // Emptied again, since a read that fails midway may already have filled some fields.
        state = RewardState{};
        const std::optional<std::string> aside = keepAside(kStateKey, text);
        engine::Debug::logWarning("RewardManager: сохранённое состояние наград в '" +
                                      Preferences::filePath() + "' (" + kStateKey +
                                      ") не читается (" + error + "), начинаем с пустого; " +
                                      (aside ? "прочитанный текст сохранён в '" + *aside + "'"
                                             : std::string("сохранить его рядом не удалось")),
                                  this);
        return;
    }
    // A state past the bounds keeps what fits. The whole text is kept beside the preferences
    // file first; then the cut state is stored at once, so the next start reads it alone. When
    // no copy could be written the stored text stays as it is until the state next changes.
    if (const std::string cut = RewardStateLimits::trim(state); !cut.empty()) {
        // The copy is made from the text as read, because state has already been cut by this
        // point.
        const std::optional<std::string> aside = keepAside(kStateKey, text);
        engine::Debug::logWarning(
            "RewardManager: состояние наград в '" + Preferences::filePath() + "' (" + kStateKey +
                ") больше допустимого: " + cut + "; оставлено то, что помещается, " +
                (aside ? "полное состояние сохранено в '" + *aside + "'"
                       : std::string("полное состояние сохранить рядом не удалось")),
            this);
        if (aside) SaveState();
    }
    // For stored names A, B, A the index holds A at 0 and B at 1: emplace ignores the third entry,
    // and later reads and writes of A use position 0.
    for (std::size_t i = 0; i < state.flags.size(); ++i)
        flagPositions_.emplace(state.flags[i].name, i);  // a repeated name: its first entry
}

// The queue, the delivered keys, the completed ids and the flags go out together as one record. A
// method that changes any of them has to end in this call, or the change is lost at exit.
void RewardManager::SaveState() {
    Preferences::setString(kStateKey, engine::JsonRecord::write(state, -1));
    Preferences::save();
}

void RewardManager::MigrateLegacyPending() {
    const std::string text = Preferences::getString(kPendingKey);
    if (text.empty()) return;
    std::string error;
    std::optional<PendingRewards> old = engine::JsonRecord::read<PendingRewards>(text, &error);
    // A record that cannot be taken whole (unreadable, or more items than an entitlement holds)
    // is copied beside the preferences file before the key goes. Without the copy the key stays
    // and nothing is migrated: the next start tries again, so no item is lost and none is paid
    // twice.
    std::string problem;
    if (!old)
        problem = "не читается (" + error + ")";
    else if (const std::string cut = RewardStateLimits::trim(*old); !cut.empty())
        problem = "больше допустимого: " + cut;
    if (!problem.empty()) {
        const std::optional<std::string> aside = keepAside(kPendingKey, text);
        std::string outcome =
            "сохранить её рядом не удалось, запись оставлена до следующего запуска";
        if (aside)
            outcome = std::string(old ? "перенесено то, что помещается, " : "") +
                      "полная запись сохранена в '" + *aside + "'";
        engine::Debug::logWarning("RewardManager: старая запись наград в '" +
                                      Preferences::filePath() + "' (" + kPendingKey + ") " +
                                      problem + "; " + outcome,
                                  this);
        // Returning here skips the deletion below, which is what keeps the record for the next
        // start.
        if (!aside) return;
    }
    if (old && (!old->items.empty() || old->money > 0 || old->experience > 0))
        AddEntitlement("legacy_pending", old->items, old->money, old->experience, 0, false, {}, {},
                       {}, false);
    // The key goes only after AddEntitlement has stored the new entry, so a stop between the two
    // steps leaves the record in at least one place. If migration then runs again while that entry
    // is still queued, the fixed id updates it instead of adding a second one.
    Preferences::deleteKey(kPendingKey);
    Preferences::save();
}

// Doubt counts as having saves: without a game manager, or on a file system error, the answer is
// true. A false answer can wipe the reward progress, so it is given only when the file is known to
// be absent.
bool RewardManager::QRNHasSaves() const {
    gameManager* game = gameManager::Instance();
    if (!game) return true;
    std::error_code error;
    const std::filesystem::path file = game->getDataPath() + game->getDataName() + ".txt";
    const bool exists = std::filesystem::exists(file, error);
    return error ? true : exists;
}

void RewardManager::ReconcileWithQRNSave() {
    if (!resetProgressWhenNoQRNSave) return;
    // The linked mark tells a deleted save from one not yet made. With a save present the mark
    // becomes 1. With no save and mark 1, a save existed earlier, so the progress is reset. With
    // no save and mark 0, nothing happens, and rewards earned before the first save are kept.
    if (QRNHasSaves()) {
        Preferences::setInt(kSaveLinkedKey, 1);
        Preferences::save();
    } else if (Preferences::getInt(kSaveLinkedKey, 0) == 1) {
        ResetRewardProgress();
        // Cleared after the reset, so the next start without a save does not reset again, while a
        // stop in between repeats the reset rather than skipping it.
        Preferences::setInt(kSaveLinkedKey, 0);
        Preferences::save();
    }
}

engine::Task RewardManager::FlushRoutine() {
    for (;;) {
        // The bound keeps passes at least half a second apart even for a setting of 0 or less; the
        // default of 2 is used as it is. The setting is read anew each round, so a change applies
        // from the next wait.
        co_await engine::WaitForSeconds{std::max(0.5f, flushCheckInterval)};
        TryDeliverEntitlements();
    }
}

// ---- entitlements ----

std::string RewardManager::RangeKey(const LevelRange& range) {
    // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
    return std::string("R").append(std::to_string(range.startLevel)) + "_" +
           std::to_string(range.endLevel);
}

// Both ends belong to the range, and the first match wins where ranges overlap. With the default
// ranges level 14 gives {14, 15} and level 1 gives null. The pointer refers into the caller's
// vector and must not outlive a change to it.
const LevelRange* RewardManager::FindRange(const std::vector<LevelRange>& ranges, int level) {
    for (const LevelRange& r : ranges)
        if (r.startLevel <= level && level <= r.endLevel) return &r;
    return nullptr;
}

// Adds or updates the entitlement with this id, stores the queue and then tries to deliver at
// once, so with a player in a fitting scene the goods can arrive before the call returns. Storing
// first means that an entitlement that has to wait survives a restart.
void RewardManager::AddEntitlement(const std::string& id, const std::vector<ItemReward>& items,
                                   int money, int experience, int inventorySlots, bool perRange,
                                   const std::vector<LevelRange>& ranges,
                                   const std::vector<std::string>& flagsOn,
                                   const std::vector<std::string>& flagsOff,
                                   bool preventRedelivery) {
    EnsureInitialized();
    // Only entitlements added with preventRedelivery are recorded in this list; the id of any
    // other can be queued afresh once it has been delivered and pruned.
    if (contains(state.completedEntitlementIds, id)) {
        Log("RewardManager: право '" + id + "' уже выдано полностью и повторно не выдаётся");
        return;
    }
    auto it = std::find_if(state.entitlements.begin(), state.entitlements.end(),
                           [&](const Entitlement& e) { return e.id == id; });
    if (it == state.entitlements.end()) {
        Entitlement made;
        made.id = id;
        state.entitlements.push_back(made);
        // push_back may move the whole vector, so the iterator is taken again from the new end.
        it = state.entitlements.end() - 1;
    }
    // An entry updated in place keeps its delivered keys: a range it served is not served again.
    it->items = items;
    it->money = money;
    it->experience = experience;
    it->inventorySlots = inventorySlots;
    it->perRange = perRange;
    it->ranges = ranges;
    it->flagsOn = flagsOn;
    it->flagsOff = flagsOff;
    it->preventRedelivery = preventRedelivery;
    SaveState();
    Log("RewardManager: добавлено право '" + id + "' (perRange=" + (perRange ? "True" : "False") +
        ")");
    TryDeliverEntitlements();
}

bool RewardManager::EnqueuePresetEntitlement(const std::string& presetName,
                                             const std::string& entitlementId) {
    const RewardPreset* preset = GetPreset(presetName);
    if (!preset) return false;
    // Left empty when the preset has no level restriction, which delivery reads as any scene. A
    // restricted preset without ranges of its own gets the manager's defaults.
    std::vector<LevelRange> ranges;
    if (preset->useLevelRestriction)
        ranges = preset->allowedLevels.empty() ? defaultLevelRanges : preset->allowedLevels;
    // A negative amount becomes 0, which delivery treats as nothing to grant.
    const int money = preset->giveMoney ? std::max(0, preset->moneyAmount) : 0;
    const int experience = preset->giveExperience ? std::max(0, preset->experienceAmount) : 0;
    // With the default id, a second call while the first entry is still queued updates that entry
    // instead of adding another.
    AddEntitlement(entitlementId.empty() ? "preset_" + presetName : entitlementId, preset->items,
                   money, experience, 0, preset->perRangeDelivery, ranges, preset->setFlagsOn,
                   preset->setFlagsOff, false);
    // True means that the preset was queued, not that it has reached the player.
    return true;
}

// Makes one pass over the queue. Each entry gets a key for the current scene, is skipped if
// already served, and otherwise has its goods granted, its flags set and the key noted. Pruning
// and both saves follow once for the whole pass, and only if something was delivered.
void RewardManager::TryDeliverEntitlements() {
    EnsureInitialized();
    if (state.entitlements.empty()) return;
    const int level = activeLevel();
    bool delivered = false;
    SceneObject* savePlayer = nullptr;
    for (Entitlement& e : state.entitlements) {
        // An entitlement without ranges has this single key and fits any scene. One with ranges
        // takes the key of the range around the current scene: with the defaults, scene 5 gives
        // R2_13, while scene 1 fits none and leaves it waiting.
        std::string key = "global";
        if (!e.ranges.empty()) {
            const LevelRange* range = FindRange(e.ranges, level);
            if (!range) continue;
            key = RangeKey(*range);
        }
        // With perRange each key is served once, so after R2_13 a visit to scene 14 still delivers
        // R14_15. Without it, one delivered key of any range closes the entitlement.
        if (e.perRange ? contains(e.deliveredKeys, key) : !e.deliveredKeys.empty()) continue;
        const bool goods =
            !e.items.empty() || e.money > 0 || e.experience > 0 || e.inventorySlots > 0;
        SceneObject* player = nullptr;
        // Flags alone need no player, so an entitlement of flags is delivered in a scene without
        // one too. Goods stay queued until a later pass finds the main player.
        if (goods) {
            player = QRN_Utils::findMainPlayerOnScene();
            if (!player) continue;
            // A failed grant (a missing component) still counts the key as served.
            if (e.experience > 0) GrantExperience(player, e.experience);
            if (e.money > 0) GrantMoney(player, e.money);
            if (e.inventorySlots > 0) GrantInventorySlots(player, e.inventorySlots);
            for (const ItemReward& item : e.items)
                if (!item.itemName.empty() && item.amount > 0)
                    GrantItem(player, item.itemName, item.amount, &player->transform(), 0, 0);
            savePlayer = player;
        }
        // Flags are switched on first, so a name in both lists ends up false. The internal setter
        // is used because the public one would store the whole state once for each flag.
        for (const std::string& name : e.flagsOn) SetRewardFlagInternal(name, true);
        for (const std::string& name : e.flagsOff) SetRewardFlagInternal(name, false);
        e.deliveredKeys.push_back(key);
        delivered = true;
        Log("RewardManager: право '" + e.id + "' выдано для диапазона " + key);
    }
    if (!delivered) return;
    // Pruning moves and removes entries, so it has to wait until the loop no longer holds a
    // reference into the vector. For the same reason nothing called inside the loop may add an
    // entitlement.
    PruneCompleted();
    SaveState();
    // Stays null when only flags were delivered; they live in the reward state, so the game itself
    // needs no save.
    if (savePlayer) SaveQRNGame(savePlayer);
}

// A perRange entitlement is complete when each of its ranges has a delivered key. With the four
// default ranges, R2_13 and R14_15 alone keep it queued until R16_17 and R18_21 are there too.
bool RewardManager::isComplete(const Entitlement& e) const {
    if (!e.perRange) return !e.deliveredKeys.empty();
    if (e.ranges.empty()) return contains(e.deliveredKeys, "global");
    return std::all_of(e.ranges.begin(), e.ranges.end(),
                       [&](const LevelRange& r) { return contains(e.deliveredKeys, RangeKey(r)); });
}

void RewardManager::PruneCompleted() {
    // From the last entitlement to the first, as the ids are recorded; the recorded ids are
    // looked up in a set and the complete entries leave in one compaction, so the pass is
    // linear in the state.
    std::unordered_set<std::string, engine::SeededHash, std::equal_to<>> recorded(
        state.completedEntitlementIds.begin(), state.completedEntitlementIds.end());
    // The verdicts are kept for a second loop, because ids are recorded from last to first while
    // the remaining entries have to shift from first to last.
    std::vector<bool> complete(state.entitlements.size(), false);
    for (std::size_t i = state.entitlements.size(); i-- > 0;) {
        const Entitlement& e = state.entitlements[i];
        if (!isComplete(e)) continue;
        complete[i] = true;
        // insert reports false for an id already in the set, so no id is appended twice.
        if (e.preventRedelivery && recorded.insert(e.id).second)
            state.completedEntitlementIds.push_back(e.id);
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < state.entitlements.size(); ++i) {
        if (complete[i]) continue;
        // With A, B, C and only B complete, A stays at 0, C moves to 1, and the resize to 2 drops
        // the leftover slot. The check avoids moving an entry onto itself.
        if (kept != i) state.entitlements[kept] = std::move(state.entitlements[i]);
        ++kept;
    }
    state.entitlements.resize(kept);
}

// ---- grants ----

SceneObject* RewardManager::ResolvePlayer(SceneObject* target) const {
    // The result is null when no target is given and the scene has no main player; the direct
    // gives take that as the sign to queue.
    return target ? target : QRN_Utils::findMainPlayerOnScene();
}

bool RewardManager::GrantExperience(SceneObject* player, int amount) {
    playerComponentsManager* registry = registryOf(player);
    playerExperienceSystem* experience =
        registry ? registry->mainPlayerExperienceSystem.get() : nullptr;
    // False means that the player lacks the component and nothing was granted, which lets
    // GiveExperience skip the game save.
    if (!experience) return false;
    experience->getExperienceAmount(amount, &player->transform(), true, "");
    Log("RewardManager: выдано " + std::to_string(amount) + " опыта");
    return true;
}

bool RewardManager::GrantMoney(SceneObject* player, int amount) {
    playerComponentsManager* registry = registryOf(player);
    currencySystem* money = registry ? registry->getCurrencySystem() : nullptr;
    if (!money) return false;
    // The amount is passed as a float, which holds whole numbers exactly up to 16777216.
    money->increaseTotalMoneyAmount(static_cast<float>(amount), 0);
    Log("RewardManager: выдано " + std::to_string(amount) + " кредитов");
    return true;
}

bool RewardManager::GrantInventorySlots(SceneObject* player, int amount) {
    playerComponentsManager* registry = registryOf(player);
    inventoryManager* inventory = registry ? registry->getInventoryManager() : nullptr;
    // The inventory manager is fetched only to check that the player has one; the slots are added
    // through the player object.
    if (!inventory) return false;
    applyDamage::addInventoryExtraSpace(player, amount);
    Log("RewardManager: выдано " + std::to_string(amount) + " слотов инвентаря");
    return true;
}

bool RewardManager::GrantItem(SceneObject* player, const std::string& itemName, int amount,
                              Transform* spawnPosition, float forceAmount,
                              float maxRadiusToInstantiate) {
    // What does not fit is dropped as a pickup where the player stands.
    applyDamage::giveInventoryObjectToCharacter(player, itemName, amount, spawnPosition,
                                                forceAmount, maxRadiusToInstantiate,
                                                engine::ForceMode::Impulse, 0, false, false, true);
    Log("RewardManager: выдано " + std::to_string(amount) + "x " + itemName);
    return true;
}

void RewardManager::SaveQRNGame(SceneObject* player) {
    playerComponentsManager* registry = registryOf(player);
    saveGameSystem* saves = registry ? registry->getSaveGameSystem() : nullptr;
    if (!saves) return;
    // A negative slot means that none is active, and the number in the saveNumber preference is
    // used instead, or 0 if that is absent. So -1 with a stored 3 saves to slot 3.
    int slot = saves->getCurrentActiveSaveSlot();
    if (slot < 0) slot = Preferences::getInt("saveNumber", 0);
    saves->saveGameOnHiddenSlotIndex(slot);
    Log("RewardManager: принудительно сохранили инвентарь/прогресс QRN в слот " +
        std::to_string(slot));
}

// ---- direct gives ----

bool RewardManager::GiveMoney(int amount, SceneObject* targetPlayer) {
    // True means that the money was paid now or queued for later. False means an amount of 0 or
    // less, or a player without a currency system; neither case is queued.
    if (amount <= 0) return false;
    SceneObject* player = ResolvePlayer(targetPlayer);
    if (!player) {
        // A new GUID for each call keeps queued gifts apart: with a fixed id, a second gift of 50
        // would overwrite the first instead of adding to it.
        AddEntitlement("money_" + newGuid(), {}, amount, 0, 0, false, {}, {}, {}, false);
        return true;
    }
    if (!GrantMoney(player, amount)) return false;
    SaveQRNGame(player);
    return true;
}

bool RewardManager::GiveExperience(int amount, SceneObject* targetPlayer) {
    if (amount <= 0) return false;
    SceneObject* player = ResolvePlayer(targetPlayer);
    if (!player) {
        // Without ranges and perRange the entry is delivered once, in whatever scene a pass first
        // finds the main player.
        AddEntitlement("exp_" + newGuid(), {}, 0, amount, 0, false, {}, {}, {}, false);
        return true;
    }
    if (!GrantExperience(player, amount)) return false;
    SaveQRNGame(player);
    return true;
}

bool RewardManager::GiveItem(const std::string& itemName, int amount, SceneObject* targetPlayer,
                             Transform* spawnPosition, float forceAmount,
                             float maxRadiusToInstantiate) {
    if (itemName.empty()) return false;
    // An amount of 0 or less becomes 1 here, whereas money and experience refuse such amounts.
    amount = std::max(1, amount);
    SceneObject* player = ResolvePlayer(targetPlayer);
    if (!player) {
        // The queued form keeps just the name and the amount. Delivery later uses the player's own
        // position with zero force and radius, whatever was passed to this call.
        ItemReward item;
        item.itemName = itemName;
        item.amount = amount;
        AddEntitlement("item_" + newGuid(), {item}, 0, 0, 0, false, {}, {}, {}, false);
        return true;
    }
    GrantItem(player, itemName, amount, spawnPosition ? spawnPosition : &player->transform(),
              forceAmount, maxRadiusToInstantiate);
    SaveQRNGame(player);
    return true;
}

// The first preset wins if a name repeats. The pointer refers into allPresets and is valid only
// until that vector changes.
RewardPreset* RewardManager::GetPreset(const std::string& presetName) {
    for (RewardPreset& p : allPresets)
        if (p.presetName == presetName) return &p;
    return nullptr;
}

bool RewardManager::GivePreset(const std::string& presetName) {
    RewardPreset* preset = GetPreset(presetName);
    if (!preset) {
        if (showDebugPrint)
            engine::Debug::logError("RewardManager: пресет '" + presetName + "' не найден!", this);
        return false;
    }
    // The preset calls back into the direct gives of this manager. useSaveSystem decides whether
    // its once-per-range marks are read and written.
    return preset->Give(*this, useSaveSystem);
}

// ---- flags ----

void RewardManager::SetRewardFlagInternal(const std::string& name, bool value) {
    if (name.empty()) return;
    // A new name is given the index its entry is about to take: with two flags stored it gets 2,
    // and push_back then fills position 2. For a known name emplace changes nothing and returns
    // the old position. Positions stay valid because flags are never removed singly, only cleared
    // together with the index.
    const auto [at, added] = flagPositions_.emplace(name, state.flags.size());
    if (added) {
        FlagEntry made;
        made.name = name;
        state.flags.push_back(made);
    }
    state.flags[at->second].value = value;
}

void RewardManager::SetRewardFlag(const std::string& name, bool value) {
    EnsureInitialized();
    SetRewardFlagInternal(name, value);
    SaveState();
}

bool RewardManager::HasRewardFlag(const std::string& name) {
    EnsureInitialized();
    // Tells whether the flag was ever set to either value: one set to false still gives true here,
    // while GetRewardFlag returns its value.
    return flagPositions_.find(name) != flagPositions_.end();
}

bool RewardManager::GetRewardFlag(const std::string& name, bool defaultValue) {
    EnsureInitialized();
    const auto at = flagPositions_.find(name);
    return at == flagPositions_.end() ? defaultValue : state.flags[at->second].value;
}

// ---- reset ----

int RewardManager::GetGeneration() {
    // Read straight from the preferences, so it works without a live manager; before the first
    // reset it is 0.
    return Preferences::getInt(kGenerationKey, 0);
}

void RewardManager::ResetRewardProgress() {
    // Set here so that, if the reset comes before any other use, a later EnsureInitialized does
    // not load or migrate anything into the emptied state.
    initialized_ = true;
    state = RewardState{};
    flagPositions_.clear();
    SaveState();
    // The daily-rewards package's own keys: the cycle starts again with the new game.
    // Without a package in the scene its first instance's keys are those of instance number 1.
    engine::DailyRewardsService* daily = engine::DailyRewardsService::instance();
    const std::vector<std::string> dailyKeys =
        daily ? daily->preferenceKeys()
              : std::vector<std::string>{"LastReward", "LastRewardTime", "DebugTime",
                                         "DailyRewardsLastSeen_1"};
    for (const std::string& key : dailyKeys) Preferences::deleteKey(key);
    Preferences::deleteKey(kPendingKey);
    // The counter itself survives the reset and grows by one each time, so a remembered number
    // that differs shows that a reset has happened since.
    const int generation = GetGeneration() + 1;
    Preferences::setInt(kGenerationKey, generation);
    Preferences::save();
    Log("RewardManager: прогресс наград сброшен (нет сейвов QRN), поколение " +
        std::to_string(generation));
    // Raised last, so listeners already see the empty state, the deleted keys and the new
    // generation.
    onRewardProgressReset.invoke();
}

// ---- test operations ----

void RewardManager::TestGiveItem() {
    // The test operations use the ordinary gives, so they have lasting effects: they save the
    // game, or queue a real entitlement when there is no player.
    GiveItem(testItemName, testItemAmount);
}
void RewardManager::TestGiveMoney() {
    GiveMoney(testMoneyAmount);
}
void RewardManager::TestGiveExperience() {
    GiveExperience(testExpAmount);
}
void RewardManager::TestGivePreset() {
    GivePreset(testPresetName);
}
