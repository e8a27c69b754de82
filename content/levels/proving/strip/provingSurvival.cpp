/*
 * Sets up thirst and toxin hazards on the proving ground and scripts a player through them, from
 * catching each to drinking the cure for thirst. Building places the ground patches, the trigger
 * volumes and the bottle; playing adds the bottle's effect, the warning cards and the station
 * component to the player. The station queues its steps in order, and some of them hold the script
 * until a survival value reaches a given stage. Beside the steps, a watcher writes to the journal
 * what the screen shows. Both halves meet in the player's SurvivalStats, and the parameter names
 * given to the cards are also the keys the watcher looks values up by.
 */
#include "content/levels/proving/strip/provingSurvival.h"

#include <functional>

#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/playerPickupIconManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/mobile/survival/SurvivalNotifications.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/ZoneTrigger.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using Varnhold::SurvivalNotifications;
using Varnhold::SurvivalStats;
using Stage = SurvivalStats::СтадияПараметра;

const Vector3 kStrip(2, 0, -2.5f);
// The yard covers x -17..-11, z 11..17 and the toxic zone z 19..25 at the same x, so two units of
// plain ground lie between them. Keep such a gap when moving either, or the player takes both
// effects at once.
const Vector3 kYard(-14, 0, 14), kToxic(-14, 0, 22), kBottle(-24, 0, 9);
// The yard's heat: thirst falls this many units a second while the player stands in it.
constexpr float kYardThirstRate = 3.5f;
// The quick slot the bottle goes on (the key "3").
constexpr int kBottleSlot = 2;

// The sun-baked yard: while the player stands in it, his thirst falls at the yard's rate
// instead of his own.
class HeatYard : public engine::Behaviour {
  public:
    void onTriggerEnter(engine::Collider& other) override { set(other, true); }
    void onTriggerExit(engine::Collider& other) override { set(other, false); }

  private:
    // The player's own rate, kept while the yard's rate is in force. Negative means that nothing
    // is stored, so a stored rate of zero still counts and is put back.
    float usual_ = -1;
    void set(engine::Collider& other, bool inside) {
        if (!other.sceneObject().compareTag("Player")) return;
        auto* stats = other.sceneObject().getComponent<SurvivalStats>();
        if (!stats) return;
        // Only the first entry stores the rate. A second one, as from another collider tagged as
        // the player, would otherwise store 3.5 as the usual rate, and leaving would never bring
        // the real one back.
        if (inside && usual_ < 0) {
            usual_ = stats->Жажда.СкоростьИзменения;
            stats->Жажда.СкоростьИзменения = kYardThirstRate;
        } else if (!inside && usual_ >= 0) {
            // The rate goes back before the mark is cleared, so the next entry reads the player's
            // own rate afresh. An exit with nothing stored changes nothing.
            stats->Жажда.СкоростьИзменения = usual_;
            usual_ = -1;
        }
    }
};

const char* stageText(Stage stage) {
    switch (stage) {
        case Stage::Белый:
            return "white";
        case Stage::Желтый:
            return "yellow";
        case Stage::Оранжевый:
            return "orange";
        case Stage::Красный:
            return "red";
        case Stage::МигающийКрасный:
            return "blinking red";
    }
    // Reached only by a value outside the five stages; it reads as the mildest one.
    return "white";
}

// The station's script and its observer. Steps are queued once as pairs of a time and a function,
// and a function that returns false keeps its step waiting. The watcher keeps its own memory of
// what it last saw, so it reports changes and not states.
class SurvivalStation : public ProvingStation {
  public:
    SurvivalStation() : ProvingStation("survival", kSurvivalStationStart, kSurvivalStationEnd) {}
    // Set by playSurvivalStation after the component is added. While it is empty the watcher sees
    // no card, and a card's text falls back to the parameter's name.
    engine::Ref<SurvivalNotifications> cards;

  protected:
    void begin() override {
        // The view turns to the bottle first, so that its marker shows ahead on the way.
        actions.push_back({0, [this] { return lookTowardBottle(); }});
        // The bottle is fetched before the yard, since the later steps put it on the quick bar and
        // drink it.
        walk(kBottle, "walk to the water bottle");
        walk(kYard, "walk into the sun-baked yard");
        // The test is "at least orange", so a value already at red passes too. It relies on the
        // stages being declared from mild to severe.
        waitFor([this] { return stats()->Жажда.ТекущаяСтадия >= Stage::Оранжевый; });
        walk(kStrip, "walk out of the yard");
        walk(kToxic, "walk into the toxic zone");
        // Thirst was waited for first and the bottle is still unused, so both values have been
        // high by the time the player drinks.
        waitFor([this] { return stats()->Токсины.ТекущаяСтадия >= Stage::Оранжевый; });
        walk(kStrip, "walk back to the strip");
        actions.push_back(
            {0.5f, [this] {
                 // A missing quick bar and a refused assignment both end in the "could not go"
                 // line. The step still counts as done, so the script goes on to the key press and
                 // the journal shows why the drink had no effect.
                 auto* bar = sceneObject().getComponent<inventoryQuickAccessSlotsSystem>();
                 note(std::string(kWaterBottle) +
                      (bar && bar->assignInventoryObjectToSlot(kWaterBottle, kBottleSlot)
                           ? " put in quick slot " +
                                 inventoryQuickAccessSlotsSystem::keyLabel(kBottleSlot)
                           : std::string(" could not go on the quick bar")));
                 return true;
             }});
        actions.push_back({0.3f, [this] {
                               // This key must stay in step with kBottleSlot: slots count from 0,
                               // so slot 2 answers to key 3. Changing one without the other
                               // presses an empty slot.
                               return tap(engine::KeyCode::Alpha3,
                                          "press the quick-use key 3 (water bottle)");
                           }});
        actions.push_back({1.5f, [this] {
                               // The values are read when the step runs, not when it is queued, so
                               // the journal gets the state after the drink.
                               note(format("thirst %.1f, ", stats()->Жажда.ТекущееЗначение) +
                                    stageText(stats()->Жажда.ТекущаяСтадия) +
                                    format("; toxins %.1f, ", stats()->Токсины.ТекущееЗначение) +
                                    stageText(stats()->Токсины.ТекущаяСтадия));
                               return true;
                           }});
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }

    // Each card as it comes up, with the stage of its value; and the marker over the bottle
    // the first time it shows on the HUD in the middle of the screen.
    void watch() override {
        // Once the marker has been seen, the icon list is no longer searched. The flag is tested
        // again inside the loop because the loop has no break, and two icons in the middle of the
        // screen would otherwise give two notes.
        if (!markerSeen_)
            if (auto* icons = sceneObject().getComponent<playerPickupIconManager>())
                for (const pickUpIconInfo& icon : icons->pickUpIconList)
                    if (icon.iconActive && icon.iconObject && !markerSeen_ &&
                        inMiddleOfScreen(icon.iconObject->transform().position())) {
                        markerSeen_ = true;
                        note("the water bottle's marker shows on the HUD");
                    }
        SurvivalNotifications* panel = cards.get();
        const std::string shown = panel ? panel->shownCard() : std::string();
        // A note is due only when the shown card changes. The empty name is remembered as well, so
        // thirst, then no card, then thirst again gives two notes, while a card that stays up
        // gives one.
        if (shown == lastCard_) return;
        lastCard_ = shown;
        if (shown.empty()) return;
        const SurvivalStats* s = stats();
        // These names must match the ones the cards are built with in playSurvivalStation.
        // Radiation is the fallback, so a fifth card would report radiation's stage until it gets
        // a branch of its own.
        const SurvivalStats::КонфигурацияПараметра& value = shown == "Жажда"     ? s->Жажда
                                                            : shown == "Токсины" ? s->Токсины
                                                            : shown == "Голод"   ? s->Голод
                                                                               : s->Радиация;
        note("the warning card \"" + cardText(shown) + "\" shows (" +
             stageText(value.ТекущаяСтадия) + ")");
    }

  private:
    std::string lastCard_;
    bool markerSeen_ = false;
    // Level time at which the turn began; negative until the first call.
    float lookFrom_ = -1;

    bool lookTowardBottle() {
        auto* router = sceneObject().getComponent<playerInputManager>();
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        engine::Camera* view = rig ? rig->getMainCamera() : nullptr;
        // Without an input router or a camera there is nothing to turn, so the step ends at once
        // instead of holding up the walk.
        if (!router || !view) return true;
        if (lookFrom_ < 0) lookFrom_ = levelTime();
        // The aim point is half a unit above the ground, the height at which the pickup is placed.
        const bool onIt =
            steerLookToward(*router, view->transform(), kBottle + Vector3(0, 0.5f, 0));
        // The step repeats until the view is on the bottle or three seconds have passed, so a view
        // that cannot get there does not stall the station.
        if (!onIt && levelTime() - lookFrom_ < 3) return false;
        // The steering is let go on both ways out, before the walking steps take over.
        releaseLook(*router);
        note("the view turns to the water bottle");
        return true;
    }
    static bool inMiddleOfScreen(engine::Vector3 pixel) {
        const float w = float(engine::Screen::width()), h = float(engine::Screen::height());
        // The middle 40 percent of the width and 60 percent of the height, edges excluded. On a
        // 1920 by 1080 screen that is x 576 to 1344 and y 216 to 864.
        return pixel.x > w * 0.3f && pixel.x < w * 0.7f && pixel.y > h * 0.2f && pixel.y < h * 0.8f;
    }
    SurvivalStats* stats() const { return sceneObject().getComponent<SurvivalStats>(); }
    // Queues a step that is done when the condition holds. It has no time limit of its own, unlike
    // the turn toward the bottle.
    void waitFor(std::function<bool()> done) { actions.push_back({0.2f, std::move(done)}); }
    // Gives the journal the words the player reads, taken from the card's own label, so a reworded
    // warning needs no change here. With no panel or no matching card, the parameter's name is
    // used.
    std::string cardText(const std::string& name) const {
        SurvivalNotifications* panel = cards.get();
        if (panel)
            for (const auto& card : panel->Уведомления)
                if (card.НазваниеПараметра == name && card.ТекстПредупреждения)
                    return card.ТекстПредупреждения->text;
        return name;
    }
};

// One card: its back with the fill and blinking icons, the warning and the restore text.
SurvivalNotifications::УведомлениеПараметра card(SceneObject& canvas, const char* parameter,
                                                 const char* warning, const char* restored) {
    SceneObject& back = SceneObject::create(std::string(parameter) + " Card", &canvas.transform());
    // All the cards take this same place, 70 below the top middle, which works because one card is
    // shown at a time.
    anchoredRect(back, Vector2(0.5f, 1), Vector2(0, -70), Vector2(380, 56));
    back.addComponent<engine::Image>().color = Color(0.08f, 0.08f, 0.1f, 0.85f);
    SceneObject& fill = SceneObject::create("Fill Icon", &back.transform());
    anchoredRect(fill, Vector2(0, 0.5f), Vector2(10, 0), Vector2(36, 36));
    SceneObject& blink = SceneObject::create("Blinking Icon", &back.transform());
    anchoredRect(blink, Vector2(1, 0.5f), Vector2(-10, 0), Vector2(20, 20));
    SurvivalNotifications::УведомлениеПараметра info;
    info.НазваниеПараметра = parameter;
    info.ОбъектУведомления = &back;
    info.ИконкаЗаполнения = &fill.addComponent<engine::Image>();
    info.МигающаяИконка = &blink.addComponent<engine::Image>();
    engine::Text& warn = menuLabel(back, warning, Vector2(10, 0), 22);
    warn.color = Color(1, 1, 1, 1);
    engine::Text& restore = menuLabel(back, restored, Vector2(10, 0), 22);
    // Both labels lie on the same spot, so the restore text starts hidden or it would be drawn
    // over the warning.
    restore.sceneObject().setActive(false);
    info.ТекстПредупреждения = &warn;
    info.ТекстВосстановления = &restore;
    back.setActive(false);
    return info;
}

}  // namespace

void buildSurvivalStation(std::vector<std::string>& journal) {
    SceneObject& yard = provingBlock("Sun-Baked Yard", kYard + Vector3(0, 0.01f, 0),
                                     Vector3(6, 0.02f, 6), Color(0.85f, 0.65f, 0.3f, 1));
    // The patch is only a look, two hundredths thick. With its collider off, the player walks on
    // the ground beneath, and the separate volume does the sensing.
    yard.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& heat = SceneObject::create("Yard Heat");
    heat.setLayer(kTriggerVolumeLayer);
    heat.transform().setPosition(kYard + Vector3(0, 1.5f, 0));
    // Centred at 1.5 and 3 high, the volume reaches from the ground to y 3 over the same 6 by 6
    // area as the patch. Resize the two together.
    heat.addComponent<engine::BoxCollider>(Vector3(6, 3, 6)).setIsTrigger(true);
    heat.addComponent<HeatYard>();

    SceneObject& pool = provingBlock("Toxic Pool", kToxic + Vector3(0, 0.01f, 0),
                                     Vector3(6, 0.02f, 6), Color(0.4f, 0.75f, 0.15f, 1));
    pool.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& zone = SceneObject::create("Toxic Zone");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(kToxic + Vector3(0, 1.5f, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(6, 3, 6)).setIsTrigger(true);
    auto& toxins = zone.addComponent<Varnhold::ZoneTrigger>();
    toxins.ТипЗоны = Varnhold::ZoneTrigger::ТипЗоныEnum::Токсины;
    toxins.СкоростьИзменения = 6;

    // The same item name ties together this pickup, the quick slot and the thirst effect added in
    // playSurvivalStation.
    placeItemPickup(levelItemCatalog(), kWaterBottle, kBottle.x, 0.5f, kBottle.z, 1);
    journal.push_back("Survival station built: a sun-baked yard, a toxic zone, a water bottle");
}

// Meant to run once for each player: every call appends another bottle effect and adds another
// canvas and station.
void playSurvivalStation(LevelPlayer& player) {
    // The bottle quenches half the thirst.
    if (auto* stats = player.object.getComponent<SurvivalStats>()) {
        SurvivalStats::ЭффектПредметаВыживания water;
        water.НазваниеПредмета = kWaterBottle;
        water.ВосстановлениеЖажды = 50;
        stats->ЭффектыПредметов.push_back(water);
    }
    // The cards, top middle of the screen; the panel finds the player's survival when enabled.
    SceneObject& canvas = SceneObject::create("Survival Warnings");
    // The canvas stays off while it is put together, so that the panel is first enabled with its
    // list of cards already filled.
    canvas.setActive(false);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    scaleWithScreen(canvas);
    auto& panel = canvas.addComponent<SurvivalNotifications>();
    panel.Уведомления = {card(canvas, "Голод", "Hungry: eat something", "Hunger sated"),
                         card(canvas, "Жажда", "Thirsty: find water", "Thirst quenched"),
                         card(canvas, "Радиация", "Radiation: leave the zone", "Radiation falls"),
                         card(canvas, "Токсины", "Toxins: leave the zone", "Toxins fall")};
    canvas.setActive(true);
    auto& station = player.object.addComponent<SurvivalStation>();
    station.journal = &player.journal;
    station.cards = &panel;
}

}  // namespace content
