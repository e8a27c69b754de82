/*
 * Picks an entry at random, by fixed index or by name, and passes its index to activateEvent,
 * which checks the entry's own switch and its probability before invoking the callbacks. The
 * component-wide switches are tested in the two picking methods only, so a direct activateEvent
 * call works even while those are ignored.
 */
#include "src/core/events/randomEventSystem.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/math/random.h"

void randomEventSystem::callRandomEvent() {
    if (callsIgnored()) return;
    // The upper bound is excluded, so three entries give 0 to 2. An empty list or a fixed index
    // out of range is caught by the bounds check in activateEvent.
    const int index = useSameIndexValue
                          ? sameIndexValueToUse
                          : engine::Random::range(0, static_cast<int>(randomEventInfoList.size()));
    activateEvent(index);
}

void randomEventSystem::callRandomEventByName(const std::string& eventName) {
    if (callsIgnored()) return;
    for (std::size_t i = 0; i < randomEventInfoList.size(); ++i)
        if (randomEventInfoList[i].Name == eventName) {
            activateEvent(static_cast<int>(i));
            return;
        }
}

void randomEventSystem::activateEvent(int index) {
    if (index < 0 || index >= static_cast<int>(randomEventInfoList.size())) return;
    currentEventInfo = &randomEventInfoList[static_cast<std::size_t>(index)];
    randomEventInfo& entry = *currentEventInfo;
    if (!entry.eventEnabled) return;
    if (showDebugPrint) engine::Debug::log(entry.Name, this);

    if (entry.useProbabilityToActivateEvent) {
        // r is one of 0..99 and passes below the percentage: 0 % never fires, 100 % always.
        const int r = engine::Random::range(0, 100);
        // At 25 the values 0 to 24 pass, one in four. Whole draws round fractions up: 0.5 lets
        // only 0 through, which is 1 %.
        const bool passed = static_cast<float>(r) < entry.probabilityToActivateEvent;
        if (showDebugPrint)
            engine::Debug::log(
                "probability result " + std::to_string(r) + " " + (passed ? "True" : "False"),
                this);
        // A failed draw leaves before the entry can be disabled, so a one-time entry stays
        // available for another try.
        if (!passed) return;
    }

    entry.eventToActive.invoke();
    if (entry.disableEventAfterActivation) entry.eventEnabled = false;
    if (showDebugPrint) engine::Debug::log(entry.Name + " event activated properly", this);
}

const engine::MessageTable* randomEventSystem::messageTable() const {
    using E = randomEventSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("callRandomEvent", &E::callRandomEvent)
            .add("callRandomEventByName", &E::callRandomEventByName)
            .add("activateEvent", &E::activateEvent)
            .add("setRandomEventsEnabledState", &E::setRandomEventsEnabledState)
            .add("setIgnoreRandomEventActiveState", &E::setIgnoreRandomEventActiveState);
    return &table;
}
