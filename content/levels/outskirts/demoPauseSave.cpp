#include "content/levels/outskirts/demoPauseSave.h"

#include <functional>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerJournal.h"
#include "content/player/playerPauseSave.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/files.h"
#include "engine/ui/image.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Drops the tin of food on the strip when the walk between the save and the load begins.
class PauseSaveTin : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    bool placed = false;
    // Built again from a load past the drop, the level puts the tin down at its first frame,
    // before any area sets out its own elements, so the tin keeps its number among the
    // level's elements and those set out after it (the wardrobe's bandit) take their own
    // records; then the slot decides: taken, the tin is gone; lying, it lies there again; not
    // in the slot at all, the slot was saved before the drop and the level has no tin.
    void start() override {
        if (LevelClock::resumedAt() < kPauseWalkTime) return;
        placed = true;
        SceneObject* tin = drop();
        auto* element = tin ? tin->getComponent<elementOnScene>() : nullptr;
        if (!element) return;
        // Not in the slot, or taken in it: out of sight and reach at once (the player may stand
        // where it lay), and destroyed at the frame's end.
        if (!loadHoldsStateOf(*element) || !element->elementActiveState) {
            tin->setActive(false);
            removeFromLevel(*tin);
        } else if (element->elementActiveState) {
            journal->push_back(timeStamp() + "pause save: the tin of food lies on the strip again");
        }
    }
    void update() override {
        // Played by hand the tin lies on the strip from the level's start.
        if (placed || (levelTime() < kPauseWalkTime && !AreaDriver::playedByHand())) return;
        placed = true;
        if (drop()) journal->push_back(timeStamp() + "pause save: a tin of food lies on the strip");
    }

  private:
    static SceneObject* drop() {
        auto* catalog = engine::findObjectOfType<inventoryListManager>();
        return catalog ? placeItemPickup(*catalog, kCannedFood, (kPauseSaveX + kPauseWalkX) * 0.5f,
                                         0.5f, kPauseSaveZ, 1)
                       : nullptr;
    }
};

// The pilot's hand in the window: the pause key, clicks on the pause menu's rows, the slot
// panel's entry and buttons, and the resume button, each a few frames after the last (the
// game time stands still while paused, so the hand counts frames), with its checks written to
// the journal.
class PauseSavePilot : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<PauseSaveMenu> menu;
    engine::Ref<DemoPilot> driver;

    void start() override {
        actions = {
            [this] { return levelTime() >= kPauseSaveTime && pressEscape(); },
            [this] { return paused(); },
            [this] { return clickRow("Pause Save Button", "click Save in the pause menu"); },
            [this] { return clickEntry(); },
            [this] { return clickPanel(panelButton(menu->saves->saveButton), "click Save"); },
            [this] { return checkSaved(); },
            [this] { return clickPanel(closeButton(), "click Close"); },
            [this] { return backOnPauseScreen(); },
            [this] { return clickRow("Resume Button", "click Resume"); },
            [this] { return resumed(); },
            [this] { return levelTime() >= kPauseLoadTime && pressEscape(); },
            [this] { return paused(); },
            [this] { return clickRow("Pause Load Button", "click Load in the pause menu"); },
            [this] { return clickEntry(); },
            [this] { return clickPanel(panelButton(menu->saves->loadButton), "click Load"); },
            [this] { return resumed(); },
            [this] { return checkPlace(); },
        };
        // The level built again from the load goes on after the click on Load.
        if (LevelClock::resumedAt() >= kPauseLoadTime) {
            next = actions.size() - 2;
            lastActionFrame = engine::Time::frameCount();
            rememberSavedPlace();
        }
    }

    void update() override {
        if (driver && !driver->enabled()) return;  // the player plays by hand
        if (released) {
            releaseMouse();
            released = false;
        }
        if (engine::InputSystem* input = engine::InputSystem::current(); input && escapeDown) {
            AreaDriver::hands().releaseKey(engine::KeyCode::Escape);
            escapeDown = false;
        }
        if (!menu || !menu->saves || !menu->hub || next >= actions.size()) return;
        if (engine::Time::frameCount() - lastActionFrame < kFramesBetween) return;
        if (!actions[next]()) return;
        ++next;
        lastActionFrame = engine::Time::frameCount();
    }

  private:
    static constexpr int kFramesBetween = 10;
    // Frames after the load at which the player's place is checked, with physics stepped.
    static constexpr int kSettleFrames = 30;
    std::vector<std::function<bool()>> actions;
    size_t next = 0;
    std::int64_t lastActionFrame = 0;
    bool released = false;
    bool escapeDown = false;

    void note(const std::string& what) { journal->push_back(timeStamp() + "pause save: " + what); }

    bool pressEscape() {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return false;
        note("press the pause key (Escape)");
        AreaDriver::hands().pressKey(engine::KeyCode::Escape);
        escapeDown = true;
        return true;
    }
    bool paused() {
        if (!menu->hub->gamePaused) return false;
        note("paused, the pause menu is open");
        return true;
    }
    bool resumed() {
        if (menu->hub->gamePaused) return false;
        note("playing again");
        return true;
    }
    bool click(SceneObject* target, const std::string& what) {
        if (!target || !pressMouseOn(*target)) return false;
        released = true;
        note(what);
        return true;
    }
    bool clickRow(const char* name, const std::string& what) {
        SceneObject* pause = menu->hub->pauseMenu.get();
        engine::Transform* row = pause ? pause->transform().find(name) : nullptr;
        return click(row ? &row->sceneObject() : nullptr, what);
    }
    bool clickPanel(SceneObject* button, const std::string& what) { return click(button, what); }
    bool clickEntry() {
        const auto& entries = menu->saves->saveGameListElements;
        if (kPauseSaveSlot >= static_cast<int>(entries.size())) return false;
        return click(entries[static_cast<size_t>(kPauseSaveSlot)].slotGameObject.get(),
                     "click the entry of " + slotName(kPauseSaveSlot));
    }
    static SceneObject* panelButton(const engine::Ref<engine::Image>& image) {
        return image ? &image->sceneObject() : nullptr;
    }
    SceneObject* closeButton() const {
        SceneObject* panel = menu->saves->saveMenu.get();
        engine::Transform* close = panel ? panel->transform().find("Close Button") : nullptr;
        return close ? &close->sceneObject() : nullptr;
    }
    bool checkSaved() {
        if (menu->lastSavedSlot != kPauseSaveSlot) return false;
        const bool pictured = engine::Files::exists(menu->saves->screenshotPath(kPauseSaveSlot));
        note(slotName(kPauseSaveSlot) + (pictured ? " has its screenshot" : " has no screenshot"));
        return true;
    }
    bool backOnPauseScreen() {
        const bool panelShown = menu->saves->saveMenu && menu->saves->saveMenu->activeSelf();
        const bool pauseShown = menu->hub->pauseMenu && menu->hub->pauseMenu->activeSelf();
        note(!panelShown && pauseShown ? "back on the pause screen"
                                       : "the slot panel did not give way to the pause screen");
        return true;
    }
    // Where the slot was saved, from the slot's record.
    void rememberSavedPlace() {
        for (const auto& save : menu->saves->loadFile())
            if (save.saveNumber == kPauseSaveSlot) {
                menu->lastSavedSlot = kPauseSaveSlot;
                menu->lastSavedPlace = Vector3(save.saveStationPositionX, save.saveStationPositionY,
                                               save.saveStationPositionZ);
            }
    }
    bool checkPlace() {
        if (engine::Time::frameCount() - lastActionFrame < kSettleFrames) return false;
        const float off = (sceneObject().transform().position() - menu->lastSavedPlace).magnitude();
        note(format("%.2f", off) + " m from where " + slotName(kPauseSaveSlot) + " was saved, " +
             std::to_string(kSettleFrames) + " frames after the load");
        return true;
    }
};

}  // namespace

void addPauseSaveDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* menu = player.getComponent<PauseSaveMenu>();
    if (!menu) return;
    SceneObject::create("Pause Save Tin Drop").addComponent<PauseSaveTin>().journal = &journal;
    auto& hand = player.addComponent<PauseSavePilot>();
    hand.journal = &journal;
    hand.menu = menu;
    hand.driver = player.getComponent<DemoPilot>();
}

std::vector<DemoPilot::Step> pauseSaveSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kPauseSaveStart, "run to the pause-save spot on the strip",
                      Vector3(kPauseSaveX, 0, kPauseSaveZ), true),
        DemoPilot::Step{kPauseSaveTime - 0.5f, "stand still to save from the pause menu", 0, 0,
                        false, false},
        S::walkToStep(kPauseWalkTime, "walk east over the tin of food",
                      Vector3(kPauseWalkX, 0, kPauseSaveZ)),
        DemoPilot::Step{kPauseLoadTime - 1, "stand still to load from the pause menu", 0, 0, false,
                        false},
    };
}

}  // namespace content
