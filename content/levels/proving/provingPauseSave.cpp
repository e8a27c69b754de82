/*
 * Works the pause menu through a second queue that runs by frames, next to the station's own
 * action queue. pauseMenu() queues one action that loads the click steps and one that waits until
 * they have all run; watch() runs the steps in between, advancing menuNext_. save() and load()
 * supply the step lists. A subclass that overrides watch() must still call this one, or the steps
 * never advance and the waiting action never ends.
 */
#include "content/levels/proving/provingPauseSave.h"

#include <utility>

#include "content/player/playerPauseSave.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/image.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

// Frames between two clicks in the pause menu, where the level's clock stands still.
constexpr int kMenuFrames = 10;

}  // namespace

ProvingSaveStation::ProvingSaveStation(std::string station, float start, float end, int saveSlot)
    : ProvingStation(std::move(station), start, end), saveSlot_(saveSlot) {}

PauseSaveMenu* ProvingSaveStation::saves() const {
    return sceneObject().getComponent<PauseSaveMenu>();
}

// The steps are put in place when the action runs, not when it is queued, so a second menu visit
// queued behind this one can't overwrite it.
void ProvingSaveStation::pauseMenu(std::vector<std::function<bool()>> steps) {
    actions.push_back({0.3f, [this, steps = std::move(steps)] {
                           menuSteps_ = steps;
                           menuNext_ = 0;
                           menuLast_ = engine::Time::frameCount();
                           return true;
                       }});
    actions.push_back({0, [this] { return menuNext_ >= menuSteps_.size(); }});
}

void ProvingSaveStation::watch() {
    if (menuNext_ >= menuSteps_.size()) return;
    // With the steps loaded at frame 100, the first is tried at frame 110. A step that returns
    // false leaves menuNext_ and menuLast_ alone, so it is tried again on the next call; success
    // starts a new wait of ten frames.
    if (engine::Time::frameCount() - menuLast_ < kMenuFrames) return;
    if (!menuSteps_[menuNext_]()) return;
    ++menuNext_;
    menuLast_ = engine::Time::frameCount();
}

bool ProvingSaveStation::pauseShown() const {
    PauseSaveMenu* s = saves();
    return s && s->hub && s->hub->gamePaused;
}

bool ProvingSaveStation::clickRow(const char* row, const std::string& what) {
    PauseSaveMenu* s = saves();
    engine::SceneObject* pause = s && s->hub ? s->hub->pauseMenu.get() : nullptr;
    engine::Transform* found = pause ? pause->transform().find(row) : nullptr;
    return click(found ? &found->sceneObject() : nullptr, what);
}

bool ProvingSaveStation::clickEntry() {
    PauseSaveMenu* s = saves();
    if (!s || !s->saves) return false;
    const auto& entries = s->saves->saveGameListElements;
    // Slot 2 needs at least three entries; until the list is that long the step returns false and
    // is retried.
    if (saveSlot_ >= static_cast<int>(entries.size())) return false;
    return click(entries[static_cast<size_t>(saveSlot_)].slotGameObject.get(),
                 "click the entry of slot " + std::to_string(saveSlot_ + 1));
}

bool ProvingSaveStation::clickPanel(const engine::Ref<engine::Image>& image,
                                    const std::string& what) {
    return click(image ? &image->sceneObject() : nullptr, what);
}

void ProvingSaveStation::save() {
    // The later steps use saves()->saves without a test: they are reached only after clickEntry()
    // has returned true, which needs both pointers set, so the order matters.
    pauseMenu({
        [this] { return tap(engine::KeyCode::Escape, "press Escape, the pause menu"); },
        [this] { return pauseShown(); },
        [this] { return clickRow("Pause Save Button", "click Save in the pause menu"); },
        [this] { return clickEntry(); },
        [this] { return clickPanel(saves()->saves->saveButton, "click Save"); },
        [this] {
            if (saves()->lastSavedSlot != saveSlot_) return false;
            note("saved to slot " + std::to_string(saveSlot_ + 1));
            return true;
        },
        [this] {
            engine::SceneObject* panel = saves()->saves->saveMenu.get();
            engine::Transform* close = panel ? panel->transform().find("Close Button") : nullptr;
            return click(close ? &close->sceneObject() : nullptr, "click Close");
        },
        [this] { return clickRow("Resume Button", "click Resume"); },
        [this] { return !pauseShown(); },
    });
}

void ProvingSaveStation::load() {
    pauseMenu({
        [this] { return tap(engine::KeyCode::Escape, "press Escape, the pause menu"); },
        [this] { return pauseShown(); },
        [this] { return clickRow("Pause Load Button", "click Load in the pause menu"); },
        [this] { return clickEntry(); },
        [this] { return clickPanel(saves()->saves->loadButton, "click Load"); },
    });
    // Returns false every time, so the queue can't get past it.
    actions.push_back({0, [] { return false; }});
}

}  // namespace content
