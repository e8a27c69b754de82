// A question asked over a menu before an action that cannot be undone: a dim cover that takes
// every click, so none lands on the menu behind it, and in its middle the question with Yes and
// No. Only Yes acts; the caller wires both buttons and shows the cover when it asks.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace content {

struct MenuQuestion {
    engine::SceneObject& cover;
    engine::Button& yes;
    engine::Button& no;
};

// The cover fills `parent`, named `name`; its box ("<name> Box", `boxSize`) holds the question
// read from the menus' table by `questionKey`, and "<buttons> Yes Button" and "<buttons> No
// Button". The cover starts hidden.
MenuQuestion menuQuestion(engine::SceneObject& parent, const std::string& name,
                          const std::string& buttons, const std::string& questionKey,
                          engine::Vector2 boxSize);

}  // namespace content
