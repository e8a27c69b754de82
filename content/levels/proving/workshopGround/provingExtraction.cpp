/*
 * Sets up a deposit, a station with its store and display, and a device to use it by, then runs a
 * pilot that works them and notes the result. Ore passes from the deposit to the store while the
 * station runs, and from the store to the player's inventory in onUse(), which the device calls.
 * The station's own events start and stop the display. parts() is the state they share: the build
 * clears and refills it, and onUse(), the listeners and the pilot read it when they run, so the
 * build must come before play.
 */
#include "content/levels/proving/workshopGround/provingExtraction.h"

#include <algorithm>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWorkshopGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "src/devices/electronicDevice.h"
#include "src/items/bank/inventoryBankSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/stations/materialExtractionStationSystem.h"
#include "src/items/stations/materialExtractionStationUISystem.h"
#include "src/items/stations/materialsZoneSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kStationName = "Extraction Station";
// Where the player stands to use the station, its body north of him, and the deposit west of
// the body, within the station's reach of 5 m.
const Vector3 kStand(-135, 0, 24);
const Vector3 kBody(-135, 0.6f, 26.2f);
// Seen from the body this is (-3, -0.2, 0.3), about 3.02 m away, which leaves nearly 2 m of the
// reach to spare.
const Vector3 kDeposit(-138, 0.4f, 26.5f);
// At two per pull the deposit goes 6, 4, 2, 0: three pulls empty it.
constexpr int kOre = 6;

// The build fills this with a braced list in the order of the fields, so change the two together.
struct ExtractionParts {
    Ref<materialExtractionStationSystem> station;
    Ref<materialExtractionStationUISystem> display;
    Ref<inventoryBankSystem> store;
    Ref<materialsZoneSystem> deposit;
    Ref<electronicDevice> use;
    Ref<SceneObject> canvas;
};
ExtractionParts& parts() {
    static ExtractionParts p;
    return p;
}

// A missing store and a negative answer from the bank both count as 0, so the result can be used
// as an amount.
int stored() {
    inventoryBankSystem* store = parts().store.get();
    return store ? std::max(0, store->getInventoryObjectAmountByName(kIronOre)) : 0;
}

// What the display shows, its lines joined by "; ".
std::string displayLine() {
    materialExtractionStationUISystem* d = parts().display.get();
    if (!d) return "no display";
    std::string state = d->materialsZonesStateText ? d->materialsZonesStateText->text : "";
    // Brings the zones' lines onto one journal line: "a\nb\n" becomes "a;b;" and, with the last
    // mark dropped, "a;b".
    std::replace(state.begin(), state.end(), '\n', ';');
    if (!state.empty() && state.back() == ';') state.pop_back();
    return "zones " + (d->numberOfZonesLocatedText ? d->numberOfZonesLocatedText->text : "") +
           " | " + state + " | energy " +
           (d->stationEnergyAmountText ? d->stationEnergyAmountText->text : "");
}

class ExtractionStation : public WorkshopGroundStation {
  public:
    ExtractionStation() : WorkshopGroundStation("extraction", kExtractionStart, kExtractionEnd) {}

  private:
    bool active = false;
    // The text last noted. It is kept while the display is hidden, so the same text shown again is
    // not noted twice.
    std::string shown;

    int carried() const {
        auto* inventory = sceneObject().getComponent<inventoryManager>();
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(kIronOre)) : 0;
    }
    // Both amounts are read when the step runs, not when it is queued, and `what` is copied into
    // the step, so a temporary string will do. For a player who starts without ore and has room
    // for all six, store and player read 0 and 0, then 6 and 0, then 0 and 6.
    void report(float after, const std::string& what) {
        actions.push_back({after, [this, what] {
                               note(what + ": the store holds " + std::to_string(stored()) +
                                    " iron ore; the player carries " + std::to_string(carried()));
                               return true;
                           }});
    }
    void begin() override {
        walkToWorkshopGround();
        walk(kStand, "walk to the extraction station");
        report(0.2f, "at the station");
        // The store is still empty, so this use starts the station. The same call further down
        // finds ore and a stopped station, and so takes the ore.
        actions.push_back({0.3f, [this] { return use(kStationName); }});
        // The station stops by itself once the deposit gives nothing more.
        actions.push_back({1, [this] {
                               materialExtractionStationSystem* s = parts().station.get();
                               return s && !s->stationActive;
                           }});
        report(0.3f, "the station has stopped");
        actions.push_back({0.3f, [this] { return use(kStationName); }});
        report(0.3f, "after the second use");
        walkHomeFromWorkshopGround();
    }
    void watch() override {
        materialExtractionStationSystem* s = parts().station.get();
        if (!s) return;
        // Comes before the test of the canvas, so a start or stop is noted even while the display
        // is hidden.
        if (s->stationActive != active)
            note(s->stationActive ? "the station runs" : "the station stops");
        active = s->stationActive;
        SceneObject* canvas = parts().canvas.get();
        if (!canvas || !canvas->activeSelf()) return;
        const std::string now = displayLine();
        if (now != shown) note("the display reads: " + now);
        shown = now;
    }
};

// The use of the station: with its store empty the use switches it on (and shows its display),
// with ore stored the use hands the ore to the player and puts the display away.
void onUse() {
    ExtractionParts& p = parts();
    materialExtractionStationSystem* station = p.station.get();
    electronicDevice* device = p.use.get();
    if (!station || !p.store || !device) return;
    const int ore = stored();
    // A running station is switched off even if ore is already stored: with 2 in the store, one
    // use stops it and the next hands over the 2.
    if (ore <= 0 || station->stationActive) {
        station->toggleExtraction();
        return;
    }
    SceneObject* user = device->getCurrentPlayer();
    auto* inventory = user ? user->getComponent<inventoryManager>() : nullptr;
    if (!inventory) return;
    // The inventory may accept less than it is offered, and only what it took leaves the store.
    // With 6 offered and 4 taken, 2 stay behind, the display stays up and the next use tries
    // again.
    const int taken = inventory->tryToPickUpObjectByName(kIronOre, ore);
    if (taken > 0) p.store->removeObjectAmountFromInventory(kIronOre, taken);
    if (stored() <= 0 && p.canvas) p.canvas->setActive(false);
}

// The display on the HUD's right side: the number of zones, the zones' lines and the energy.
materialExtractionStationUISystem& addDisplay(SceneObject& holder) {
    SceneObject& canvas = menuCanvas("Extraction Display", 3);
    SceneObject& panel = menuPanelAt(canvas, "Extraction Display Panel", Vector2(380, 230),
                                     Vector2(420, 160), Color(0.08f, 0.1f, 0.12f, 0.85f));
    menuLabel(panel, "Extraction Station", Vector2(0, 85), 24);
    auto& display = holder.addComponent<materialExtractionStationUISystem>();
    display.showMaxAndRemainEnergyAmount = true;
    display.numberOfZonesLocatedText = &menuLabel(panel, "", Vector2(0, 50), 20);
    display.materialsZonesStateText = &wideMenuLabel(panel, Vector2(0, -5), 340, 20);
    display.stationEnergyAmountText = &menuLabel(panel, "", Vector2(0, -80), 20);
    canvas.setActive(false);
    // Kept for the start listener, which shows the canvas, and for onUse(), which hides it.
    parts().canvas = &canvas;
    return display;
}

}  // namespace

void buildExtractionStation(std::vector<std::string>& journal) {
    // Drops what an earlier build left. It has to precede addDisplay(), which already writes the
    // canvas into parts().
    parts() = {};
    provingWorkshopGround();
    // The deposit: six iron ore, two taken out every second.
    SceneObject& vein = provingBlock("Iron Deposit", kDeposit, Vector3(1.6f, 0.8f, 1.6f),
                                     Color(0.5f, 0.3f, 0.2f, 1));
    auto& deposit = vein.addComponent<materialsZoneSystem>();
    deposit.materialZoneID = 1;
    deposit.materialExtractionRate = 1;
    deposit.materialExtractionAmount = 2;
    materialsZoneSystem::materialZoneInfo ore;
    ore.materialName = kIronOre;
    ore.materialAmount = ore.maxMaterialAmount = kOre;
    deposit.materialZoneInfoList.push_back(ore);

    SceneObject& body = provingBlock("Extraction Station Body", kBody, Vector3(1.4f, 1.2f, 0.8f),
                                     Color(0.35f, 0.45f, 0.5f, 1));
    auto& store = SceneObject::create("Extraction Store").addComponent<inventoryBankSystem>();
    store.useInventoryFromThisBank = true;
    auto& station = body.addComponent<materialExtractionStationSystem>();
    station.stationName = kStationName;
    station.maxDetectionDistance = 5;
    station.mainInventoryBankSystem = &store;
    // Ten units of energy, one used every second it runs.
    station.useEnergyToExtract = true;
    // Three pulls a second apart need about three of the ten units, so the station stops for want
    // of ore and not of energy.
    station.maxEnergyAmount = station.currentEnergyAmount = 10;
    station.useEnergyRate = 1;
    station.energyToUseAmount = 1;
    auto& display = addDisplay(body);
    display.mainMaterialExtractionStationSystem = &station;
    // The display runs while the station does.
    station.eventOnActivateStation.addListener(
        [d = Ref<materialExtractionStationUISystem>(&display)] {
            if (!d) return;
            // Needed on every start, because taking the last ore hides the canvas again.
            if (SceneObject* canvas = parts().canvas.get()) canvas->setActive(true);
            d->setExtractionActiveState(true);
        });
    station.eventonDeactivateStation.addListener(
        [d = Ref<materialExtractionStationUISystem>(&display)] {
            // Leaves the canvas up, so the final amounts can be read until the ore is taken.
            if (d) d->setExtractionActiveState(false);
        });

    // The box is centred 0.6 m north of the stand and is 2.2 m deep, so it runs from z 23.5 to
    // 25.7: the player at z 24 is inside it, and it ends 0.1 m short of the body's face at z 25.8.
    electronicDevice& use =
        provingDevice(kStationName, kStand + Vector3(0, 1, 0.6f), Vector3(2, 2, 2.2f), "Use");
    use.functionToUseDevice.addListener(onUse);
    // Replaces the whole struct, so the canvas stored by addDisplay() is handed back in. Left out,
    // it would become null and the display would never be shown.
    parts() = {&station, &display, &store, &deposit, &use, parts().canvas};
    journal.push_back(
        "proving: an extraction station and an iron deposit of six ore on the workshop ground at "
        "x -135");
}

void playExtractionStation(LevelPlayer& player) {
    player.object.addComponent<ExtractionStation>().journal = &player.journal;
}

}  // namespace content
