#include "content/levels/proving/strip/provingCoins.h"

#include <string>
#include <utility>
#include <vector>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/items/vendors/coinPocketSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/items/vendors/simpleCoinPickup.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int kCoins = 5;
const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kTrailStart(-6.5f, 0, -2.5f);
const Vector3 kTrailEnd(-17.5f, 0, -2.5f);

std::string coinName(int i) {
    return "Trail Coin " + std::to_string(i + 1);
}

Vector3 coinSpot(int i) {
    return Vector3(-8 - 2.0f * static_cast<float>(i), 0.5f, -2.5f);
}

// A coin as a designer sets one out: a small spinning-free disc with a trigger that hands the
// player who enters it to the coin, which puts itself into his pocket.
void placeCoin(int i) {
    SceneObject& coin = SceneObject::create(coinName(i));
    coin.setLayer(kTriggerVolumeLayer);
    coin.transform().setPosition(coinSpot(i));
    coin.addComponent<engine::SphereCollider>(0.6f).setIsTrigger(true);
    coin.addComponent<engine::Rigidbody>().setIsKinematic(true);
    giveBoxLook(coin, Vector3(0.4f, 0.4f, 0.06f));
    giveColourLook(coin, engine::Color(0.95f, 0.78f, 0.2f, 1), "Trail Coin");
    auto& pickup = coin.addComponent<simpleCoinPickup>();
    pickup.coinPickupGameObject = &coin;
    auto& trigger = coin.addComponent<eventTriggerSystem>();
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.dontUseDelay = true;
    eventTriggerSystem::eventInfo give;
    give.name = "Give the coin";
    give.sendObjectDetected = true;
    give.sendObjectDetectedByEvent = true;
    give.eventToSendObjectDetected.addPersistentListener(pickup,
                                                         &simpleCoinPickup::checkToPickCoin);
    trigger.eventList.push_back(std::move(give));
}

int coinsLeft() {
    int n = 0;
    for (int i = 0; i < kCoins; ++i)
        if (SceneObject::find(coinName(i))) ++n;
    return n;
}

class CoinTrailStation : public ProvingStation {
  public:
    CoinTrailStation() : ProvingStation("coin trail", kCoinTrailStart, kCoinTrailEnd) {}

    engine::Ref<engine::Text> counter;

  private:
    int pocketSeen = 0;

    coinPocketSystem* pocket() const { return sceneObject().getComponent<coinPocketSystem>(); }
    int money() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        currencySystem* wallet = registry ? registry->getCurrencySystem() : nullptr;
        return wallet ? static_cast<int>(wallet->getCurrentMoneyAmount() + 0.5f) : -1;
    }
    void begin() override {
        note(std::to_string(coinsLeft()) + " coins on the trail, " + std::to_string(money()) +
             " money in the wallet");
        walk(kTrailStart, "walk to the trail's west end");
        walk(kTrailEnd, "walk along the trail");
        actions.push_back({0.3f, [this] {
                               std::string line = std::to_string(coinsLeft());
                               line += " coins left on the trail; the HUD shows \"";
                               line += counter ? counter->text : std::string("?");
                               line += "\", the wallet still ";
                               line += std::to_string(money());
                               note(line);
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    void watch() override {
        coinPocketSystem* p = pocket();
        if (!p || p->getCoinAmount() == pocketSeen) return;
        pocketSeen = p->getCoinAmount();
        note("a coin is picked up: the pocket holds " + std::to_string(pocketSeen));
        // Half way along, the coins still ahead of him and the count on the HUD.
        if (pocketSeen == 3) frameKeyMoment(Vector3(-11, 2.4f, 3), Vector3(-12.5f, 0.6f, -2.5f));
    }
};

// A save keeps which of the trail's coins the player took and what his pocket holds, so that a
// load neither lays a taken coin out again nor empties the pocket it went into.
void keepTrailThroughSaves(coinPocketSystem& pocket, engine::Text& count, SceneObject& canvas) {
    std::vector<LevelElementStat> stats;
    for (int i = 0; i < kCoins; ++i) {
        engine::Ref<SceneObject> coin(SceneObject::find(coinName(i)));
        stats.push_back(yesNoStat(
            coinName(i) + " Taken", [coin] { return !coin; },
            [coin](bool taken) {
                if (taken && coin) SceneObject::destroy(*coin);
            }));
    }
    stats.push_back(amountStat(
        "Coins In Pocket",
        [p = engine::Ref<coinPocketSystem>(&pocket)] {
            return p ? static_cast<float>(p->getCoinAmount()) : 0.0f;
        },
        [p = engine::Ref<coinPocketSystem>(&pocket), t = engine::Ref<engine::Text>(&count),
         c = engine::Ref<SceneObject>(&canvas)](float coins) {
            if (!p) return;
            p->currentCointAmount = static_cast<int>(coins + 0.5f);
            if (t) t->text = std::to_string(p->getCoinAmount());
            if (c && p->getCoinAmount() > 0) c->setActive(true);
        }));
    makeLevelObjectPersistent(SceneObject::create("Coin Trail"), "trail", std::move(stats));
}

}  // namespace

void buildCoinTrailStation(std::vector<std::string>& journal) {
    for (int i = 0; i < kCoins; ++i) placeCoin(i);
    journal.push_back("proving: five coins lie on the trail west of the strip");
}

void playCoinTrailStation(LevelPlayer& player) {
    // The pocket the coins go into, and its count on the HUD, under the survival bars.
    auto& pocket = player.object.addComponent<coinPocketSystem>();
    SceneObject& canvas = menuCanvas("Coin Pocket HUD", 3);
    engine::Text& count = hudCornerReading(canvas, "Coins", -150);
    count.fontSize = 20;
    count.color = engine::Color(0.95f, 0.95f, 0.9f, 1);
    // Set from a count, not a one-letter literal: GCC 12 falsely warns of overlap (-Wrestrict)
    // on assigning that here.
    count.text = std::to_string(pocket.getCoinAmount());
    pocket.useEventsOnPickedCoin = true;
    // The count shows from the first coin on: before it, the trail's HUD is not the player's.
    canvas.setActive(false);
    pocket.eventOnPickedCoin.addListener([p = engine::Ref<coinPocketSystem>(&pocket),
                                          t = engine::Ref<engine::Text>(&count),
                                          c = engine::Ref<SceneObject>(&canvas)] {
        if (p && t) t->text = std::to_string(p->getCoinAmount());
        if (c && !c->activeSelf()) c->setActive(true);
    });
    auto& station = player.object.addComponent<CoinTrailStation>();
    station.journal = &player.journal;
    station.counter = &count;
    keepTrailThroughSaves(pocket, count, canvas);
}

}  // namespace content
