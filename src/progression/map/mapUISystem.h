// The map's in-game menu panel: the widgets of the map window, the full map's texts and
// buttons, the compass strip and the icon legend, and the bridge between them and the player's
// map. It keeps no map logic: its setters change widgets and its button handlers forward to the
// player's `mapSystem`. The pause manager opens and closes it by name ("Map System").
#pragma once

#include <string>

#include "engine/math/color.h"
#include "src/prelude.h"
#include "src/ui/pause/ingameMenuPanel.h"

class mapSystem;
namespace engine {
class Image;
class RectTransform;
class Scrollbar;
class Slider;
class Text;
}  // namespace engine

class mapUISystem : public ingameMenuPanel {
  public:
    bool showDebugPrint = false;
    bool componentsAssigned = false;
    bool menuOpened = false;
    bool mainMapSystemAssigned = false;
    Ref<mapSystem> mainMapSystem;

    Ref<SceneObject> mapContent;
    Ref<SceneObject> mapMenu;
    Ref<engine::RectTransform> mapWindowTargetPosition;
    Ref<engine::RectTransform> mapRender;
    Ref<engine::RectTransform> mapWindow;
    Ref<engine::RectTransform> playerMapIcon;
    Ref<engine::RectTransform> playerIconChild;
    Ref<engine::RectTransform> mapWindowMask;
    Ref<Transform> mapCircleTransform;

    Ref<engine::Image> removeMarkButtonImage;
    Ref<engine::Image> quickTravelButtonImage;
    Ref<engine::Image> placeMarkButtonImage;

    Ref<engine::Text> mapObjectNameField;
    Ref<engine::Text> mapObjectInfoField;
    Ref<engine::Text> currentFloorNumberText;
    Ref<engine::Text> currentMapZoneText;

    Ref<SceneObject> mapIndexWindow;
    Ref<SceneObject> mapIndexWindowContent;
    Ref<engine::Scrollbar> mapIndexWindowScroller;

    Ref<SceneObject> mapCursor;
    Ref<engine::RectTransform> mapCursorRectTransform;
    Ref<SceneObject> currenMapIconPressed;
    Ref<engine::Scrollbar> zoomScrollbar;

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

    mapUISystem() { menuPanelName = "Map System"; }

    void start() override;
    void initializeMenuPanel() override;
    // Finds the player's map through the pause manager's player, once.
    void checkMenuComponents();
    // Opening is refused while the pause manager forbids this menu; closing always works.
    void openOrCloseMenuPanel(bool state) override;

    void setMapContentActiveState(bool state);
    void setMapMenuActiveState(bool state);
    void setMapIndexWindowActiveState(bool state);
    void currenMapIconPressedActiveState(bool state);
    void setMapCursorActiveState(bool state);
    void setMapCursorAsLastSibling();
    void enableOrDisableCompass(bool state);
    void disableMainCompassDirections();
    void removeMapObjectInfo() { setMapObjectInfoText("", ""); }
    void setMapObjectInfoText(const std::string& description, const std::string& name);
    void setCurrentFloorNumberText(const std::string& text);
    void setCurrentMapZoneText(const std::string& text);
    void setMapIndexWindowScrollerValue(int value);
    void setZoomScrollbarValue(float value);
    void setRemoveMarkButtonImageColor(engine::Color color);
    void setQuickTravelButtonImageColor(engine::Color color);
    // Puts the pressed-icon marker under the icon (state true), then shows or hides it.
    void checkCurrentIconPressed(bool state, Transform* icon);
    // Takes the pressed-icon marker back under the map window and hides it.
    void checkCurrentMapIconPressedParent();

    Transform* getMapMenuTransform() const;
    engine::RectTransform* getMapRender() const { return mapRender.get(); }
    engine::RectTransform* getMapWindow() const { return mapWindow.get(); }
    engine::RectTransform* getPlayerMapIcon() const { return playerMapIcon.get(); }
    engine::RectTransform* getPlayerIconChild() const { return playerIconChild.get(); }
    engine::Image* getRemoveMarkButtonImage() const { return removeMarkButtonImage.get(); }
    engine::Image* getQuickTravelButtonImage() const { return quickTravelButtonImage.get(); }
    engine::RectTransform* getCompassElementsParent() const { return compassElementsParent.get(); }
    Vector3 getMapCursorRectTransformPosition() const;

    // Button handlers: each forwards to the player's map, and does nothing without one.
    void changeMapIndexWindowState();
    void enableOrDisableAllMapIconType(engine::Slider* slider);
    void enableOrDisableMapIconType(engine::Slider* slider);
    void zoomInEnabled();
    void zoomInDisabled();
    void zoomOutEnabled();
    void zoomOutDisabled();
    void checkNextFloor();
    void checkPrevoiusFloor();
    void checkNextBuilding();
    void checkPrevoiusBuilding();
    void placeMark();
    void removeMark();
    void activateQuickTravel();
    void set2dOr3ddMapView(bool state);
    void recenterCameraPosition();
    void setUsingScrollbarZoomState(bool state);
    void setZoomByScrollBar(engine::Scrollbar* scrollbar);

  private:
    mapSystem* map() const { return mainMapSystem.get(); }
};
