// The base of every placed machine: its type name, its two sockets, which station types it may
// be linked with, the stations linked with it and the energy station feeding it. The kinds
// override the virtual operations to react to links and energy.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

class craftingSocket;
class energyStationSystem;

class craftingStationSystem : public engine::Behaviour {
  public:
    std::string stationName;
    bool inputSockedEnabled = true;
    bool outputSocketEnabled = true;
    Ref<craftingSocket> inputSocket;
    Ref<craftingSocket> outputSocket;
    bool chechSocketsOnStart = false;
    std::vector<std::string> stationToConnectNameList;
    Ref<energyStationSystem> currentEnergyStationSystem;
    bool removeRemainEnergyOnRemoveEnergyStation = false;
    bool useInfiniteEnergy = false;
    bool energyStationAssigned = false;
    std::vector<Ref<craftingStationSystem>> craftingStationSystemConnectedList;
    bool useEventOnInputConnected = false;
    Event<> eventOnInputConnected;
    bool useEventOnInputRemoved = false;
    Event<> eventOnInputRemoved;
    bool useEventOnOutputConnected = false;
    Event<> eventOnOutputConnected;
    bool useEventOnOutputRemoved = false;
    Event<> eventOnOutputRemoved;

    void start() override;

    virtual void setInputSocket(craftingSocket* socket);
    virtual void removeInputSocket();
    virtual void setOutputSocket(craftingSocket* socket);
    virtual void removeOutputSocket();
    virtual void sendEnergyValue(float) {}
    virtual void setInfiniteEnergyState(bool state) { useInfiniteEnergy = state; }
    virtual void checkStateOnSetInput() {}
    virtual void checkStateOnSetOuput() {}
    virtual void checkStateOnRemoveInput() {}
    virtual void checkStateOnRemoveOuput() {}
    virtual void setCurrentEnergyStationSystem(energyStationSystem* station);
    virtual void checkEnergyStationOnStateChange() {}
    virtual void checkStateOnTakeObjectBack();

    const std::string& getStationName() const { return stationName; }
    void addCraftingStationSystem(craftingStationSystem* station);
    void removeCraftingStationSystem(craftingStationSystem* station);
    void clearCraftingStationSystemList() { craftingStationSystemConnectedList.clear(); }
    bool isConnectedTo(const craftingStationSystem* station) const;
    // The station held by the output socket, or none.
    craftingStationSystem* stationOnOutput() const;
};
