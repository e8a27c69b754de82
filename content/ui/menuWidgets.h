// The building blocks of the demo's menus: a screen-space canvas, panels, labels and buttons,
// with the event system that gives them mouse, touch, key and gamepad input.
#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector2.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace content {

// The menus' translation table, packed with the game (content/localization), read by the UI
// domain.
inline constexpr const char* kMenusTable = "menus";
// The items' table: their names, descriptions, categories and messages, read by the inventory
// domain (the inventory, bank and vendor screens).
inline constexpr const char* kInventoryTable = "inventory";

// A root canvas scaled against 1280 x 720 (as `scaleWithScreen`), drawn over the scene at
// `sortingOrder`. Creates the scene's event system when there is none yet.
engine::SceneObject& menuCanvas(const std::string& name, int sortingOrder);
// Gives the root canvas on `canvasRoot` the scaler every menu and HUD canvas shares: against
// 1280 x 720, matching the width on screens narrower than 16:9 and the height on wider ones, so
// the canvas is never less than 1280 x 720 units and a layout made for that size stays whole on
// a tablet's 4:3 and on a phone's 21:9 alike.
void scaleWithScreen(engine::SceneObject& canvasRoot);
// A panel stretched over its parent (size zero) or of a fixed size at the centre.
engine::SceneObject& menuPanel(engine::SceneObject& parent, const std::string& name,
                               engine::Vector2 size, engine::Color color);
// A panel of `size` at `at` from the parent's centre.
engine::SceneObject& menuPanelAt(engine::SceneObject& parent, const std::string& name,
                                 engine::Vector2 size, engine::Vector2 at, engine::Color color);
// Gives `o` a rect of `size` whose anchor and pivot are `anchor`, `at` from it.
engine::RectTransform& anchoredRect(engine::SceneObject& o, engine::Vector2 anchor,
                                    engine::Vector2 at, engine::Vector2 size);
// A centred text; `key` is translated by the UI domain when a table is loaded. A key of the
// menus' table makes the label a localized element: a change of language rewrites it.
engine::Text& menuLabel(engine::SceneObject& parent, const std::string& key,
                        engine::Vector2 position, int fontSize);
// An empty label `width` wide with room for three lines of `fontSize`.
engine::Text& wideMenuLabel(engine::SceneObject& parent, engine::Vector2 position, float width,
                            int fontSize);
// A button with its label, at `position` from the parent's centre.
engine::Button& menuButton(engine::SceneObject& parent, const std::string& name,
                           const std::string& key, engine::Vector2 position);

}  // namespace content
