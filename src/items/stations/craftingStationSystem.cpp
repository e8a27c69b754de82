/*
 * Keeps a station's sockets, its energy link and its list of connected stations. Each change of
 * socket or energy station stores the new state and calls a virtual hook, through which derived
 * stations react. Setters store first and then call the hook, while the socket removers call the
 * hook first and clear afterwards.
 */
#include "src/items/stations/craftingStationSystem.h"

#include <algorithm>

#include "src/items/crafting/craftingSocket.h"
#include "src/items/stations/energyStationSystem.h"

void craftingStationSystem::start() {
    // Sockets already assigned are sent through the setters again, so their events and hooks also
    // run for links that existed before the start.
    if (!chechSocketsOnStart) return;
    if (inputSocket) setInputSocket(inputSocket.get());
    if (outputSocket) setOutputSocket(outputSocket.get());
}

void craftingStationSystem::setInputSocket(craftingSocket* socket) {
    if (!inputSockedEnabled) return;
    inputSocket = socket;
    if (useEventOnInputConnected) eventOnInputConnected.invoke();
    checkStateOnSetInput();
}

void craftingStationSystem::removeInputSocket() {
    if (!inputSockedEnabled) return;
    // The hook runs while the socket is still assigned, so an override can reach the station on
    // it.
    checkStateOnRemoveInput();
    inputSocket = nullptr;
    if (useEventOnInputRemoved) eventOnInputRemoved.invoke();
}

void craftingStationSystem::setOutputSocket(craftingSocket* socket) {
    if (!outputSocketEnabled) return;
    outputSocket = socket;
    if (useEventOnOutputConnected) eventOnOutputConnected.invoke();
    checkStateOnSetOuput();
}

void craftingStationSystem::removeOutputSocket() {
    if (!outputSocketEnabled) return;
    // Clearing the socket first would make stationOnOutput return null, and an energy station
    // could no longer unlink the station it feeds.
    checkStateOnRemoveOuput();
    outputSocket = nullptr;
    if (useEventOnOutputRemoved) eventOnOutputRemoved.invoke();
}

void craftingStationSystem::setCurrentEnergyStationSystem(energyStationSystem* station) {
    currentEnergyStationSystem = station;
    // The flag follows the pointer and both are set before the hook, which can therefore tell
    // linking from unlinking.
    energyStationAssigned = station != nullptr;
    checkEnergyStationOnStateChange();
}

// Stations held by either socket run their removal hooks before this one does. The sockets
// themselves stay assigned.
void craftingStationSystem::checkStateOnTakeObjectBack() {
    for (craftingSocket* socket : {outputSocket.get(), inputSocket.get()}) {
        if (!socket) continue;
        if (craftingStationSystem* held = socket->currentCraftingStationSystemAssigned.get()) {
            held->checkStateOnRemoveInput();
            held->checkStateOnRemoveOuput();
        }
    }
    checkStateOnRemoveInput();
    checkStateOnRemoveOuput();
}

void craftingStationSystem::addCraftingStationSystem(craftingStationSystem* station) {
    // Null and already listed stations are ignored, so each station appears once.
    if (station && !isConnectedTo(station)) craftingStationSystemConnectedList.push_back(station);
}

void craftingStationSystem::removeCraftingStationSystem(craftingStationSystem* station) {
    std::erase_if(craftingStationSystemConnectedList,
                  [station](const Ref<craftingStationSystem>& s) { return s.get() == station; });
}

bool craftingStationSystem::isConnectedTo(const craftingStationSystem* station) const {
    return std::any_of(
        craftingStationSystemConnectedList.begin(), craftingStationSystemConnectedList.end(),
        [station](const Ref<craftingStationSystem>& s) { return s.get() == station; });
}

craftingStationSystem* craftingStationSystem::stationOnOutput() const {
    return outputSocket ? outputSocket->currentCraftingStationSystemAssigned.get() : nullptr;
}
