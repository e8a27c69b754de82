/*
 * Polls the player's HUD once per frame in lateUpdate and turns differences into journal lines.
 * Each report compares what is on screen now with a remembered value, stores the new one and then
 * writes a line, so a steady screen writes nothing. The vehicle readings work differently: a
 * countdown started by the HUD's appearance delays them. addPlayerHudReporter looks the three
 * sources up on the player once, so those components have to be on him before it is called; a
 * report whose source is null returns at once.
 */
#include "content/player/playerHudReporter.h"

#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ui/hud/showGameInfoHud.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace content {
namespace {

// Takes the parents into account, so a part whose own switch is on but whose group is off counts
// as hidden; null counts as hidden too.
bool shown(const engine::SceneObject* o) {
    return o && o->activeInHierarchy();
}

std::string textOf(const engine::Ref<engine::Text>& text) {
    return text && !text->text.empty() ? text->text : "-";
}

}  // namespace

void PlayerHudReporter::lateUpdate() {
    // note() uses the journal pointer without a check of its own, so this return covers every
    // report below.
    if (!journal) return;
    reportVehicleHud();
    reportOwnHud();
    reportMissionTexts();
    reportDeathScreen();
}

// The readings the vehicle HUD shows once it has come up: the groups the vehicle has, with their
// values. They are read a few frames after it shows, when the vehicle has written its speed and
// its weapons have settled their cursor.
void PlayerHudReporter::reportVehicleHud() {
    const playerHUDManager* h = hud.get();
    if (!h) return;
    const bool now = shown(h->vehicleHUD.get());
    if (now != vehicleHudShown) {
        vehicleHudShown = now;
        framesToReadings = now ? kFramesToReadings : -1;
        if (!now) note("hud: the vehicle HUD is hidden");
        return;
    }
    // kFramesToReadings is 3: the frame of the change returns above, the next two lower the count
    // to 2 and 1 and return here, and the third reaches 0 and goes on. Hiding the HUD sets -1,
    // which drops a pending reading.
    if (framesToReadings < 0 || --framesToReadings > 0) return;
    framesToReadings = -1;
    std::string readings;
    const auto add = [&readings](const std::string& reading) {
        readings += (readings.empty() ? "" : ", ") + reading;
    };
    if (shown(h->ammoContent.get())) add(textOf(h->weaponName) + " " + textOf(h->ammoInfo));
    if (shown(h->speedContent.get())) add("speed " + textOf(h->currentSpeed));
    const auto bar = [&](const char* name, const engine::Ref<engine::SceneObject>& group,
                         const engine::Ref<engine::Slider>& slider) {
        if (shown(group.get()) && slider)
            add(std::string(name) + " " + format("%.0f", slider->value()) + "/" +
                format("%.0f", slider->maxValue()));
    };
    bar("health", h->healthContent, h->vehicleHealth);
    bar("boost", h->energyContent, h->vehicleBoost);
    bar("fuel", h->fuelContent, h->vehicleFuel);
    if (shown(h->vehicleCursor.get())) add("the aiming cursor");
    note("hud: the vehicle HUD shows " + (readings.empty() ? std::string("nothing") : readings));
}

// The group of the player's own HUD parts, hidden and shown as one.
void PlayerHudReporter::reportOwnHud() {
    const playerHUDManager* h = hud.get();
    if (!h) return;
    // One hidden part is enough to make the group count as hidden; with no part of that name,
    // `any` stays false and no line is written.
    bool any = false, now = true;
    for (const playerHUDManager::HUDElementInfo& part : h->HUDElementInfoList)
        if (part.Name == h->playerHUDName) {
            any = true;
            now = now && shown(part.HUDElementGameObject.get());
        }
    if (!any || now == ownHudShown) return;
    ownHudShown = now;
    note(now ? "hud: the player's own HUD parts are shown again"
             : "hud: the player's own HUD parts (survival bars, quick-access bar, experience bar, "
               "weapons and meters) are hidden");
}

void PlayerHudReporter::reportMissionTexts() {
    showGameInfoHud* d = directory.get();
    if (!d) return;
    const auto read = [d](const char* group, const char* element) -> std::string {
        engine::SceneObject* o = d->getHudElement(group, element);
        const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        // A hidden element reads as empty, so switching the panel off is reported the same way as
        // clearing its text.
        return shown(o) && text ? text->text : std::string();
    };
    const std::string name = read("Objective Info", "Objective Name Text");
    const std::string description = read("Objective Info", "Objective Description Text");
    const std::string now = name.empty() && description.empty()
                                ? std::string()
                                : "\"" + name + "\": \"" + description + "\"";
    if (now != objective) {
        objective = now;
        note(now.empty() ? "hud: the mission text is cleared"
                         : "hud: the mission text reads " + now);
    }
    const std::string time = read("Timer", "Timer Text");
    // Only the text's appearing and vanishing count: going from empty to "1:30" writes a line,
    // while "1:30" to "1:29" compares false with false and returns, so a countdown doesn't fill
    // the journal.
    if (time.empty() == !timerShown) return;
    timerShown = !time.empty();
    note(timerShown ? "hud: a mission's time left shows: " + time
                    : "hud: the mission's time left is cleared");
}

void PlayerHudReporter::reportDeathScreen() {
    const menuPause* h = hub.get();
    if (!h) return;
    bool now = false;
    for (const menuPause::submenuInfo& screen : h->submeneInfoList)
        if (screen.Name == h->mainDeathMenuName) now = shown(screen.menuGameObject.get());
    if (now == deathScreenShown) return;
    deathScreenShown = now;
    note(now ? "menus: the death screen opens: You died (Get Up, Restart, Home)"
             : "menus: the death screen closes");
}

void PlayerHudReporter::note(const std::string& what) {
    journal->push_back(timeStamp() + what);
}

void addPlayerHudReporter(engine::SceneObject& player, std::vector<std::string>& journal) {
    auto& reporter = player.addComponent<PlayerHudReporter>();
    reporter.journal = &journal;
    reporter.hud = player.getComponent<playerHUDManager>();
    reporter.directory = player.getComponent<showGameInfoHud>();
    reporter.hub = player.getComponent<menuPause>();
}

}  // namespace content
