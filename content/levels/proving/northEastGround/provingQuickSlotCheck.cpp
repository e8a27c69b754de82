/*
 * Sets out a health kit and a toxic seep, then plays a player who is poisoned, puts the kit on the
 * quick bar and notes how the toxins fall, both before and after a save and load. The station's
 * script is a queue of steps, each a delay and a function; one that returns false is tried again,
 * so it can wait for a state. The script runs in two passes: the first ends with the load, and the
 * second, begun in the level built from that save, notes the antidote's return and walks home. The
 * antidote itself is an entry in the player's survival component, which both passes add before
 * anything else.
 */
#include "content/levels/proving/northEastGround/provingQuickSlotCheck.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/northEastGround/provingNorthEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPauseSave.h"
#include "content/player/playerPauseSave.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/ui/image.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/ZoneTrigger.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using Varnhold::SurvivalStats;

// The seep is 4 m square, so it covers z 72..76; the kit at z 68.5 lies 3.5 m short of it, and
// standing there again takes the player out of the toxins.
const Vector3 kKit(209, 0, 68.5f), kSeep(209, 0, 74);
// The quick slot the kit goes on (the key "4").
constexpr int kKitSlot = 3;
// The save slot used from the pause menu (the entry "Save 3").
constexpr int kSaveSlot = 2;
// Toxins removed a second while the kit stands on the bar, percent of the maximum.
constexpr float kAntidoteRate = 2;
// The seep's toxins a second.
constexpr float kSeepRate = 8;

class QuickSlotCheckStation : public ProvingSaveStation {
  public:
    QuickSlotCheckStation()
        : ProvingSaveStation("quick-slot check", kQuickSlotCheckStart, kQuickSlotCheckEnd,
                             kSaveSlot) {}

  private:
    // Level time at which the second pass began, and the toxins at the start of a 3 s measurement;
    // the lambdas share them because each runs in a later step.
    float loadedAt_ = -1, toxinsThen_ = 0;

    SurvivalStats* stats() const { return sceneObject().getComponent<SurvivalStats>(); }
    inventoryQuickAccessSlotsSystem* bar() const {
        return sceneObject().getComponent<inventoryQuickAccessSlotsSystem>();
    }
    float toxins() const { return stats() ? stats()->Токсины.ТекущееЗначение : 0; }

    // The kit's lasting effect: its antidote, while the kit stands on the bar.
    SurvivalStats::ЭффектБыстрогоСлота* antidote() const {
        // The result points into the survival component's own list, so it must not be kept across
        // a push_back or an erase there; callers look it up afresh. Null means that there is no
        // survival component or no entry for the kit.
        SurvivalStats* s = stats();
        if (!s) return nullptr;
        for (auto& effect : s->ЭффектыБыстрыхСлотов)
            if (effect.НазваниеПредмета == kHealthKit) return &effect;
        return nullptr;
    }
    bool antidoteOn() const {
        const auto* effect = antidote();
        return effect && effect->Активен;
    }
    // Given to the player's survival for this station's time only: the run's other kits on
    // the bar carry none.
    void giveAntidote() {
        // Does nothing when the kit already has an entry, so a second call cannot double the rate
        // at which toxins are removed.
        SurvivalStats* s = stats();
        if (!s || antidote()) return;
        SurvivalStats::ЭффектБыстрогоСлота effect;
        effect.НазваниеПредмета = kHealthKit;
        effect.УменьшениеТоксинов = kAntidoteRate;
        s->ЭффектыБыстрыхСлотов.push_back(effect);
    }
    // What quick slot 4 shows.
    std::string slotText() const {
        // The size is checked before the slot is indexed: index 3 needs a bar of at least four
        // slots. The label is the key's, so index 3 reads as slot 4.
        inventoryQuickAccessSlotsSystem* b = bar();
        if (!b || kKitSlot >= static_cast<int>(b->getCurrentQuickAccessList().size()))
            return "no quick bar";
        const auto& slot = b->getCurrentQuickAccessList()[static_cast<size_t>(kKitSlot)];
        const std::string label =
            "quick slot " + inventoryQuickAccessSlotsSystem::keyLabel(kKitSlot);
        // Both tests are needed, since the amount is read through inventoryInfoAssigned, which may
        // be null.
        if (!slot.slotActive || !slot.inventoryInfoAssigned) return label + " is empty";
        return label + " holds " + slot.Name + " x" +
               std::to_string(slot.inventoryInfoAssigned->amount);
    }
    // Queues a note whose text is put together when the step runs, so it shows the slot, antidote
    // and toxins of that moment and not those at the time begin() filled the queue.
    void report(float after, const std::string& what) {
        actions.push_back({after, [this, what] {
                               note(what + ": " + slotText() + "; the antidote is " +
                                    (antidoteOn() ? "on" : "off") +
                                    format("; toxins %.1f", toxins()));
                               return true;
                           }});
    }

    void walkThere() {
        for (const Vector3& turn : northEastWayOut()) walk(turn, "walk on to the north-east");
    }
    void walkHome() {
        // The last of the six turns, (207, 0, 67), is on the ground being left, so it is dropped.
        // Reversed, the way starts at (199, 0, 57), at the walkway's south-west end, and runs back
        // to the east way's turns before the strip.
        std::vector<Vector3> way = northEastWayOut();
        way.pop_back();
        std::reverse(way.begin(), way.end());
        walk(way.front(), "walk off the north-east ground");
        for (size_t i = 1; i < way.size(); ++i) walk(way[i], "walk back west");
        walk(kProvingStrip, "walk back to the strip");
        actions.push_back({0, [this] {
                               // The kit's antidote and its slot belong to this station.
                               if (inventoryQuickAccessSlotsSystem* b = bar())
                                   b->clearQuickAccessSlot(kKitSlot);
                               if (SurvivalStats* s = stats())
                                   std::erase_if(s->ЭффектыБыстрыхСлотов, [](const auto& e) {
                                       // An entry goes when it names the kit and its effect is
                                       // off; entries for other items are left alone.
                                       return e.НазваниеПредмета == kHealthKit && !e.Активен;
                                   });
                               note("back on the strip");
                               return true;
                           }});
    }

    void begin() override {
        giveAntidote();
        // A level clock resumed later than this station's start means that the save was made
        // during the station, so the script goes on from the load instead of poisoning the player
        // again.
        if (LevelClock::resumedAt() > start_) {
            playOwnScriptAfterTheLoad();
            // Built again from the load: the kit is back on the bar, its antidote is not.
            actions.push_back({0, [this] {
                                   loadedAt_ = levelTime();
                                   return true;
                               }});
            report(0, "after the load");
            // Waits, without touching the bar, until the survival component has switched the
            // effect on. The toxins are sampled in that same step, so the next 3 s are measured
            // with the antidote already working.
            actions.push_back({0, [this] {
                                   if (!antidoteOn()) return false;
                                   toxinsThen_ = toxins();
                                   note(
                                       format("the antidote switches on again %.1f s after "
                                              "the load, the bar untouched",
                                              levelTime() - loadedAt_));
                                   return true;
                               }});
            actions.push_back({3, [this] {
                                   note(format("toxins fall from %.1f", toxinsThen_) +
                                        format(" to %.1f in 3 s", toxins()));
                                   return true;
                               }});
            walkHome();
            return;
        }
        walkThere();
        walk(kKit, "walk over the health kit");
        walk(kSeep, "walk into the toxic seep");
        // Holds the player in the seep until there is enough to measure: at 8 a second, a rise
        // from 0 to 40 takes about 5 s.
        actions.push_back({0.2f, [this] { return toxins() >= 40; }});
        walk(kKit, "walk out of the seep");
        report(0.2f, "out of the seep");
        actions.push_back({0.3f, [this] {
                               inventoryQuickAccessSlotsSystem* b = bar();
                               // The slot is assigned inside the condition of the note, so this
                               // expression is what puts the kit on the bar; a missing bar or a
                               // refusal is noted and the script goes on.
                               note(std::string(kHealthKit) +
                                    (b && b->assignInventoryObjectToSlot(kHealthKit, kKitSlot)
                                         ? " put in quick slot " +
                                               inventoryQuickAccessSlotsSystem::keyLabel(kKitSlot)
                                         : std::string(" could not go on the quick bar")));
                               return true;
                           }});
        report(0, "on the bar");
        actions.push_back({0, [this] {
                               toxinsThen_ = toxins();
                               return true;
                           }});
        // At 2 percent of the maximum a second, 3 s should take off about 6 percent. The second
        // pass measures over the same time, so the two notes can be compared.
        actions.push_back({3, [this] {
                               note(format("toxins fall from %.1f", toxinsThen_) +
                                    format(" to %.1f in 3 s", toxins()));
                               return true;
                           }});
        // The save has to come after the kit is on the bar, or the load would bring back a bar
        // without it. Nothing is queued after the load: the walk home belongs to the second pass.
        save();
        load();
    }
};

}  // namespace

void buildQuickSlotCheckStation(std::vector<std::string>& journal) {
    provingNorthEastGround();
    // The slab spans y 0 to 0.02, just above the ground so that it is seen. Its collider is turned
    // off below, leaving the poisoning to the separate trigger zone.
    SceneObject& pool = provingBlock("Toxic Seep", kSeep + Vector3(0, 0.01f, 0),
                                     Vector3(4, 0.02f, 4), Color(0.45f, 0.7f, 0.2f, 1));
    pool.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& zone = SceneObject::create("Toxic Seep Zone");
    zone.setLayer(kTriggerVolumeLayer);
    // Centred 1.5 m up and 3 m high, the trigger reaches from the ground to above the player's
    // head, over the same 4 m square as the slab.
    zone.transform().setPosition(kSeep + Vector3(0, 1.5f, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(4, 3, 4)).setIsTrigger(true);
    auto& toxins = zone.addComponent<Varnhold::ZoneTrigger>();
    toxins.ТипЗоны = Varnhold::ZoneTrigger::ТипЗоныEnum::Токсины;
    toxins.СкоростьИзменения = kSeepRate;
    placeItemPickup(levelItemCatalog(), kHealthKit, kKit.x, 0.5f, kKit.z, 1);
    journal.push_back("proving: a health kit and a toxic seep on the north-east ground");
}

void playQuickSlotCheckStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, so the LevelPlayer must outlive it.
    player.object.addComponent<QuickSlotCheckStation>().journal = &player.journal;
}

}  // namespace content
