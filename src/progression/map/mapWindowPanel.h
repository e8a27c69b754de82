// The full map's window, a screen-space canvas of its own: the revealed parts of the shown
// floor as tiles, the player's icon at the centre and the objective markers, placed through
// the player map's world-to-map mapping and refreshed each frame while the map is open. It
// also holds the compass strip of the HUD: the strip, the parent of its icons and the
// direction letters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class mapSystem;
class mapUISystem;
class mapTileBuilder;
namespace engine {
class Image;
class RectTransform;
class Scrollbar;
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
    Vector2 playerIconSize{14, 14};
    Vector2 markerIconSize{12, 12};
    std::vector<markerInfo> markerList;

    // The compass strip at the top of the screen, hidden until the compass is enabled. In the
    // HUD's canvas units (1280 x 720 scaled to the screen): it keeps to the top centre,
    // `compassWindowHeight` below the top, narrow enough to clear the corner panels of a 4:3
    // screen.
    Vector2 compassWindowSize{500, 32};
    float compassWindowHeight = 12;
    Ref<engine::RectTransform> compassWindow;
    Ref<engine::RectTransform> compassElementsParent;
    Ref<engine::RectTransform> north;
    Ref<engine::RectTransform> south;
    Ref<engine::RectTransform> east;
    Ref<engine::RectTransform> west;
    Ref<engine::RectTransform> northEast;
    Ref<engine::RectTransform> southWest;
    Ref<engine::RectTransform> southEast;
    Ref<engine::RectTransform> northWest;

    // The marker over the pressed map icon, hidden until an icon is pressed.
    Ref<engine::RectTransform> currentMapIconPressed;
    // The zone text under the title ("BUILDING - FLOOR"); the building name when empty.
    std::string currentMapZoneText;

    // The map menu's texts and its three buttons (place mark, remove mark, quick travel) live
    // on the window's menu panel; these are the window's shortcuts to them. Each button is
    // painted with its colour while it has something to act on.
    bool menuOpened = false;
    float zoomScrollbarValue = 0;
    engine::Color originalRemoveMarkColor{0.85f, 0.3f, 0.25f, 1};
    engine::Color originalQuickTravelColor{0.25f, 0.7f, 0.35f, 1};
    Ref<engine::Image> quickTravelButtonImage;
    // The icon legend: its window, the content whose first child is the row template, and
    // its scroll bar; and the map menu shown around the legend while it is built.
    Ref<SceneObject> mapMenu;
    Ref<SceneObject> mapIndexWindow;
    Ref<SceneObject> mapIndexWindowContent;
    Ref<engine::Scrollbar> mapIndexWindowScroller;

    void setMapObjectInfoText(const std::string& description, const std::string& name);
    void removeMapObjectInfo() { setMapObjectInfoText("", ""); }
    void setCurrentFloorNumberText(const std::string& text);
    void setRemoveMarkButtonImageColor(engine::Color color);
    void setQuickTravelButtonImageColor(engine::Color color);
    // The three buttons' places in window coordinates (for the pilot and tests).
    Vector2 quickTravelButtonPosition() const;
    Vector2 placeMarkButtonPosition() const;
    Vector2 removeMarkButtonPosition() const;

    void setMap(mapSystem& map);
    // The map's menu panel, made with the window.
    mapUISystem* getMenuPanel();
    // The window the map icons go in.
    engine::RectTransform* getMapWindow();
    void setCurrentMapZoneText(const std::string& text);
    // Puts the pressed-icon marker on an icon, or hides it.
    void checkCurrentIconPressed(bool state, Transform* icon);
    // Takes the pressed-icon marker back under the window and hides it (before an icon dies).
    void releasePressedIconMarker();
    void setOpened(bool state);
    void addMarker(const std::string& name, Transform* target);
    void setMarkerShown(const std::string& name, bool state);
    // Shows or hides the compass strip.
    void enableOrDisableCompass(bool state);
    // Hides the four intermediate letters.
    void disableMainCompassDirections();
    engine::RectTransform* getCompassElementsParent() const { return compassElementsParent.get(); }

    // The player's icon and a marker's icon in window coordinates (for tests and the journal).
    Vector2 playerIconPosition() const;
    std::optional<Vector2> markerIconPosition(const std::string& name) const;
    int shownPartCount() const { return shownParts; }

    void awake() override;
    void lateUpdate() override;

  private:
    Ref<mapSystem> map;
    Ref<mapUISystem> menuPanel;
    Ref<SceneObject> window;
    Ref<engine::RectTransform> playerIcon;
    Ref<engine::Text> title;
    std::vector<Ref<engine::Image>> partTiles;
    std::vector<Ref<engine::Image>> markerIcons;
    int shownParts = 0;
    void build();
    void buildCompass();
    void buildMenu(SceneObject& root);
    void refresh();
    engine::Image& tile(std::vector<Ref<engine::Image>>& pool, size_t index, const char* name);
};
