// Saving and loading a slot from the pause menu: the pause menu's Save and Load rows open the
// save hub's slot panel as submenus of the pause screen. A slot entry picked and the panel's Save
// button save into that slot (with its screenshot) through the same hub the save point uses; the
// panel's Load button loads the picked slot as the quick-load key does (the level is built again
// from it) and plays on; Close goes back to the pause screen.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector3.h"

class menuPause;
class saveGameSystem;
namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace content {

// The slot panel used from the pause menu: the panel's Load button leaves the pause and loads
// the picked slot, which builds its level again (a slot that cannot be loaded keeps the panel open
// and says why on it), its Close button goes back to the pause screen,
// and a save made from the pause menu is written to the journal. Opened at the save point
// (not from the pause menu) the panel loads and closes as before.
class PauseSaveMenu : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<menuPause> hub;
    engine::Ref<saveGameSystem> saves;
    // The slot and place of the last save made from the pause menu (-1 before one), and the
    // number of loads made from it.
    int lastSavedSlot = -1;
    engine::Vector3 lastSavedPlace;
    int loads = 0;
    // The panel's line that says why the picked slot cannot be loaded, shown only then.
    engine::Ref<engine::Text> refusalText;

    // The name of the slot panel's screen the pause hub shows; empty when it shows neither.
    std::string openScreen() const;
    // The hub's save event: a save made from the pause menu is written to the journal.
    void onSaved(int slot);
    // The panel's Load button: a slot that cannot be loaded keeps the panel open and says why.
    void loadSelected();
    // The panel's Close button.
    void closeMenu();
    void update() override;

  private:
    // Shows `text` on the panel's refusal line; an empty text hides the line.
    void showRefusal(const std::string& text);
};

// Adds the Save and Load rows to the player's pause menu and wires the slot panel's Load and
// Close buttons for use from it (a PauseSaveMenu on the player). Call after the player has its
// save hub and its pause hub.
void addPauseSave(engine::SceneObject& player, std::vector<std::string>& journal);

}  // namespace content
