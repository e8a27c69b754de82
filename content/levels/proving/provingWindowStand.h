// What a station sets out that moves (its vehicles, their cameras, a loose crate) stands only in
// the station's window of the level's clock: switched off before it, so that nothing earlier on
// the ground (the world's gravity turned toward a wall) carries it off, and after it, so that it
// costs the rest of the run nothing. Played by hand, it stands from the level's start.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class SceneObject;
}

namespace content {

class ProvingWindowStand : public engine::Behaviour {
  public:
    std::vector<engine::Ref<engine::SceneObject>> parts;
    float start = 0, end = 0;

    void update() override;

  private:
    bool standing_ = false;
};

// Switches `parts` off now and hands them to a stand of their own for the window start..end.
void standInWindow(const char* name, std::vector<engine::Ref<engine::SceneObject>> parts,
                   float start, float end);

}  // namespace content
