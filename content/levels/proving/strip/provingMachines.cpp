/*
 * Sets up a machine that drops coin pouches up to a limit and a booth that restores health, and
 * gives each a driver component that plays it through on the player's object. Each build function
 * makes the volumes, devices and listeners and leaves a ref to its machine in a static accessor,
 * through which the driver later reads the live state. The drivers queue walks, uses and reports
 * as actions, while their watch methods compare the present state with the last one seen and note
 * the changes. The coin machine's stock is also saved, worked out from the pouches dropped and
 * those still lying there.
 */
#include "content/levels/proving/strip/provingMachines.h"

#include <cstdio>
#include <string>

#include "content/items/demoPickups.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/damageOrHealTrigger.h"
#include "src/combat/health/health.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/props/rechargerStation.h"
#include "src/devices/props/vendingMachine.h"
#include "src/items/pickupKinds/moneyPickup.h"
#include "src/items/vendors/currencySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);

// ---- the token machine ----

const Vector3 kTokenStand(-4, 0, 6.2f);
// The outlet where pouches appear, 0.1 above the tray block, whose top is at 0.4. It is also the
// centre of the search in pouchesLying and the base of the walk to the tray.
const Vector3 kTokenTray(-2.4f, 0.5f, 6.4f);
constexpr int kTokenPouchCoins = 10;

// Empty until the build function fills it, so readers test it first.
engine::Ref<vendingMachine>& tokenMachine() {
    static engine::Ref<vendingMachine> machine;
    return machine;
}

// The pouches the machine dropped that still lie on its tray.
int pouchesLying() {
    // Counts active pouches less than 1.5 from the outlet, so one lying elsewhere in the level
    // does not change the saved stock. The template pouch sits at the outlet too, but it is
    // switched off and so is left out.
    int lying = 0;
    for (moneyPickup* pouch : engine::findObjectsOfType<moneyPickup>())
        if (pouch->sceneObject().activeInHierarchy() &&
            (pouch->transform().position() - kTokenTray).magnitude() < 1.5f)
            ++lying;
    return lying;
}

class TokenMachineStation : public ProvingStation {
  public:
    TokenMachineStation() : ProvingStation("token machine", kTokenMachineStart, kTokenMachineEnd) {}

  private:
    int pouchesSeen = 0;

    // Adding 0.5 before the cast rounds to the nearest coin, so 12.6 gives 13 where the cast alone
    // would give 12. The result -1 stands for a missing registry or wallet and can't be mistaken
    // for an empty purse.
    int money() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr;
        return wallet ? static_cast<int>(wallet->getCurrentMoneyAmount() + 0.5f) : -1;
    }
    // Takes in each active money pickup in the scene, with no test of distance, unlike
    // pouchesLying.
    int pouchesOnTray() const {
        int n = 0;
        for (moneyPickup* pouch : engine::findObjectsOfType<moneyPickup>())
            if (pouch->sceneObject().activeInHierarchy()) ++n;
        return n;
    }
    void begin() override {
        // The starting sum, for comparison with the last note: two pouches of 10 taken should make
        // it 20 higher.
        note("the player has " + std::to_string(money()) + " coins");
        walk(kTokenStand, "walk to the token machine");
        // One use more than the machine's limit of two, to show that the last one yields nothing.
        for (int press = 1; press <= 3; ++press)
            actions.push_back({0.6f, [this] { return use("Token Machine"); }});
        actions.push_back({0.5f, [this] {
                               vendingMachine* machine = tokenMachine().get();
                               note(std::to_string(pouchesOnTray()) +
                                    " coin pouches on the tray after three uses; the machine "
                                    "counts " +
                                    std::to_string(machine ? machine->currentSpawnAmount : -1));
                               frameKeyMoment(Vector3(-1, 2.2f, 3.5f), Vector3(-3, 0.8f, 7));
                               return true;
                           }});
        // Brings the outlet's position down to the ground and 0.2 south, to (-2.4, 0, 6.2), close
        // enough to walk into the pouches.
        walk(kTokenTray + Vector3(0, -0.5f, -0.2f), "walk to the tray");
        actions.push_back({0.8f, [this] {
                               note("the pouches are taken: the player has " +
                                    std::to_string(money()) + " coins, " +
                                    std::to_string(pouchesOnTray()) + " left on the tray");
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    // Notes a rise in the count only. A fall, when the player takes pouches, is stored without a
    // note, so that the next drop counts as a rise again. Two pouches that appear between two
    // calls give a single note.
    void watch() override {
        const int now = pouchesOnTray();
        if (now > pouchesSeen) note("the machine drops a coin pouch on its tray");
        pouchesSeen = now;
    }
};

// ---- the recharger ----

const Vector3 kShockPlate(8, 0, 2.5f);
// Within both volumes that matter: the booth covers z 6.2 to 7.8 and the button z 6.2 to 7.4.
const Vector3 kRechargerStand(8, 0, 6.6f);

engine::Ref<rechargerStation>& recharger() {
    static engine::Ref<rechargerStation> station;
    return station;
}

class RechargerStationDriver : public ProvingStation {
  public:
    RechargerStationDriver() : ProvingStation("recharger", kRechargerStart, kRechargerEnd) {}

  private:
    // Written by watch at the end of each call and also read by the waiting step in begin.
    bool wasHealing = false;

    // Whole numbers only, such as "85 of 100". A player without a health component gives "?".
    std::string healthText() const {
        auto* life = sceneObject().getComponent<health>();
        if (!life) return "?";
        char text[32];
        std::snprintf(text, sizeof text, "%.0f of %.0f", life->getCurrentHealthAmount(),
                      life->getMaxHealthAmount());
        return text;
    }
    // Compares names, so the text has to stay the same as the one given to provingDevice when the
    // button is built.
    bool buttonOffered() const { return selectedDevice() == "Recharger Button"; }
    void begin() override {
        walk(kRechargerStand, "walk into the recharger");
        // The full-health case comes first, before the shock plate has taken anything, so the two
        // states of the button can be compared.
        actions.push_back({0.5f, [this] {
                               note("at full health (" + healthText() + ") the button is " +
                                    (buttonOffered() ? "offered" : "not offered"));
                               return true;
                           }});
        walk(kShockPlate, "walk onto the shock plate");
        actions.push_back({1.5f, [this] {
                               note("the shock plate leaves him at " + healthText());
                               return true;
                           }});
        walk(kRechargerStand, "walk back into the recharger");
        actions.push_back({0.3f, [this] { return use("Recharger Button"); }});
        // Waits for wasHealing to clear as well as for fullyHealed. As watch clears it in the same
        // call that notes the stop, the line about the stop comes before the closing report. An
        // empty ref keeps the step waiting.
        actions.push_back(
            {0.5f, [this] { return !wasHealing && recharger() && recharger()->fullyHealed; }});
        actions.push_back({0.3f, [this] {
                               note("after the recharge: " + healthText() + ", the button " +
                                    (buttonOffered() ? "offered" : "not offered"));
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    // Catches both edges, the start and the stop of the healing, by comparing with the previous
    // call. The camera moment is framed at the start only.
    void watch() override {
        rechargerStation* station = recharger().get();
        if (!station) return;
        if (station->healing && !wasHealing) {
            note("the recharger starts healing at " + healthText());
            frameKeyMoment(Vector3(10.5f, 2.2f, 3.8f), Vector3(8, 1, 7));
        }
        if (!station->healing && wasHealing) note("the recharger stops at " + healthText());
        wasHealing = station->healing;
    }
};

}  // namespace

void buildTokenMachineStation(std::vector<std::string>& journal) {
    provingBlock("Token Machine Body", Vector3(-4, 1, 7.6f), Vector3(1.2f, 2, 0.8f),
                 Color(0.2f, 0.45f, 0.8f, 1));
    provingBlock("Token Machine Tray", Vector3(-2.4f, 0.2f, 6.6f), Vector3(0.6f, 0.4f, 0.6f),
                 Color(0.6f, 0.6f, 0.65f, 1));
    // The pouch the machine copies: a pickup kept switched off.
    SceneObject& pouch = placeCoinPouch(kTokenTray.x, kTokenTray.y, kTokenTray.z, kTokenPouchCoins);
    // While inactive it can't be picked up as a loose pouch, and both counts pass over it because
    // they test activeInHierarchy.
    pouch.setActive(false);
    SceneObject& tray = SceneObject::create("Token Machine Outlet");
    tray.transform().setPosition(kTokenTray);

    electronicDevice& use =
        provingDevice("Token Machine", Vector3(-4, 1, 6.4f), Vector3(1.4f, 2, 1.2f), "Buy");
    auto& machine = use.sceneObject().addComponent<vendingMachine>();
    machine.objectToSpawn = &pouch;
    machine.spawnPosition = &tray.transform();
    // The limit takes both lines, the switch and the number. The journal line below and the three
    // uses in the driver are written for a limit of two.
    machine.useSpawnLimitAmount = true;
    machine.spawnLimitAmount = 2;
    use.functionToUseDevice.addPersistentListener(machine, &vendingMachine::getObject);
    tokenMachine() = &machine;
    // A save keeps the machine's stock: the pouches it has given that the player took. One
    // still lying on the tray is not counted, so the machine gives it again after a load.
    engine::Ref<vendingMachine> stock(&machine);
    // The two functions given here run long after this one has returned, so each holds its own
    // copy of the ref and checks it.
    makeLevelObjectPersistent(
        machine.sceneObject(), "machine",
        {amountStat(
            "Pouches Given",
            [stock] {
                // With two pouches dropped, one taken and one still lying, 2 - 1 = 1 is saved.
                // After a load the machine stands at 1 of 2 and can drop the other again.
                return stock ? static_cast<float>(stock->currentSpawnAmount - pouchesLying())
                             : 0.0f;
            },
            [stock](float given) {
                // The stat travels as a float. Adding 0.5 keeps a value such as 0.999 from being
                // cut down to 0.
                if (stock) stock->currentSpawnAmount = static_cast<int>(given + 0.5f);
            })});
    journal.push_back("proving: the token machine stands at x -4 with two pouches of 10 coins");
}

// money() looks for the registry on its own object, so this driver only works when added to the
// player's.
void playTokenMachineStation(LevelPlayer& player) {
    player.object.addComponent<TokenMachineStation>().journal = &player.journal;
}

void buildRechargerStation(std::vector<std::string>& journal) {
    provingBlock("Recharger Back", Vector3(8, 1.2f, 8.2f), Vector3(1.6f, 2.4f, 0.3f),
                 Color(0.2f, 0.7f, 0.45f, 1));
    // The shock plate on the way in: 5 health every half second while he stands on it.
    SceneObject& plate = provingBlock("Shock Plate", kShockPlate + Vector3(0, 0.02f, 0),
                                      Vector3(1.6f, 0.04f, 1.6f), Color(0.85f, 0.15f, 0.1f, 1));
    // The plate is only for show and must not be a step to trip over. A separate volume does the
    // detecting.
    plate.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& zap = SceneObject::create("Shock Plate Volume");
    zap.setLayer(2);
    // Centred 1 up and 2 tall, so it stands from the ground to above the plate, with the plate's
    // footprint.
    zap.transform().setPosition(kShockPlate + Vector3(0, 1, 0));
    zap.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 1.6f)).setIsTrigger(true);
    auto& drain = zap.addComponent<damageOrHealTrigger>();
    drain.useWithPlayer = true;
    drain.removeAmountEnabled = true;
    drain.canHeal = true;
    drain.healRate = 0.5f;
    drain.healtAmount = 5;

    // The station's booth: the player standing in it may be recharged.
    SceneObject& booth = SceneObject::create("Recharger");
    booth.setLayer(2);
    booth.transform().setPosition(Vector3(8, 1, 7));
    booth.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 1.6f)).setIsTrigger(true);
    auto& station = booth.addComponent<rechargerStation>();
    station.healSpeed = 20;
    // Its button, usable only while he misses something.
    electronicDevice& button =
        provingDevice("Recharger Button", Vector3(8, 1, 6.8f), Vector3(1.2f, 2, 1.2f), "Recharge");
    // The link runs both ways: the station is given the button's object, and using the button
    // calls the station's healPlayer.
    station.button = &button.sceneObject();
    button.functionToUseDevice.addPersistentListener(station, &rechargerStation::healPlayer);
    // From here on the driver can follow the healing. Until this is set its watch returns at once.
    recharger() = &station;
    journal.push_back("proving: the recharger stands at x 8, a shock plate before it");
}

void playRechargerStation(LevelPlayer& player) {
    player.object.addComponent<RechargerStationDriver>().journal = &player.journal;
}

}  // namespace content
