#include "content/player/playerSurvival.h"

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelKit.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/mobile/survival/CheckQuickSlotChanges.h"
#include "src/mobile/survival/SurvivalHUD.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "src/mobile/survival/ZoneTrigger.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using Varnhold::SurvivalHUD;
using Varnhold::SurvivalStats;

engine::RectTransform& uiRect(SceneObject& object, Vector2 anchor, Vector2 position, Vector2 size) {
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

// One bar of the survival HUD: a dark back, the filled bar and the blinking icon beside it.
SurvivalHUD::ОтображениеПараметра makeBar(SceneObject& canvas, const char* label, int row) {
    const Vector2 topLeft{0, 1};
    const float y = -20.0f - 26.0f * static_cast<float>(row);
    SceneObject& back = SceneObject::create(std::string(label) + " Bar Back", &canvas.transform());
    uiRect(back, topLeft, {110, y}, {164, 18});
    back.addComponent<engine::Image>().color = engine::Color(0, 0, 0, 0.55f);
    SceneObject& bar = SceneObject::create(std::string(label) + " Bar", &canvas.transform());
    uiRect(bar, topLeft, {112, y - 2}, {160, 14});
    auto& fill = bar.addComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Horizontal;
    fill.fillOrigin = 0;
    SceneObject& icon = SceneObject::create(std::string(label) + " Icon", &canvas.transform());
    uiRect(icon, topLeft, {86, y}, {18, 18});
    auto& image = icon.addComponent<engine::Image>();
    SceneObject& name = SceneObject::create(std::string(label) + " Label", &canvas.transform());
    uiRect(name, topLeft, {12, y}, {70, 18});
    auto& text = name.addComponent<engine::Text>();
    QRN::Localization::writeLocalizedText(text, label);
    text.fontSize = 14;
    // Light on the sky's blue and on the ground alike.
    text.color = engine::Color(0.95f, 0.95f, 0.9f, 1);
    SurvivalHUD::ОтображениеПараметра display;
    display.Заполнение = &fill;
    display.МигающаяИконка = &image;
    return display;
}

}  // namespace

void SurvivalReporter::start() {
    if (!stats) return;
    zoneToken = Varnhold::ZoneTrigger::ПриВзаимодействииСЗоной.addListener(
        [this](engine::SceneObject* who, const std::string& type, float rate, bool entering) {
            if (!journal || !who || !who->compareTag("Player")) return;
            if (!entering) leftZoneTime = levelTime();
            // The zone is named after the value it raises: a toxic zone is no radiation zone.
            const std::string zone = type == "Токсины"    ? "the toxic zone"
                                     : type == "Радиация" ? "the radiation zone"
                                                          : "the zone";
            journal->push_back(timeStamp() + "survival: " + (entering ? "entered " : "left ") +
                               zone + " (" + type + ")");
        });
    stats->ПриИзмененииСостоянияУрона.addListener([this](const std::string& name, bool hurts) {
        journal->push_back(timeStamp() + "survival: " + name +
                           (hurts ? " hurts the player" : " stopped hurting"));
    });
}

void SurvivalReporter::update() {
    if (!stats || !journal) return;
    const float now = levelTime();
    health* life = stats->sceneObject().getComponent<health>();
    // A hit is named after the value that hurts: radiation, toxins, or both.
    if (life && life->healthAmount < lastHealth - 0.01f && hazardous()) {
        const bool radiation = stats->Радиация.НаноситУрон, toxins = stats->Токсины.НаноситУрон;
        const char* what = radiation && toxins ? "radiation and toxins hit, "
                           : radiation         ? "radiation hit, "
                                               : "toxins hit, ";
        journal->push_back(timeStamp() + "survival: " + what +
                           format("health %.0f", life->healthAmount));
    }
    if (life) lastHealth = life->healthAmount;
    if (stats->Голод.ТекущееЗначение > lastHunger + 0.5f)
        journal->push_back(timeStamp() + "survival: hunger restored " + format("%.1f", lastHunger) +
                           " -> " + format("%.1f", stats->Голод.ТекущееЗначение));
    lastHunger = stats->Голод.ТекущееЗначение;
    if (now >= nextReport) {
        // A level's clock steps over the windows of other levels: one report after a step.
        while (nextReport <= now) nextReport += 10;
        journal->push_back(timeStamp() + "survival: " + values());
    }
}

void SurvivalReporter::onDestroy() {
    Varnhold::ZoneTrigger::ПриВзаимодействииСЗоной.removeListener(zoneToken);
}

bool SurvivalReporter::hazardous() const {
    return stats->Радиация.НаноситУрон || stats->Токсины.НаноситУрон;
}

std::string SurvivalReporter::values() const {
    return format("hunger %.1f", stats->Голод.ТекущееЗначение) +
           format(", thirst %.1f", stats->Жажда.ТекущееЗначение) +
           format(", radiation %.1f", stats->Радиация.ТекущееЗначение) +
           format(", toxins %.1f", stats->Токсины.ТекущееЗначение);
}

void addPlayerSurvival(SceneObject& player, std::vector<std::string>& journal) {
    // The survival parameters pause with the game manager's pause; the level gets one when it
    // has none.
    if (!gameManager::Instance()) SceneObject::create("Game Manager").addComponent<gameManager>();
    auto& stats = player.addComponent<SurvivalStats>();
    // Drains slower than the defaults: the bars move visibly during the run, but hunger and
    // thirst stay above the hurting stages (from 75 % down) for the whole demo (some 3000 s of
    // game time over the five levels; a faster drain let hunger and thirst wear the player down
    // from the harbour on, until he fell in the depot).
    stats.Голод.СкоростьИзменения = 0.006f;
    stats.Жажда.СкоростьИзменения = 0.006f;
    // Mild radiation hurts every 2 s while the player stands in the zone.
    stats.Радиация.ИнтервалЖелтый = 2;
    stats.Радиация.ИнтервалОранжевый = 2;
    SurvivalStats::ЭффектПредметаВыживания food;
    food.НазваниеПредмета = kCannedFood;
    food.ВосстановлениеГолода = kCannedFoodHunger;
    // The demo's tin also carries the iodine that takes the zone's dose down to harmless: the
    // dose settles at 30 % on its own and would hurt the player for the rest of the run.
    food.УменьшениеРадиации = 20;
    stats.ЭффектыПредметов = {food};
    // A level built again from a save puts the carried things back on the quick bar before
    // the survival parameters listen to it: this check every 2 s switches the effects of
    // what stands there back on.
    player.addComponent<Varnhold::CheckQuickSlotChanges>();

    auto& reporter = player.addComponent<SurvivalReporter>();
    reporter.journal = &journal;
    reporter.stats = &stats;

    // The survival bars, top left of the screen. The HUD binds to the parameters and its bars
    // when it is enabled, so it is switched on once both exist.
    SceneObject& canvas = SceneObject::create("Survival HUD");
    canvas.setActive(false);
    markHudCanvas(canvas);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    scaleWithScreen(canvas);
    auto& hud = canvas.addComponent<SurvivalHUD>();
    hud.Голод = makeBar(canvas, "Hunger", 0);
    hud.Жажда = makeBar(canvas, "Thirst", 1);
    hud.Радиация = makeBar(canvas, "Radiation", 2);
    hud.Токсины = makeBar(canvas, "Toxins", 3);
    canvas.setActive(true);
}

}  // namespace content
