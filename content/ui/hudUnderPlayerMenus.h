// The HUD hides while one of the player's menus (inventory, map, skills, experience, wardrobe)
// is open: the menus' frames are translucent, and the mission box, the readings and the bars
// would show through them or beside them. Every screen canvas drawn between the touch controls
// and the pause canvas is faded out and lets clicks through, and is given back as it was when
// the menu closes.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
class menuPause;

namespace content {

// The HUD's band of sorting orders: over the touch controls (0), under the pause canvas (10)
// and the player's menus.
inline constexpr int kHudLowestOrder = 1;
inline constexpr int kHudHighestOrder = 9;

class hudUnderPlayerMenus : public engine::Behaviour {
  public:
    engine::Ref<menuPause> hub;
    void lateUpdate() override;

  private:
    // A HUD canvas hidden now, and what its group held before.
    struct Hidden {
        engine::Ref<engine::CanvasGroup> group;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    std::vector<Hidden> hidden_;
    bool menuOpen_ = false;
    void hide();
    void showAgain();
};

// Hides the HUD of `hub`'s player while one of his menus is open.
void hideHudUnderPlayerMenus(engine::SceneObject& holder, menuPause& hub);

}  // namespace content
