// The base of the stations that save and load through the pause menu as a player does: Escape,
// a row of the pause menu, a slot's entry, the panel's button, one click every few frames while
// the level's clock stands still.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/levels/proving/provingKit.h"
#include "engine/core/ref.h"

namespace engine {
class Image;
}

namespace content {

class PauseSaveMenu;

class ProvingSaveStation : public ProvingStation {
  public:
    // `saveSlot` counts from 0 (the entry "Save <saveSlot + 1>").
    ProvingSaveStation(std::string station, float start, float end, int saveSlot);

  protected:
    // Saves to the station's slot and closes the pause menu again.
    void save();
    // Loads the station's slot; the level is built again from it, this driver with it, so no
    // action of the station's runs after this one.
    void load();

    // Runs the pause menu's clicks a few frames apart.
    void watch() override;

    PauseSaveMenu* saves() const;

  private:
    void pauseMenu(std::vector<std::function<bool()>> steps);
    bool pauseShown() const;
    bool clickRow(const char* row, const std::string& what);
    bool clickEntry();
    bool clickPanel(const engine::Ref<engine::Image>& image, const std::string& what);

    int saveSlot_;
    std::vector<std::function<bool()>> menuSteps_;
    size_t menuNext_ = 0;
    std::int64_t menuLast_ = 0;
};

}  // namespace content
