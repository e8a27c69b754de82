// The look of the map menu: builds the widgets of a `mapUISystem` panel in code (the map's
// screen-space canvas with its window, picture, player icon and pressed-icon marker; the full
// map's menu with its place for the window, texts, buttons, zoom scroll bar and cursor; the
// compass strip) and draws the map picture each frame while the window is shown: the revealed
// parts of the shown floor as tiles and the objective markers. Where things go on the window
// is the player map's own mapping; the panel keeps every widget and the map every rule.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class mapSystem;
class mapUISystem;
namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

class mapWindowPanel : public engine::Behaviour {
  public:
    // One objective marker: a world object shown with its label.
    struct markerInfo {
        std::string Name;
        Ref<Transform> target;
        engine::Color color{1, 0.8f, 0.1f, 1};
        bool shown = true;
    };

    engine::Color backgroundColor{0.05f, 0.07f, 0.1f, 0.85f};
    engine::Color playerIconColor{0.2f, 0.9f, 1, 1};
    Vector2 windowSize{600, 400};
    Vector2 playerIconSize{14, 14};
    Vector2 markerIconSize{12, 12};
    std::vector<markerInfo> markerList;
    // The compass strip at the top of the screen, in the HUD's canvas units (1280 x 720
    // scaled to the screen): at the top centre, `compassWindowHeight` below the top, narrow
    // enough to clear the corner panels of a 4:3 screen.
    Vector2 compassWindowSize{500, 32};
    float compassWindowHeight = 12;
    // The flat map (no map camera) opens with the floor it shows filling its window: the
    // floor's parts, seen whole, at the window's centre and `floorFitShare` of its width or
    // height, whichever is reached first. The zoom scales the map from there (the zoom the map
    // opens at shows the floor fitted), and a floor chosen while it is open is fitted in turn.
    bool fitFloorToWindow = false;
    float floorFitShare = 0.92f;

    // The panel the widgets belong to, made with them.
    mapUISystem* getMenuPanel();
    void addMarker(const std::string& name, Transform* target);
    void setMarkerShown(const std::string& name, bool state);

    // Places in window coordinates, for the pilot and tests: the player's icon, a marker's
    // icon, and the three buttons.
    Vector2 playerIconPosition() const;
    std::optional<Vector2> markerIconPosition(const std::string& name) const;
    Vector2 quickTravelButtonPosition() const;
    Vector2 placeMarkButtonPosition() const;
    Vector2 removeMarkButtonPosition() const;
    int shownPartCount() const { return shownParts; }

    // Draws the picture now (it is drawn after each frame while the window is shown).
    void refresh();

    void awake() override;
    // Registers the panel with the player's pause manager by its name, so the pause manager
    // opens and closes it as one of the player's menus.
    void start() override;
    void lateUpdate() override;

  private:
    Ref<mapUISystem> panel;
    Ref<engine::Text> title;
    std::vector<Ref<engine::Image>> partTiles;
    std::vector<Ref<engine::Image>> markerIcons;
    int shownParts = 0;
    // The fit of the floor shown: its building and floor, the scale that fits it, and the
    // map's own scale to give back as the map closes.
    bool floorFitted = false;
    int fittedBuilding = -1, fittedFloor = -1;
    float fittedScale = 0, unfittedScale = 0;
    void followFloorFit(mapSystem& map);
    void fitShownFloor(mapSystem& map);
    void build();
    void buildWindow(SceneObject& root);
    void buildMenu(SceneObject& root);
    void buildCompass();
    engine::Image& tile(std::vector<Ref<engine::Image>>& pool, size_t index, const char* name,
                        Transform& parent);
};
