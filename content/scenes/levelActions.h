// The level's one action table: every area that binds actions (devices, weapons, menus, ...)
// adds its group to the same "Input Manager", so routers keep one table and group indexes stay
// valid whichever areas the level holds.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "src/input/inputManager.h"

class playerInputManager;
namespace engine {
class SceneObject;
}

namespace content {

// The scene's action table, made on first use. Areas add their groups to it as the level is
// built; `loadLevelKeyBindings` then takes the player's keys from the key-binding file.
inputManager& levelActionTable();

// Reads the player's keys for the level's actions from the key-binding file (written from the
// level's table when there is none, or when it lacks some of the level's groups), once every
// area has added its groups. A group added later takes its keys from the file as it is added.
void loadLevelKeyBindings();

// Adds `group` to the level's table unless a group of that name is already there, resolves the
// table's indexes again, and returns the group's index.
int addLevelActionGroup(const inputManager::multiAxes& group);

// One key action of a group, and one entry the player's router reads from it (the entry's name
// is also its action name, `key` the index of its action in the group). An action without a
// gamepad control of its own has none: the table's default, the A button, would fire all such
// actions with one press.
struct LevelKey {
    const char* name;
    engine::KeyCode key;
    const char* keyText = nullptr;  // the key as the controls menu shows it, when it has a name
    inputManager::joystickButtons pad = inputManager::joystickButtons::None;
};
struct LevelKeyEntry {
    const char* name;
    int key;
    inputManager::buttonType press;
};

// Adds the key group `groupName` of `keys` to the level's table (as addLevelActionGroup) and
// returns its index.
int addLevelKeys(const std::string& groupName, std::initializer_list<LevelKey> keys);

// Adds the key group `groupName` to the level's table and its entries to `router`, which then
// reads the level's table; the caller binds the entries' handlers.
void addLevelKeyGroup(playerInputManager& router, const char* groupName,
                      std::initializer_list<LevelKey> keys,
                      std::initializer_list<LevelKeyEntry> entries);

// Ties the router's group `groupName` to the menu it works: while another of the player's menus
// is open, the group's keys wait (the map's key does not open the map over the inventory).
void tieKeysToTheirMenu(playerInputManager& router, const std::string& groupName,
                        std::function<bool()> menuOpen);

// The movement group every level's table holds: the player's jump, run (held), crouch, and the
// camera's change of view and zoom. The pilot presses these keys, the README lists them.
inline constexpr const char* kMovementGroup = "Movement";
inline constexpr const char* kJumpAction = "Jump";
inline constexpr const char* kRunAction = "Run";
inline constexpr const char* kCrouchAction = "Crouch";
inline constexpr const char* kChangeViewAction = "Change View";
inline constexpr const char* kCameraZoomAction = "Zoom";
inline constexpr engine::KeyCode kJumpKey = engine::KeyCode::Space;
inline constexpr engine::KeyCode kRunKey = engine::KeyCode::LeftShift;
inline constexpr engine::KeyCode kCrouchKey = engine::KeyCode::LeftControl;
inline constexpr engine::KeyCode kChangeViewKey = engine::KeyCode::F2;
inline constexpr engine::KeyCode kCameraZoomKey = engine::KeyCode::Mouse2;

// The pace group: the walk key switches between walking and running.
inline constexpr const char* kPaceGroup = "Pace";
inline constexpr const char* kWalkAction = "Walk";
inline constexpr engine::KeyCode kWalkKey = engine::KeyCode::CapsLock;

// Adds the movement group to the level's table and its entries to the player's router, bound by
// name to the motor's and the camera's input handlers: the jump's press and release, the run
// held and let go, the crouch, the view and the zoom; then the pace group and the mouse wheel on
// the player's weapons, powers and held object.
void addLevelMovementKeys(engine::SceneObject& player);

// The map's zoom while it is open: the mouse wheel, or the keypad's plus and minus held.
inline constexpr const char* kMapZoomGroup = "Map Zoom";
inline constexpr engine::KeyCode kMapZoomInKey = engine::KeyCode::KeypadPlus;
inline constexpr engine::KeyCode kMapZoomOutKey = engine::KeyCode::KeypadMinus;

// Adds the map's zoom group to the level's table and its entries to the player's router, bound
// by name to the map's zoom handlers, and the two-finger pinch that zooms the map on a touch
// screen.
void addLevelMapZoomKeys(engine::SceneObject& player);

// The action `actionName` of the group `groupName` in the level's table, or null.
const inputManager::Axes* levelAction(const std::string& groupName, const std::string& actionName);

}  // namespace content
