#include "content/levels/course/demoSave.h"

#include <cstdint>

#include <algorithm>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerHints.h"
#include "content/player/playerJournal.h"
#include "content/player/playerSave.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {

namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr int kDemoSlot = 1;

// The save point: a trigger volume that saves the game when the player presses the use key
// inside it. The quick-load key loads the save point's slot, which builds its level again.
class DemoSavePoint : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> inside;

    void onTriggerEnter(engine::Collider& other) override {
        if (other.sceneObject().getComponent<saveGameSystem>()) inside = &other.sceneObject();
    }
    void onTriggerExit(engine::Collider& other) override {
        if (inside.get() == &other.sceneObject()) inside = nullptr;
    }

    void update() override {
        // The pause input held while the slot menu was open comes back the frame after the
        // menu closed, so that the Escape that closed it does not pause the game as well.
        if (holdsPause && !slotMenuOpen()) {
            if (closedAtFrame < 0) {
                closedAtFrame = engine::Time::frameCount();
            } else if (engine::Time::frameCount() > closedAtFrame) {
                holdsPause = false;
                if (menuPause* hub = pauseHub()) hub->pauseGameInputPaused = false;
            }
        }
        if (engine::Input::getKeyDown(engine::KeyCode::Escape) && slotMenuOpen()) {
            if (SceneObject* player = engine::SceneObject::findWithTag("Player"))
                toggleMenu(*player);
            return;
        }
        if (engine::Input::getKeyDown(kSavePointSaveKey)) {
            if (SceneObject* player = inside.get()) save(*player);
        }
        if (engine::Input::getKeyDown(kSavePointLoadKey)) {
            if (SceneObject* player = engine::SceneObject::findWithTag("Player")) load(*player);
        }
        if (engine::Input::getKeyDown(kSavePointSlotMenuKey)) {
            if (SceneObject* player = inside.get()) toggleMenu(*player);
        }
    }

  private:
    bool holdsPause = false;
    std::int64_t closedAtFrame = -1;

    static menuPause* pauseHub() {
        SceneObject* player = engine::SceneObject::findWithTag("Player");
        return player ? player->getComponent<menuPause>() : nullptr;
    }
    static bool slotMenuOpen() {
        SceneObject* player = engine::SceneObject::findWithTag("Player");
        auto* saves = player ? player->getComponent<saveGameSystem>() : nullptr;
        SceneObject* menu = saves ? saves->saveMenu.get() : nullptr;
        return menu && menu->activeSelf();
    }

    // The slot menu of the player's hub: opened filled from the master list, closed again. It
    // does not open over the pause menu, and while it is open the pause key is held back.
    void toggleMenu(SceneObject& player) {
        auto* saves = player.getComponent<saveGameSystem>();
        SceneObject* menu = saves ? saves->saveMenu.get() : nullptr;
        if (!menu) return;
        if (menu->activeSelf()) {
            saves->closeSaveGameMenu();
            journal->push_back(timeStamp() + "save menu: closed");
            return;
        }
        menuPause* hub = player.getComponent<menuPause>();
        if (hub && hub->gamePaused) return;
        if (hub && !hub->pauseGameInputPaused) {
            hub->pauseGameInputPaused = true;
            holdsPause = true;
            closedAtFrame = -1;
        }
        menu->setActive(true);
        saves->openSaveGameMenu();
        std::string entries;
        for (const saveGameSystem::buttonInfo& entry : saves->saveGameListElements) {
            if (!entry.saveNumber) continue;
            const bool pictured = entry.icon && entry.icon->sceneObject().activeSelf();
            entries += (entries.empty() ? "" : "; ") + entry.saveNumber->text + " " +
                       entry.playTime->text + (pictured ? " with its screenshot" : "");
        }
        journal->push_back(timeStamp() + "save menu: opened with " +
                           std::to_string(saves->saveGameListElements.size()) +
                           " entries: " + entries);
    }

    void save(SceneObject& player) {
        auto* saves = player.getComponent<saveGameSystem>();
        // The menu save of the station: the slot is picked, the player's place recorded.
        saves->setSaveGameTransformInfo(&player.transform(), true);
        saves->selectSaveSlot(kDemoSlot);
        saves->saveGame();
        journal->push_back(
            timeStamp() +
            "save: " + (saves->lastSaveSucceeded() ? "saved to slot " : "could not save slot ") +
            std::to_string(kDemoSlot + 1) + " at " + placeText(player.transform().position()) +
            " with " + inventoryText(player));
    }

    // An empty slot, or one whose files do not read, says so on the HUD, not only in the
    // journal.
    void load(SceneObject& player) {
        std::string refusal;
        if (!loadSlot(player, kDemoSlot, *journal, "save", &refusal))
            showPlayerMessage(player, refusal);
    }
};

// Presses the use key at the save point and the quick-load key later, as a player's finger.
class DemoSaveFinger : public engine::Behaviour {
  public:
    engine::Ref<DemoSavePoint> point;

    void start() override {
        // The level built again from the quick load goes on after it.
        if (LevelClock::resumedAt() >= kSaveLoadTime) phase = Phase::done;
    }

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        static constexpr PhaseStep steps[] = {&DemoSaveFinger::useKey, &DemoSaveFinger::useLetGo,
                                              &DemoSaveFinger::loadKey, &DemoSaveFinger::loadLetGo,
                                              &DemoSaveFinger::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({levelTime(), AreaDriver::hands()});
    }

  private:
    // The use key pressed and let go, the quick-load key pressed and let go.
    enum class Phase { useKey, useLetGo, loadKey, loadLetGo, done };
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (DemoSaveFinger::*)(const Frame&);

    Phase phase = Phase::useKey;

    // The phases, one function each, in the order of Phase.
    void useKey(const Frame& f) {
        // Once the player stands in the save point.
        if (f.now < kSaveUseTime || !point || !point->inside) return;
        f.script.pressKey(engine::KeyCode::E);
        phase = Phase::useLetGo;
    }
    void useLetGo(const Frame& f) {
        f.script.releaseKey(engine::KeyCode::E);
        phase = Phase::loadKey;
    }
    void loadKey(const Frame& f) {
        if (f.now < kSaveLoadTime) return;
        f.script.pressKey(engine::KeyCode::F9);
        phase = Phase::loadLetGo;
    }
    void loadLetGo(const Frame& f) {
        f.script.releaseKey(engine::KeyCode::F9);
        phase = Phase::done;
    }
    void done(const Frame&) {}
};

// The pilot's hand in the slot menu window: the menu key, a click on the saved slot's entry,
// then a click on the close button, each written to the journal.
class DemoSlotMenuFinger : public engine::Behaviour {
  public:
    engine::Ref<DemoSavePoint> point;
    engine::Ref<saveGameSystem> saves;
    std::vector<std::string>* journal = nullptr;

    // The level builds its areas before the player: the player's save hub is looked up once
    // the level plays.
    void start() override {
        if (SceneObject* player = SceneObject::findWithTag("Player"))
            saves = player->getComponent<saveGameSystem>();
    }

    void update() override {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !saves) return;
        static constexpr PhaseStep steps[] = {
            &DemoSlotMenuFinger::menuKey,     &DemoSlotMenuFinger::menuLetGo,
            &DemoSlotMenuFinger::entryClick,  &DemoSlotMenuFinger::entryLetGo,
            &DemoSlotMenuFinger::entryPicked, &DemoSlotMenuFinger::closeClick,
            &DemoSlotMenuFinger::closeLetGo,  &DemoSlotMenuFinger::closed,
            &DemoSlotMenuFinger::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({levelTime(), AreaDriver::hands()});
    }

  private:
    // The menu key pressed and let go, the saved slot's entry clicked (the click lands with the
    // let-go) and what it selected written, then the close button clicked and the menu's state
    // written.
    enum class Phase {
        menuKey,
        menuLetGo,
        entryClick,
        entryLetGo,
        entryPicked,
        closeClick,
        closeLetGo,
        closed,
        done
    };
    // What the phases read this frame.
    struct Frame {
        float now;
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (DemoSlotMenuFinger::*)(const Frame&);

    Phase phase = Phase::menuKey;
    float since = 0;  // when the current phase began

    // Moves on to the next phase in order.
    void next(float now) {
        phase = static_cast<Phase>(static_cast<int>(phase) + 1);
        since = now;
    }

    // The phases, one function each, in the order of Phase.
    void menuKey(const Frame& f) {
        // Once the player stands in the save point.
        if (f.now < kSlotMenuOpenTime || !point || !point->inside) return;
        f.script.pressKey(engine::KeyCode::K);
        next(f.now);
    }
    void menuLetGo(const Frame& f) {
        f.script.releaseKey(engine::KeyCode::K);
        next(f.now);
    }
    void entryClick(const Frame& f) {
        if (f.now < std::max(kSlotMenuPickTime, since + 1) || !clickEntry(kDemoSlot)) return;
        next(f.now);
    }
    void entryLetGo(const Frame& f) {
        f.script.releaseMouseButton(0);
        next(f.now);
    }
    void entryPicked(const Frame& f) {
        journal->push_back(timeStamp() + "save menu: clicked entry " +
                           std::to_string(kDemoSlot + 1) + ", selected slot " +
                           std::to_string(saves->currentButtonIndex + 1) +
                           (saves->canLoad ? ": load and delete allowed" : ": nothing to load"));
        next(f.now);
    }
    void closeClick(const Frame& f) {
        if (f.now < std::max(kSlotMenuCloseTime, since + 1)) return;
        if (SceneObject* close = SceneObject::find("Close Button")) click(*close);
        next(f.now);
    }
    void closeLetGo(const Frame& f) {
        f.script.releaseMouseButton(0);
        next(f.now);
    }
    void closed(const Frame& f) {
        journal->push_back(timeStamp() + "save menu: " +
                           (saves->saveMenu && saves->saveMenu->activeSelf()
                                ? "still open after the close button"
                                : "the close button closed it"));
        next(f.now);
    }
    void done(const Frame&) {}

    bool clickEntry(int index) {
        if (index >= static_cast<int>(saves->saveGameListElements.size())) return false;
        SceneObject* entry =
            saves->saveGameListElements[static_cast<size_t>(index)].slotGameObject.get();
        if (!entry || !entry->activeInHierarchy()) return false;
        click(*entry);
        return true;
    }
    void click(SceneObject& target) {
        auto* rect = target.getComponent<engine::RectTransform>();
        if (!rect) return;
        const auto corners = rect->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& script = AreaDriver::hands();
        script.moveMouse(engine::Vector2(centre.x, centre.y));
        script.pressMouseButton(0);
    }
};

}  // namespace

void buildSaveArea(std::vector<std::string>& journal) {
    SceneObject& point = SceneObject::create("Save Point");
    point.setLayer(kTriggerVolumeLayer);
    point.transform().setPosition(Vector3(kSavePointX, 1, kSavePointZ));
    point.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& savePoint = point.addComponent<DemoSavePoint>();
    savePoint.journal = &journal;
    point.addComponent<DemoSaveFinger>().point = &savePoint;
    auto& menuFinger = point.addComponent<DemoSlotMenuFinger>();
    menuFinger.point = &savePoint;
    menuFinger.journal = &journal;
    box("Save Point Plinth", Vector3(kSavePointX, 0.4f, kSavePointZ + 1.6f),
        Vector3(0.6f, 0.8f, 0.6f));

    if (auto* catalog = engine::findObjectOfType<inventoryListManager>())
        placeItemPickup(*catalog, kCannedFood, 30, 0.5f, -8, 1);
}

std::vector<DemoPilot::Step> saveAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kSaveStart, "walk east along the strip", Vector3(18, 0, -2), true),
        S::walkToStep(116.0f, "walk into the save point", Vector3(kSavePointX, 0, kSavePointZ),
                      true),
        S::walkToStep(kSaveUseTime + 0.5f, "run to the tin of food", Vector3(30, 0, -8), true),
        DemoPilot::Step{124.0f, "wait by the tin", 0, 0, false, false},
        S::walkToStep(kSaveLoadTime + 1.0f, "walk back to the open strip", Vector3(16, 0, -2.5f),
                      true),
        DemoPilot::Step{133.0f, "stop on the strip after the load", 0, 0, false, false},
        S::walkToStep(kSlotMenuStart, "walk east along the strip to the save point",
                      Vector3(18, 0, -2), true),
        S::walkToStep(kSlotMenuStart + 0.5f, "walk into the save point for the slot menu",
                      Vector3(kSavePointX, 0, kSavePointZ), true),
        DemoPilot::Step{kSlotMenuOpenTime - 1, "stand in the save point", 0, 0, false, false},
        S::walkToStep(kSlotMenuCloseTime + 0.5f, "walk back to the strip from the slot menu",
                      Vector3(16, 0, -2.5f), true),
        DemoPilot::Step{kSlotMenuEnd - 1, "stop on the strip after the slot menu", 0, 0, false,
                        false},
    };
}

}  // namespace content
