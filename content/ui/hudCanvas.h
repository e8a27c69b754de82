// The HUD's own canvases (the mission box, the money, the meters, the needs, the quick slots,
// the weapon's ammunition, the use prompt, the pickup lines, the daily reward ...) carry a mark
// of their own. While one of the player's menus is open, or the hub has the on-screen elements
// off, every marked canvas fades out and lets clicks through: the menus' frames are see-through,
// and the HUD would show through them or beside them. Closed, the HUD shows as it was. A
// station's editor drawn among the HUD's sorting orders carries no mark and keeps its clicks.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class CanvasGroup;
class SceneObject;
}  // namespace engine
class menuPause;

namespace content {

// The mark on the root object of a HUD canvas.
class HudCanvas : public engine::Component {};

// Marks the root canvas object `canvasRoot` as one of the HUD's.
void markHudCanvas(engine::SceneObject& canvasRoot);

// Whether the player's HUD stands aside now: a menu of his is open, or the hub has switched the
// on-screen elements off.
bool hudStandsAside(const menuPause& hub);

class HudUnderPlayerMenus : public engine::Behaviour {
  public:
    engine::Ref<menuPause> hub;
    void lateUpdate() override;

  private:
    // A HUD canvas faded now, and what its group held before.
    struct Faded {
        engine::Ref<engine::CanvasGroup> group;
        float alpha = 1;
        bool blocksRaycasts = true;
    };
    std::vector<Faded> faded_;
    bool aside_ = false;
    void fade();
    void showAgain();
};

// Fades the HUD of `hub`'s player while one of his menus is open.
void hideHudUnderPlayerMenus(engine::SceneObject& holder, menuPause& hub);

}  // namespace content
