/*
 * Hooks one named stat of the object's elementOnScene so that a link between stations travels
 * through the ordinary saving of stats. awake finds or adds the stat and attaches two listeners,
 * one that writes the ID of the fed station and one that takes a loaded ID. The loaded ID is only
 * noted at first; update then tries the link a single time, after checking that both stations
 * exist and may be joined.
 */
#include "src/items/crafting/placedStationLinkKeeper.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/items/crafting/craftingPlacementSystem.h"
#include "src/items/stations/craftingStationSystem.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"

void placedStationLinkKeeper::awake() {
    auto* element = getComponent<elementOnScene>();
    if (!element) return;
    elementOnScene::statInfo* output = nullptr;
    for (elementOnScene::statInfo& stat : element->statInfoList)
        if (stat.Name == outputStatName) output = &stat;
    if (!output) {
        // The pointer is taken after the entry is added, since growing the vector can move its
        // elements.
        element->statInfoList.emplace_back();
        output = &element->statInfoList.back();
        output->Name = outputStatName;
    }
    output->statIsAmount = true;
    // Starts as no link, so a stat copied from another station does not bring that station's ID
    // along.
    output->currentFloatValue = -1;
    // A copy of a placed station carries the listeners of the one it was copied from.
    output->eventToGetFloatStat.removeAllListeners();
    output->eventToInitializeFloatStat.removeAllListeners();
    Ref<placedStationLinkKeeper> self(this);
    output->eventToGetFloatStat.addListener([self] {
        if (self) self->giveOutputToSave();
    });
    output->eventToInitializeFloatStat.addListener([self](float savedID) {
        if (self) self->takeSavedOutput(savedID);
    });
    element->useStats = true;
}

void placedStationLinkKeeper::giveOutputToSave() {
    auto* element = getComponent<elementOnScene>();
    auto* station = getComponent<craftingStationSystem>();
    if (!element || !station) return;
    craftingStationSystem* fed = station->stationOnOutput();
    auto* fedElement = fed ? fed->getComponent<elementOnScene>() : nullptr;
    // A station fed that the saves do not keep cannot be found again: no link is saved.
    const bool kept = fedElement && fedElement->isSaveElementEnabled();
    element->setCurrentFloatValueToSave(kept ? static_cast<float>(fedElement->elementID) : -1.0f);
}

void placedStationLinkKeeper::takeSavedOutput(float savedID) {
    // An ID is a whole number at or above 0: anything else saves no link.
    linkPending =
        std::isfinite(savedID) && savedID >= 0 && savedID < 1e9f && savedID == std::floor(savedID);
    // 12.0 gives a pending link to ID 12; -1, 2.5 or NaN leaves nothing pending. The upper bound
    // in the test keeps the value within what an int can hold.
    savedOutputID = linkPending ? static_cast<int>(savedID) : -1;
}

void placedStationLinkKeeper::update() {
    if (linkPending) linkSavedOutput();
}

void placedStationLinkKeeper::linkSavedOutput() {
    // Cleared before the checks, so a failed attempt is not repeated on every frame.
    linkPending = false;
    auto* element = getComponent<elementOnScene>();
    auto* station = getComponent<craftingStationSystem>();
    auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>();
    if (!element || !station || !section) return;
    elementOnScene* fedElement = section->findLoadedElement(element->elementScene, savedOutputID);
    auto* fed = fedElement ? fedElement->getComponent<craftingStationSystem>() : nullptr;
    // Nothing is done when the saved ID leads to no station, to this station itself, or to the one
    // it already feeds.
    if (!fed || fed == station || station->stationOnOutput() == fed) return;
    if (!craftingPlacementSystem::canLinkStations(*station, *fed)) {
        engine::Debug::logWarning("WARNING: the saved link of the station " + station->stationName +
                                  " leads to a " + fed->stationName +
                                  ", which it cannot feed; the link is not made");
        return;
    }
    craftingPlacementSystem::linkStations(*station, *fed);
}
