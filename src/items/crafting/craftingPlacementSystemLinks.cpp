// Linking placed stations in placement mode: the first station aimed at, then the second; a
// compatible pair wires the first's output socket to the second's input socket. Removing a
// station's links undoes every link it takes part in.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/items/crafting/craftedObjectPlacedHelper.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/crafting/craftingSocket.h"
#include "src/items/stations/craftingStationSystem.h"

namespace {

// A missing marker, a marker without an object and an object without a station all give null, so
// callers need a single test.
craftingStationSystem* stationOfMarker(const craftedObjectPlacedHelper* marker) {
    SceneObject* placed = marker ? marker->getObject() : nullptr;
    return placed ? placed->getComponent<craftingStationSystem>() : nullptr;
}

// The match is exact and case-sensitive, and an empty list names no station.
bool listsName(const craftingStationSystem& station, const std::string& name) {
    return std::find(station.stationToConnectNameList.begin(),
                     station.stationToConnectNameList.end(),
                     name) != station.stationToConnectNameList.end();
}

// Undoes the link held by the station's output socket.
void unlinkOutput(craftingStationSystem& station) {
    // The held station is read before the socket is emptied, because its own removal step still
    // has to run. With no socket or nothing held there is no link to undo and nothing changes.
    craftingSocket* socket = station.outputSocket.get();
    craftingStationSystem* held = station.stationOnOutput();
    if (!socket || !held) return;
    station.checkStateOnRemoveOuput();
    held->checkStateOnRemoveInput();
    socket->enableOrDisableLineRenderer(false);
    socket->removeCraftingStationSystem();
}

}  // namespace

// Works in two presses. The first stores the station aimed at and returns; the second picks the
// partner, tries the link and then resets the selection whether or not it succeeded. A press that
// hits no placed station leaves the selection as it was.
void craftingPlacementSystem::inputCheckConnectStationInput() {
    if (!placementActive) return;
    const bool found = aim(layerToPlaceObjects);
    if (showDebugPrint)
        engine::Debug::log(found ? "connect ray hit " + hit.collider->sceneObject().name()
                                 : std::string("connect ray hit nothing"));
    if (!found || !hit.collider) return;
    auto* marker = hit.collider->sceneObject().getComponent<craftedObjectPlacedHelper>();
    if (!marker || !marker->getObject()) return;
    if (!firstStationToConnectSelected) {
        craftingStationSystem* first = stationOfMarker(marker);
        if (!first) return;
        firstStationToConnectSelected = first;
        // A station without an output socket can still be picked first; canLinkStations refuses
        // the pair on the second press.
        if (craftingSocket* socket = first->outputSocket.get()) {
            socket->enableOrDisableLineRenderer(true);
            outputSocket = socket;
        }
        connectingStationsActive = true;
        return;
    }
    if (!secondStationToConnectSelected) {
        craftingStationSystem* second = stationOfMarker(marker);
        if (!second) return;
        secondStationToConnectSelected = second;
    }
    craftingStationSystem& first = *firstStationToConnectSelected;
    craftingStationSystem& second = *secondStationToConnectSelected;
    // This result feeds the debug message; canLinkStations repeats the name test and adds the
    // socket and identity tests.
    const bool compatible =
        listsName(first, second.stationName) || listsName(second, first.stationName);
    if (showDebugPrint)
        engine::Debug::log(compatible ? "stations can be connected"
                                      : "stations can't be connected");
    // Aiming at the same station twice ends in the else branch, since canLinkStations demands two
    // different stations.
    if (compatible && canLinkStations(first, second)) {
        linkStations(first, second);
        // Undoing an earlier link inside linkStations switches the line off, so it is switched on
        // again here.
        first.outputSocket->enableOrDisableLineRenderer(true);
    } else if (craftingSocket* socket = outputSocket.get()) {
        // The line was switched on when the first station was picked. It goes off again unless the
        // socket is flagged as assigned, in which case it still shows an existing link.
        if (!socket->socketAssigned) socket->enableOrDisableLineRenderer(false);
    }
    forgetStations();
    outputSocket = nullptr;
    connectingStationsActive = false;
}

// One list naming the other station is enough, but the order of the arguments matters: A to B may
// be possible while B to A is not, if B has no output socket.
bool craftingPlacementSystem::canLinkStations(const craftingStationSystem& first,
                                              const craftingStationSystem& second) {
    return (listsName(first, second.stationName) || listsName(second, first.stationName)) &&
           first.outputSocket && second.inputSocket && &first != &second;
}

// Missing sockets are the one thing checked here, so a caller that cares about names or about
// linking a station to itself must ask canLinkStations first.
void craftingPlacementSystem::linkStations(craftingStationSystem& first,
                                           craftingStationSystem& second) {
    if (!first.outputSocket || !second.inputSocket) return;
    // Must come before the assignment: unlinkOutput empties the socket, so running it later would
    // wipe the new link.
    unlinkOutput(first);
    craftingSocket& socket = *first.outputSocket;
    socket.assignCraftingStationSystem(&second);
    socket.setLineRendererTargetPosition(&second.inputSocket->transform());
    first.checkStateOnSetOuput();
    second.checkStateOnSetInput();
    // Both directions are recorded because checkToRemoveStation starts from one station's list and
    // then asks each neighbour whether it is connected back.
    first.addCraftingStationSystem(&second);
    second.addCraftingStationSystem(&first);
}

void craftingPlacementSystem::inputCheckRemoveStationInput() {
    if (!placementActive) return;
    // While a link is half made, this input cancels it and removes nothing; a further press is
    // needed to remove a station's links.
    if (connectingStationsActive) {
        if (craftingSocket* socket = outputSocket.get())
            if (!socket->socketAssigned) socket->enableOrDisableLineRenderer(false);
        outputSocket = nullptr;
        forgetStations();
        connectingStationsActive = false;
        return;
    }
    if (aim(layerToPlaceObjects) && hit.collider)
        checkToRemoveStation(&hit.collider->sceneObject());
}

void craftingPlacementSystem::checkToRemoveStation(SceneObject* placedObject) {
    auto* marker = placedObject ? placedObject->getComponent<craftedObjectPlacedHelper>() : nullptr;
    craftingStationSystem* station = stationOfMarker(marker);
    if (!station) return;
    // Works on a copy, so the loop does not depend on the station's own list staying unchanged
    // while links are undone.
    const std::vector<Ref<craftingStationSystem>> linked =
        station->craftingStationSystemConnectedList;
    for (const Ref<craftingStationSystem>& other : linked) {
        if (!other) continue;
        engine::Debug::log("station to check " + other->stationName);
        if (!other->isConnectedTo(station)) continue;
        engine::Debug::log("contains this station");
        // Only neighbours whose output feeds this station are handled in the loop. If A feeds S
        // and S feeds B, removing S undoes A to S here, passes over B, and leaves S to B for
        // unlinkOutput below.
        if (other->stationOnOutput() != station) continue;
        engine::Debug::log("removing");
        other->checkStateOnRemoveOuput();
        other->removeCraftingStationSystem(station);
        if (craftingSocket* socket = other->outputSocket.get()) {
            socket->enableOrDisableLineRenderer(false);
            socket->removeCraftingStationSystem();
        }
        station->checkStateOnRemoveInput();
    }
    unlinkOutput(*station);
    station->clearCraftingStationSystemList();
    forgetStations();
}
