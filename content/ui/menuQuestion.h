// A question asked over a menu before an action that cannot be undone: a dim cover that takes
// every click, so none lands on the menu behind it, and in its middle the question with Yes and
// No. Only Yes acts.
#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace content {

// The question's answers, on the menu it guards: `ask` shows the question when `allowed` lets
// the action be taken (always, without it), Yes hides it and takes `act`, No hides it. The menu
// opens and closes with no question left up.
class MenuQuestion : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> cover;
    std::function<bool()> allowed;
    std::function<void()> act;

    void ask();
    void yes();
    void no() { show(false); }

  private:
    void onEnable() override { show(false); }
    void onDisable() override { show(false); }
    void show(bool state);
};

// The question guarding `menu`: its cover fills `coverParent`, named `name`; its box ("<name>
// Box", `boxSize`) holds the question read from the menus' table by `questionKey`, and "<buttons>
// Yes Button" and "<buttons> No Button". The cover starts hidden; the caller wires the action's
// button to the returned answers' `ask`.
MenuQuestion& menuQuestion(engine::SceneObject& menu, engine::SceneObject& coverParent,
                           const std::string& name, const std::string& buttons,
                           const std::string& questionKey, engine::Vector2 boxSize);

}  // namespace content
