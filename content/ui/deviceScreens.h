// The screens devices show while they are used: a full-screen panel on a canvas of its own,
// shown exactly while its device is in use, and the hacking panel's HUD (a row of direction
// symbols, a time bar and a message line) that a hack terminal drives.
#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {
class RectTransform;
class SceneObject;
class Texture2D;
class Transform;
}  // namespace engine
class hackTerminal;

namespace content {

// A full-screen panel named `name` on a canvas of its own (under `parent`, none for the scene's
// root), scaled as the HUD is.
engine::SceneObject& deviceScreenPanel(const std::string& name, engine::Transform* parent);
// Gives `o` a rect of `size` centred on its parent, `at` from the centre.
engine::RectTransform& centredRect(engine::SceneObject& o, engine::Vector2 at,
                                   engine::Vector2 size);
// An arrow icon pointing left (0), right (1), up (2) or down (3), white on clear.
engine::Texture2D& arrowIcon(int direction);

// Shows a device's screen panel exactly while `inUse` says the device is used.
class ScreenWhileUsed : public engine::Behaviour {
  public:
    engine::Ref<engine::SceneObject> panel;
    std::function<bool()> inUse;
    void update() override;
};

// A hacking panel on `holder` for the device on `device`, with its HUD named `hudName` (under
// `hudParent`, none for the scene's root): four symbol slots drawn from the four arrows, the time
// bar and the message, shown exactly while the panel is in use. A row is typed in 0.3 s and the
// bar fills in 10 s. The caller gives the panel the content that slides out while it runs.
hackTerminal& addHackTerminal(engine::SceneObject& holder, engine::SceneObject& device,
                              const std::string& hudName, engine::Transform* hudParent);

}  // namespace content
