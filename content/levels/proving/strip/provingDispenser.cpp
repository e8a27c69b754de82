/*
 * Sets up a machine that hands out two crates, and a station that has the player use it until it
 * is empty. The build function wires the device, its two triggers, the units text, the lamp and
 * the saved stock, then leaves the machine and the lamp in two function statics. The station reads
 * those statics: begin queues the steps, while watch compares the machine with what it last saw
 * and counts the crates that have left. The queued waits depend on that count.
 */
#include "content/levels/proving/strip/provingDispenser.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/objectDistributorSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);

// Inside the use trigger, which is 1.2 deep round z 6.6 and so reaches from z 6 to 7.2.
const Vector3 kDispenserStand(2, 0, 6.2f);
const Vector3 kDispenserOutlet(3.2f, 1.4f, 7.6f);

// Empty until the machine has been built, so readers have to allow for null.
engine::Ref<objectDistributorSystem>& crateDispenser() {
    static engine::Ref<objectDistributorSystem> dispenser;
    return dispenser;
}
engine::Ref<SceneObject>& emptyLamp() {
    static engine::Ref<SceneObject> lamp;
    return lamp;
}

class CrateDispenserStation : public ProvingStation {
  public:
    CrateDispenserStation()
        : ProvingStation("crate dispenser", kCrateDispenserStart, kCrateDispenserEnd) {}

  private:
    // What watch saw last time. wasEmpty is never cleared, so the lit lamp is noted once;
    // cratesOut counts closings of the machine, not uses of it.
    bool wasOpen = false, wasEmpty = false;
    int cratesOut = 0;

    // A question mark stands in for the count when the machine or its text is gone.
    std::string unitsShown() const {
        objectDistributorSystem* d = crateDispenser().get();
        engine::Text* text = d ? d->unitsText.get() : nullptr;
        return text ? text->text : std::string("?");
    }
    bool offered() const { return selectedDevice() == "Crate Dispenser"; }
    void begin() override {
        walk(kDispenserStand, "walk to the crate dispenser");
        actions.push_back({0, [this] {
                               note("the dispenser shows " + unitsShown() + " crates");
                               return true;
                           }});
        // Two rounds, to match the spawn limit of 2. Each uses the machine, notes the prompt while
        // the crate is inside, then waits for the crate to be out before the next use.
        for (int crate = 1; crate <= 2; ++crate) {
            actions.push_back({0.4f, [this] { return use("Crate Dispenser"); }});
            // While its crate is still inside, the machine offers nothing.
            actions.push_back({0.1f, [this] {
                                   note(std::string("the use prompt while the crate is inside: ") +
                                        (offered() ? "offered" : "gone"));
                                   return true;
                               }});
            // The step runs after this loop is over, so it carries its own number: the first round
            // waits for one crate out, the second for two.
            const int out = crate;
            actions.push_back({0, [this, out] { return cratesOut >= out; }});
        }
        actions.push_back({1.0f, [this] {
                               note(std::string("after its last crate the dispenser is ") +
                                    (offered() ? "still offered" : "no longer offered"));
                               frameKeyMoment(Vector3(5.5f, 2.5f, 3.5f), Vector3(2.5f, 0.6f, 7.5f));
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    void watch() override {
        objectDistributorSystem* d = crateDispenser().get();
        if (!d) return;
        if (d->objectSpawned && !wasOpen)
            note("the dispenser opens and a crate drops into its chute; it shows " + unitsShown());
        if (!d->objectSpawned && wasOpen) {
            ++cratesOut;
            note("the crate slides out of the chute and the dispenser closes");
        }
        // Stored after both comparisons; set any earlier, neither the opening nor the closing
        // would show as a change.
        wasOpen = d->objectSpawned;
        SceneObject* lamp = emptyLamp().get();
        if (lamp && lamp->activeInHierarchy() && !wasEmpty) {
            wasEmpty = true;
            note("the dispenser is empty: its empty lamp lights");
        }
    }
};

}  // namespace

void buildCrateDispenserStation(std::vector<std::string>& journal) {
    provingBlock("Crate Dispenser Body", Vector3(2, 1.2f, 8), Vector3(1.4f, 2.4f, 1),
                 Color(0.75f, 0.5f, 0.15f, 1));
    // The chute: a ramp from the outlet down to the ground east of the machine, steep enough
    // that a crate slides off it and leaves the way clear for the next.
    provingBlock("Crate Dispenser Chute", Vector3(3.65f, 0.44f, 7.6f), Vector3(2.4f, 0.1f, 0.8f),
                 Color(0.5f, 0.5f, 0.55f, 1))
        .transform()
        .setRotation(engine::Quaternion::euler(0, 0, -45));
    // The crate it copies: a loose box kept switched off.
    SceneObject& crate = SceneObject::create("Supply Crate");
    const Vector3 crateSize(0.4f, 0.4f, 0.4f);
    crate.addComponent<engine::BoxCollider>(crateSize);
    crate.addComponent<engine::Rigidbody>().setMass(4);
    giveBoxLook(crate, crateSize);
    giveColourLook(crate, Color(0.55f, 0.35f, 0.15f, 1), "Supply Crate");
    // Switched off, the crate neither falls nor shows; it is only the pattern the machine copies.
    crate.setActive(false);
    SceneObject& outlet = SceneObject::create("Crate Dispenser Outlet");
    // The chute's centre line, tilted 45 degrees through (3.65, 0.44), passes x 3.2 at a height of
    // 0.89, so a crate appearing at 1.4 starts just above the ramp and drops onto it.
    outlet.transform().setPosition(kDispenserOutlet);

    electronicDevice& use =
        provingDevice("Crate Dispenser", Vector3(2, 1, 6.6f), Vector3(1.4f, 2, 1.2f), "Dispense");
    SceneObject& machine = use.sceneObject();
    // The second trigger round the outlet: the crate leaving it closes the machine.
    machine
        .addComponent<engine::BoxCollider>(Vector3(0.9f, 0.9f, 0.9f),
                                           kDispenserOutlet - machine.transform().position())
        .setIsTrigger(true);
    auto& dispenser = machine.addComponent<objectDistributorSystem>();
    dispenser.objectToSpawn = &crate;
    dispenser.positionToSpawn = &outlet.transform();
    dispenser.useSpawnLimit = true;
    dispenser.spawnLimit = 2;
    dispenser.useUnitsText = true;
    SceneObject& units = SceneObject::create("Crate Dispenser Units", &machine.transform());
    dispenser.unitsText = &units.addComponent<engine::Text>();
    // The load handler below switches this collider off when nothing is left.
    dispenser.mainCollider = machine.getComponent<engine::BoxCollider>();
    dispenser.electronicDeviceManager = &use;
    // Each use of the device asks the machine for one crate; the spawn limit, not the device,
    // decides when that ends.
    use.functionToUseDevice.addPersistentListener(dispenser, &objectDistributorSystem::spawnObject);
    // The lamp on its face that the last crate taken lights.
    SceneObject& lamp = provingBlock("Crate Dispenser Empty Lamp", Vector3(2, 2.1f, 7.45f),
                                     Vector3(0.3f, 0.3f, 0.1f), Color(0.95f, 0.2f, 0.1f, 1));
    // Dark until the machine reports that it is empty, or a save is loaded with nothing left.
    lamp.setActive(false);
    dispenser.eventOnEmptyUnits.addPersistentListener(lamp, &SceneObject::setActive, true);
    emptyLamp() = &lamp;
    crateDispenser() = &dispenser;
    // A save keeps the crates handed out, where they lie, and what the machine has left: loaded
    // empty, it hands out nothing more and its lamp is lit.
    addCreatedObjectTemplate(crate, "Dispensed Crates", crate.name() + " (Clone)");
    dispenser.useEventOnObjectInstatiated = true;
    // The copies exist only once they are handed out, so each is made persistent as it appears.
    dispenser.evenOnObjectInstantiated.addListener([](SceneObject* copy) {
        if (copy) makeCreatedObjectPersistent(*copy);
    });
    // The save callbacks outlive this function, so they hold references they can test instead of
    // the local names.
    const engine::Ref<objectDistributorSystem> machineRef(&dispenser);
    const engine::Ref<SceneObject> lampRef(&lamp);
    makeLevelObjectPersistent(
        machine, "crate dispenser",
        {amountStat(
            "Units Left",
            [machineRef] {
                return machineRef ? static_cast<float>(machineRef->currentUnitsAmount) : 0.0f;
            },
            [machineRef, lampRef](float left) {
                objectDistributorSystem* m = machineRef.get();
                if (!m) return;
                // What it holds at its start is what it had left.
                m->spawnLimit = m->currentUnitsAmount = std::max(0, static_cast<int>(left));
                // The amounts were written straight into the fields, so the text is brought up to
                // date by hand. A saved 1 gives a limit of 1 and one crate left; a negative amount
                // is raised to 0.
                m->showUnits();
                if (m->currentUnitsAmount > 0) return;
                // With nothing left the handler sets the retired state itself: no trigger to use,
                // and the lamp lit. With a crate left it has already returned, and both stay as
                // they were built.
                if (engine::Collider* trigger = m->mainCollider.get()) trigger->setEnabled(false);
                if (lampRef) lampRef->setActive(true);
            })});
    journal.push_back("proving: the crate dispenser stands at x 2 with two crates");
}

void playCrateDispenserStation(LevelPlayer& player) {
    player.object.addComponent<CrateDispenserStation>().journal = &player.journal;
}

}  // namespace content
