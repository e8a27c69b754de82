/*
 * Keeps a list of named stats, changes them on request and tells listeners what happened. A change
 * finds its stat, drops the request if stats are inactive or the amount is not finite, stores the
 * new value and then sends an event. Increases, uses and switches report through notify, which
 * chooses between the stat's own events and its handler object, while the value updates send a
 * separate event with index and value. Starting values must be in the list, or in the template
 * loaded over it, before initializeStatsValues announces them.
 */
#include "src/progression/playerStatsSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "src/progression/stats/statType.h"
#include "src/progression/stats/statsSettingsTemplate.h"

// With duplicate names the lowest index wins, so changes made through find or indexOf reach only
// the first of them.
int playerStatsSystem::indexOf(const std::string& statName) const {
    for (size_t i = 0; i < statInfoList.size(); ++i)
        if (statInfoList[i].Name == statName) return static_cast<int>(i);
    return -1;
}

playerStatsSystem::statInfo* playerStatsSystem::find(const std::string& statName) {
    const int i = indexOf(statName);
    // The pointer aims into statInfoList and holds only until the list grows or is reordered, so
    // use it within the call.
    return i < 0 ? nullptr : &statInfoList[static_cast<size_t>(i)];
}

float playerStatsSystem::getStatValue(const std::string& statName) {
    const statInfo* s = find(statName);
    // maxAmountOf relies on the negative answer to tell that a linked stat is absent.
    return s ? s->currentValue : -1.0f;
}

bool playerStatsSystem::getBoolStatValue(const std::string& statName) {
    const statInfo* s = find(statName);
    return s && s->currentBoolState;
}

float playerStatsSystem::getStatValueByIndex(int statIndex) {
    if (statIndex < 0 || statIndex >= static_cast<int>(statInfoList.size())) return -1.0f;
    return statInfoList[static_cast<size_t>(statIndex)].currentValue;
}

int playerStatsSystem::getStatValueIndex(const std::string& statName) {
    return indexOf(statName);
}

std::string playerStatsSystem::getStatName(int index) {
    if (index < 0 || index >= static_cast<int>(statInfoList.size())) return "";
    return statInfoList[static_cast<size_t>(index)].Name;
}

std::vector<std::string> playerStatsSystem::getStatsNames() {
    std::vector<std::string> names;
    names.reserve(statInfoList.size());
    for (const statInfo& s : statInfoList) names.push_back(s.Name);
    return names;
}

// The fixed maximum, or another stat's value; an absent or negative other stat leaves the stat
// uncapped from above (its own amount is the maximum).
float playerStatsSystem::maxAmountOf(statInfo& stat) {
    float maximum = stat.maxAmount;
    if (stat.useOtherStatAsMaxAmount) {
        maximum = getStatValue(stat.otherStatAsMaxAmountName);
        // With this stat at 40 and no linked stat found, the maximum becomes 40, so comparing
        // against it trims nothing.
        if (maximum < 0) maximum = stat.currentValue;
    }
    // Holds the last maximum worked out, for whichever stat was asked about; plain queries
    // overwrite it too.
    currentMaxAmount = maximum;
    return maximum;
}

float playerStatsSystem::getStatMaxAmountByIndex(int statIndex) {
    if (statIndex < 0 || statIndex >= static_cast<int>(statInfoList.size())) return -1.0f;
    return maxAmountOf(statInfoList[static_cast<size_t>(statIndex)]);
}

float playerStatsSystem::getStatMaxAmountByName(const std::string& statName) {
    statInfo* s = find(statName);
    if (!s || !s->useMaxAmount) return -1.0f;
    return maxAmountOf(*s);
}

bool playerStatsSystem::isStatOnMaxAmount(const std::string& statName) {
    statInfo* s = find(statName);
    if (!s || !s->useMaxAmount) return false;
    // A stat at or above its maximum counts as full. If the linked stat is absent, the maximum
    // equals the amount and the answer is true.
    return maxAmountOf(*s) <= s->currentValue;
}

bool playerStatsSystem::checkIfStatValueAvailable(const std::string& statName, int statAmount) {
    const statInfo* s = find(statName);
    return s && static_cast<float>(statAmount) <= s->currentValue;
}

void playerStatsSystem::clamp(statInfo& stat) {
    // The floor comes first because maxAmountOf may answer with the stat's own amount. With -5
    // stored and no linked stat found, the amount becomes 0 and so does the maximum. In the other
    // order -5 would be taken as the maximum and the stat would end at -5.
    if (stat.currentValue < 0) stat.currentValue = 0;
    const float maximum = maxAmountOf(stat);
    if (stat.currentValue > maximum) stat.currentValue = maximum;
}

// NaN or infinite amounts would poison the stat and everything mirrored from it.
static bool badAmount(const std::string& operation, const std::string& statName, float value) {
    if (std::isfinite(value)) return false;
    engine::Debug::logWarning("WARNING: the stat " + statName + " was given an invalid amount in " +
                              operation + ", the stat keeps its value");
    return true;
}

void playerStatsSystem::increasePlayerStat(const std::string& statName, float statExtraValue) {
    statInfo* s = playerStatsActive ? find(statName) : nullptr;
    // The stat is tested first, so a bad amount gives no warning when the stat is absent or stats
    // are inactive.
    if (!s || badAmount("increasePlayerStat", statName, statExtraValue)) return;
    s->currentValue += statExtraValue;
    if (s->useMaxAmount) clamp(*s);
    // Listeners get the requested amount, not the part that fitted: 90 of 100 raised by 20 stores
    // 100 and reports 20. The value is stored first, so a listener that reads the stat sees the
    // result.
    notify(*s, notification::increase, statExtraValue);
}

void playerStatsSystem::increaseExtraPlayerStat(const std::string& statName, float statExtraValue) {
    statInfo* s = playerStatsActive ? find(statName) : nullptr;
    if (!s || badAmount("increaseExtraPlayerStat", statName, statExtraValue)) return;
    s->currentValue += statExtraValue;
    s->extraCurrentValue += statExtraValue;
    if (s->useMaxAmount) clamp(*s);
    notify(*s, notification::increase, statExtraValue);
}

void playerStatsSystem::usePlayerStat(const std::string& statName, float statValueToUse) {
    statInfo* s = playerStatsActive ? find(statName) : nullptr;
    if (!s || badAmount("usePlayerStat", statName, statValueToUse)) return;
    // The floor of 0 applies with or without a maximum: using 8 of 5 leaves 0 and still reports 8.
    s->currentValue = std::max(0.0f, s->currentValue - statValueToUse);
    notify(*s, notification::use, statValueToUse);
}

void playerStatsSystem::usePlayerStatByIndex(int statIndex, float statValueToUse) {
    if (!playerStatsActive || statIndex < 0 || statIndex >= static_cast<int>(statInfoList.size()))
        return;
    // Going through the name reuses the checks and the event of usePlayerStat.
    usePlayerStat(statInfoList[static_cast<size_t>(statIndex)].Name, statValueToUse);
}

void playerStatsSystem::addOrRemovePlayerStatAmount(const std::string& statName,
                                                    float amountToUse) {
    statInfo* s = playerStatsActive ? find(statName) : nullptr;
    if (!s || badAmount("addOrRemovePlayerStatAmount", statName, amountToUse)) return;
    s->currentValue += amountToUse;
    if (s->currentValue < 0)
        s->currentValue = 0;
    else if (s->useMaxAmount)
        s->currentValue = std::min(s->currentValue, maxAmountOf(*s));
    // The sign picks the event, and a removal is reported as a positive amount: -30 on a stat of
    // 20 stores 0 and sends use with 30. An amount of 0 also goes out as use.
    if (amountToUse > 0)
        notify(*s, notification::add, amountToUse);
    else
        notify(*s, notification::use, -amountToUse);
}

void playerStatsSystem::updateStatValue(const std::string& statName, float newValue) {
    const int index = playerStatsActive ? indexOf(statName) : -1;
    if (index < 0 || badAmount("updateStatValue", statName, newValue)) return;
    statInfo& s = statInfoList[static_cast<size_t>(index)];
    s.currentValue = newValue;
    // Clamping comes before the event, so 130 set on a stat with a maximum of 100 sends 100.
    // notify is not called, so the increase and use events and the handler stay silent.
    if (s.useMaxAmount) clamp(s);
    if (s.useEventToSendValueOnUpdateStat)
        s.eventToSendValueOnUpdateStat.invoke(index, s.currentValue);
}

void playerStatsSystem::updateStatValue(int statIndex, float newValue) {
    updateStatValue(getStatName(statIndex), newValue);
}

void playerStatsSystem::updateStatValueExternally(const std::string& statName, float newValue) {
    const int index = playerStatsActive ? indexOf(statName) : -1;
    if (index < 0 || badAmount("updateStatValueExternally", statName, newValue)) return;
    statInfo& s = statInfoList[static_cast<size_t>(index)];
    s.currentValue = newValue;
    if (s.useMaxAmount) clamp(s);
    // This event has its own flag, so a listener can follow external updates without hearing those
    // made through updateStatValue.
    if (s.useEventToSendValueOnUpdateStatExternally)
        s.eventToSendValueOnUpdateStatExternally.invoke(index, s.currentValue);
}

void playerStatsSystem::updateStatValueExternally(int statIndex, float newValue) {
    updateStatValueExternally(getStatName(statIndex), newValue);
}

void playerStatsSystem::enableOrDisableBoolPlayerStat(const std::string& statName,
                                                      bool boolStateValue) {
    statInfo* s = playerStatsActive ? find(statName) : nullptr;
    if (!s) return;
    s->currentBoolState = boolStateValue;
    notify(*s, notification::activateBool, 0, boolStateValue);
}

void playerStatsSystem::updateBoolStatValue(const std::string& statName, bool boolStateValue) {
    if (!playerStatsActive) return;
    // There is no break: all stats sharing the name are set. No event is sent, unlike in
    // enableOrDisableBoolPlayerStat.
    for (statInfo& s : statInfoList)
        if (s.Name == statName) s.currentBoolState = boolStateValue;
}

void playerStatsSystem::increasePlayerStateOfTemporalStat(float statExtraValue) {
    if (temporalStatName.empty()) return;
    increasePlayerStat(temporalStatName, statExtraValue);
    // The name serves for one call, even if the increase was refused; the next one needs
    // setTemporalStatName again.
    temporalStatName.clear();
}

// A stat set to use a handler notifies only the handler; one without a handler stays silent.
void playerStatsSystem::notify(statInfo& stat, notification kind, float amount, bool state) {
    // Both switches must cover the same kinds, or a new kind would be lost for one group of stats.
    // The number kinds read amount, the yes/no kinds read state, and the two on-component kinds
    // carry neither.
    if (stat.useCustomStatTypeForEvents) {
        statType* handler = stat.customStatType.get();
        if (!handler) return;
        switch (kind) {
            case notification::initAmount:
                handler->eventToInitializeStat(amount);
                break;
            case notification::initBool:
                handler->eventToInitializeBoolStat(state);
                break;
            case notification::initAmountOnComponent:
                handler->eventToInitializeStatOnComponent();
                break;
            case notification::initBoolOnComponent:
                handler->eventToInitializeBoolStatOnComponent();
                break;
            case notification::increase:
                handler->eventToIncreaseStat(amount);
                break;
            case notification::use:
                handler->eventToUseStat(amount);
                break;
            case notification::add:
                handler->eventToAddAmount(amount);
                break;
            case notification::activateBool:
                handler->eventToActivateBoolStat(state);
                break;
        }
        return;
    }
    switch (kind) {
        case notification::initAmount:
            stat.eventToInitializeStat.invoke(amount);
            break;
        case notification::initBool:
            stat.eventToInitializeBoolStat.invoke(state);
            break;
        case notification::initAmountOnComponent:
            stat.eventToInitializeStatOnComponent.invoke();
            break;
        case notification::initBoolOnComponent:
            stat.eventToInitializeBoolStatOnComponent.invoke();
            break;
        case notification::increase:
            stat.eventToIncreaseStat.invoke(amount);
            break;
        case notification::use:
            stat.eventToUseStat.invoke(amount);
            break;
        case notification::add:
            stat.eventToAddAmount.invoke(amount);
            break;
        case notification::activateBool:
            stat.eventToActivateBoolStat.invoke(state);
            break;
    }
}

void playerStatsSystem::initializeStatsValues() {
    if (!playerStatsActive || !initializeStatsValuesAtStartActive) return;
    bool templateApplied = false;
    // On a fresh game the template replaces the listed values before they are announced. While
    // loading a game it is skipped, so that values already restored are not overwritten.
    if (initializeValuesWhenNotLoadingFromTemplate && !isLoadingGame) {
        loadSettingsFromTemplate(false);
        templateApplied = true;
    }
    // With this flag set, a fresh game announces its stats only if the template step above ran.
    if (!templateApplied && initializeStatsOnlyWhenLoadingGame && !isLoadingGame) return;
    // By index: a listener may append stats while being notified.
    for (size_t i = 0; i < statInfoList.size(); ++i) {
        // The reference is taken anew on each pass and not used after notify, since an append may
        // move the list. Stats appended meanwhile are announced in the same run.
        statInfo& s = statInfoList[i];
        if (s.initializeStatWithThisValue) {
            if (s.statIsAmount)
                notify(s, notification::initAmount, s.currentValue);
            else
                notify(s, notification::initBool, 0, s.currentBoolState);
        } else {
            notify(s, s.statIsAmount ? notification::initAmountOnComponent
                                     : notification::initBoolOnComponent);
        }
    }
}

void playerStatsSystem::loadSettingsFromTemplate(bool loadingFromEditor) {
    if (!mainStatsSettingsTemplate) return;
    for (statInfo& s : statInfoList) {
        for (const statTemplateInfo& entry : mainStatsSettingsTemplate->statTemplateInfoList) {
            // The first entry with the name wins, and a stat without an entry keeps its values.
            // Nothing is clamped or announced here.
            if (entry.Name != s.Name) continue;
            s.currentValue = entry.currentValue;
            s.currentBoolState = entry.currentBoolState;
            break;
        }
    }
    if (loadingFromEditor) engine::Debug::log("Stats values loaded from template");
}

void playerStatsSystem::saveSettingsToTemplate() {
    if (!mainStatsSettingsTemplate) return;
    auto& list = mainStatsSettingsTemplate->statTemplateInfoList;
    // Clearing first drops entries for stats that are no longer listed. The amounts are stored
    // whole, temporary extra included, unlike in savedAmount.
    list.clear();
    for (const statInfo& s : statInfoList)
        list.push_back({s.Name, s.currentValue, s.currentBoolState});
    engine::Debug::log("States values saved to template");
}

float playerStatsSystem::savedAmount(const statInfo& stat) {
    // An amount of 120 with an extra of 20 saves 100. If use has brought it down to 10, the
    // difference of -10 is saved as 0.
    if (stat.extraCurrentValue > 0)
        return std::max(0.0f, stat.currentValue - stat.extraCurrentValue);
    return stat.currentValue;
}

bool playerStatsSystem::isSavedAmountPossible(const statInfo& stat, float value) {
    // The finite test is needed because NaN fails both comparisons after it and would otherwise
    // pass as possible.
    if (!std::isfinite(value) || value < 0 || value > maxStatAmount) return false;
    if (stat.amountAboveZero && value <= 0) return false;
    // A maximum held by another stat is checked by that stat's own value.
    if (stat.useMaxAmount && !stat.useOtherStatAsMaxAmount && value > stat.maxAmount) return false;
    return true;
}

void playerStatsSystem::awake() {
    // Other characters get no starting events from here; initializeStatsValues has to be called
    // for them.
    if (useByAI) initializeStatsValues();
}
