// The map of one player character: registers with the scene's map creator, copies its
// buildings and floors, keeps the current building and floor (by triggers, buttons or the
// player's height), maps world positions into map space, and opens and closes the full map.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "src/prelude.h"

class mapCreator;
class mapObjectInformation;
class mapUISystem;
class menuPause;
class playerInputManager;
class screenObjectivesSystem;
struct mapIconType;
namespace engine {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace engine

class mapSystem : public engine::Behaviour {
  public:
    struct floorInfo {
        std::string Name;
        // The authored floor number, not the list index.
        int floorNumber = 0;
        // Its height is the floor's height.
        Ref<Transform> floor;
    };
    using floorList = std::vector<floorInfo>;

    struct buildingInfo {
        std::string Name;
        // Shared: the map's current `floors` is this very list.
        std::shared_ptr<floorList> floors = std::make_shared<floorList>();
        bool isCurrentMap = false;
        bool isInterior = false;
        bool useCameraPositionOnMapMenu = false;
        Ref<Transform> cameraPositionOnMapMenu;
        Ref<Transform> buildingFloorsParent;
        bool useCameraOffset = false;
    };

    // One icon on the compass strip: it slides left and right with the followed object's
    // direction from the player relative to the way the player looks.
    struct compassIconInfo {
        std::string Name;
        Ref<SceneObject> iconGameObject;
        Ref<Transform> iconTransform;
        Ref<engine::RectTransform> iconRectTransform;
        Ref<Transform> iconTargetTransform;
        float verticalOffset = 0;
        bool useCompassClamp = false;
        float lastIconAngle = 0;
        float currentCompassTargetRotation = 0;
        bool firstValueAssigned = false;
        // The side of the strip the icon was placed on (true: left of the centre). Both
        // measures above are the same for an object as far to the left as it was to the right,
        // so a turn that mirrors it across the heading is told by this side alone.
        bool placedOnTheLeft = false;
    };

    // One registered map object on this map: its icon, building, floor and map part.
    struct mapObjectInfo {
        std::string name;
        std::string typeName;
        Ref<SceneObject> mapObject;
        Ref<engine::RectTransform> mapIcon;
        int buildingIndex = 0;
        int floorIndex = 0;
        int floorNumber = 0;
        int mapPartIndex = -1;
        Vector3 offset;
        bool isActivated = false;
        Ref<engine::RectTransform> textName;
        int ID = -1;
        bool mapPartOwnerFound = false;
        bool canBeShowTemporaly = false;
        bool visibleAllFloors = false;
        bool visibleAllBuildings = false;
        bool hasFloorAssigned = false;
        bool hasMapObjectInformation = false;
        bool useEventsOnChangeFloor = false;
        Ref<::mapObjectInformation> mapObjectInformationManager;
        float extraIconSizeOnMap = 0;
        bool followCameraRotation = false;
        bool followObjectRotation = false;
        compassIconInfo compassIcon;
    };
    // Entries are shared: a registration component keeps its own entry to move it later.
    using mapObjectInfoRef = std::shared_ptr<mapObjectInfo>;

    // One mark the player set on the map.
    struct markInfo {
        std::string name;
        int index = 0;
        Ref<SceneObject> mapObject;
    };

    // One row of the icon legend: its text, its icon type and its on/off switch.
    struct glossaryElementInfo {
        Ref<engine::Text> textName;
        std::string typeName;
        Ref<engine::Slider> slider;
    };

    // The plane in which the map follows the player.
    enum class mapCameraMovement { XY = 0, XZ = 1, YZ = 2 };

    bool mapEnabled = false;
    bool openMenuEnabled = true;
    bool checkElementsOnAwakeEnabled = true;
    bool updateMapIconTypesOnStart = true;
    bool searchBuildingListIfNotAssigned = false;
    bool changeFloorWithTriggers = true;
    bool getClosestFloorToPlayerByDistance = false;
    bool miniMapWindowEnabledInGame = true;
    bool showWarningMessages = false;
    bool useEventIfMapDisabled = false;
    Event<> eventIfMapDisabled;
    bool useEventIfMapEnabled = false;
    Event<> eventIfMapEnabled;
    std::string mainScreenObjectivesManagerName = "Screen Objectives Manager";
    std::string mainMapCreatorManagerName = "Map Creator";
    std::string ingameMenuName = "Map System";
    std::string beaconIconTypeName = "Beacon";
    std::string markIconTypeName = "Mark";
    // The compass strip: shown and updated each physics step while the full map is closed.
    bool compassEnabled = false;
    bool showIntermediateDirections = false;
    // Moved to the player every step; the direction objects sit under it at fixed offsets.
    Ref<Transform> compassDirections;
    Ref<SceneObject> northGameObject;
    Ref<SceneObject> southGameObject;
    Ref<SceneObject> eastGameObject;
    Ref<SceneObject> westGameObject;
    Ref<SceneObject> northEastGameObject;
    Ref<SceneObject> southWestGameObject;
    Ref<SceneObject> southEastGameObject;
    Ref<SceneObject> northwestGameObject;
    // UI units per degree on the strip (also the scale of an icon's vertical offset).
    float compassScale = 1;
    float compassOffset = 0;
    // The strip's ends for clamped icons; left is the lower value.
    float maximumLeftDistance = 0;
    float maximumRightDistance = 0;
    bool usePlayerTransformOrientationOnCompassOnThirdPerson = false;
    bool usePlayerTransformOrientationOnCompassOnFirstPerson = true;
    bool usePlayerTransformOrientationOnCompassOnLockedCamera = true;
    // Degrees an icon's direction must change before it moves.
    float minDifferenceToUpdateDistanceToObject = 0.01f;
    bool compassInitialized = false;
    std::vector<compassIconInfo> compassIconList;
    mapCameraMovement cameraMovement = mapCameraMovement::XZ;
    // Map window scale: map units per metre, and the window's half size in map units.
    float mapScale = 6;
    Vector2 mapWindowHalfSize{300, 200};

    Ref<SceneObject> player;
    Ref<mapCreator> mapCreatorManager;
    // The player's pause manager, which holds the map's menu panel under `ingameMenuName`.
    Ref<menuPause> pauseManager;
    // The map menu panel (found through the pause manager, or set in scene data); without it
    // the map takes no registrations.
    Ref<mapUISystem> mainMapUISystem;
    bool mainMapUISystemAssigned = false;
    // The panel's widgets, copied when it is assigned: the map picture, the window the map
    // icons are placed in, the player's icon and its sized child, the two context buttons.
    Ref<engine::RectTransform> mapRender;
    Ref<engine::RectTransform> mapWindow;
    Ref<engine::RectTransform> playerMapIcon;
    Ref<engine::RectTransform> playerIconChild;
    Ref<engine::Image> removeMarkButtonImage;
    Ref<engine::Image> quickTravelButtonImage;
    // The buttons' authored colours and the player icon's size, kept at initialization.
    engine::Color originalRemoveMarkColor{1, 1, 1, 1};
    engine::Color originalQuickTravelColor{1, 1, 1, 1};
    Vector2 originalPlayerMapIconSize;
    // The map window slides between its HUD place and the full-map place (the panel's
    // placeholder); the border icons are held to is the window, or the panel's mask.
    bool miniMapWindowSmoothOpening = true;
    bool miniMapWindowWithMask = false;
    Vector3 originalMapPosition;
    Vector2 originalMapScale;
    Vector3 targetMapPosition;
    Vector2 targetScale;
    Ref<engine::RectTransform> mapWindowBorder;
    engine::TaskHandle windowTask;
    // The closed map turns with the player, smoothly at `rotationSpeed`.
    bool smoothRotationMap = false;
    float rotationSpeed = 10;
    Vector3 mapCameraRotation;
    // A model that stands for the player in the 3-D view, and the tint of the current part.
    bool use3dMeshForPlayer = false;
    Ref<SceneObject> player3dMesh;
    bool setColorOnCurrent3dMapPart = false;
    engine::Color colorOnCurrent3dMapPart{0, 0, 1, 1};
    Ref<screenObjectivesSystem> screenObjectivesManager;
    // Name labels under the icons: a text template, its colour and size.
    bool useTextInIcons = false;
    Ref<SceneObject> mapObjectTextIcon;
    engine::Color mapObjectTextIconColor{1, 1, 1, 1};
    int mapObjectTextSize = 20;
    std::vector<mapObjectInfoRef> mapObjects;

    // Icon placement over the map window, each physics step.
    float iconSize = 12;
    float offScreenIconSize = 10;
    float maxIconSize = 16;
    float openMapIconSizeMultiplier = 1.5f;
    float changeIconSizeSpeed = 10;
    bool showOffScreenIcons = false;
    float borderOffScreen = 6;
    float zoomToActivateIcons = 1000;
    float zoomToActivateIcons3d = 1000;
    float zoomToActivateTextIcons = 100;
    float zoomToActivateTextIcons3d = 100;
    bool showIconsByFloor = false;
    bool showIconsOn3dView = false;
    bool hideOffscreenIconsOn3dView = false;
    bool usingCircleMap = false;
    float circleMapRadius = 0;
    Vector3 playerIconOffset;
    Vector2 textIconsOffset{0, -14};
    bool useCurrentMapIconPressed = false;
    bool useMapCursor = false;
    // The icon under the full map's cursor, and the one of the last step.
    Ref<engine::RectTransform> currentIconOnMapCursor;
    Ref<engine::RectTransform> previousIconOnMapCursor;
    bool showInfoIconInsideCursor = false;
    int maxDistanceToMapIcon = 20;
    bool playerUseMapObjectInformation = false;
    Ref<::mapObjectInformation> playerMapObjectInformation;
    float currentIconSizeMultiplier = 1;
    // The wanted map size (the window's half height in metres while the view is flat).
    float currentCameraSize = 0;
    bool changingCameraSize = false;
    std::vector<glossaryElementInfo> glossaryList;
    // The icon legend (one row with a switch per icon type) is built at initialization.
    bool useMapIndexWindow = false;

    // Selection on the full map, and the two context buttons.
    mapObjectInfoRef currentMark;
    Ref<SceneObject> currentQuickTravelStation;
    engine::Color disabledRemoveMarkColor{0.4f, 0.4f, 0.4f, 1};
    engine::Color disabledQuickTravelColor{0.4f, 0.4f, 0.4f, 1};

    // Marks the player sets on the map.
    Ref<SceneObject> markPrefab;
    bool setMarkOnCurrenBuilding = true;
    bool setMarkOnCurrentFloor = true;
    std::vector<markInfo> markList;

    // The full map's zoom and views.
    float zoomWhenOpen = 40;
    float zoomWhenClose = 25;
    float zoomSpeed = 20;
    float maxZoom = 120;
    float minZoom = 10;
    float zoomWhenOpen3d = 60;
    float zoomSpeed3d = 20;
    float maxZoom3d = 90;
    float minZoom3d = 20;
    bool map3dEnabled = false;
    bool rotateMap = false;
    bool usingScrollbarZoom = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool currentMouseWheelPositiveValue = false;
    bool currentMouseWheelNegativeValue = false;
    bool usingMouseWheelZoomIn = false;
    bool usingMouseWheelZoomOut = false;
    bool usingMouseWheelZoomPreviouosly = false;
    engine::TaskHandle sizeTask;
    bool mapIndexEnabled = false;
    Vector3 cameraOffset{0, 50, 0};
    // An optional map camera rig for a drawn map view: the camera, and for the 3-D view a
    // pivot turned about the vertical axis with the tilted camera holder below it.
    Ref<SceneObject> mapCamera;
    Ref<Camera> mainMapCamera;
    Ref<Transform> mapSystemPivotTransform;
    Ref<Transform> mapSystemCameraTransform;
    float near = 0.3f;
    float far = 1000;
    float aspect = 1;
    float transtionTo3dSpeed = 0.5f;
    float maxTimeBetweenTransition = 0.5f;
    float reset3dCameraSpeed = 20;
    float recenterCameraSpeed = 2;
    Vector2 inital3dCameraRotation{45, 0};
    bool viewTo3dHasBeenActive = false;
    float currentOrthographicSize = 0;
    float currentFieldOfView = 0;
    engine::Matrix4x4 ortho;
    engine::Matrix4x4 perspective;
    Vector2 currentLookAngle;
    bool resetingCameraPosition = false;
    engine::TaskHandle blendTask;
    engine::TaskHandle pivotTask;

    // Moving the view by hand while the full map is open: a drag on the map picture (touch or
    // mouse) pans the flat view by at most one step per frame and pointer, or turns the 3-D
    // orbit; the movement keys pan. While the map is closed the view follows the player.
    float mouseDragMapSpeed = 4;
    float keysDragMapSpeed = 1;
    float map3dPositionSpeed = 30;
    float map3dRotationSpeed = 10;
    // Follow rate of the map camera while the full map is closed.
    float playerIconMovementSpeed = 10;
    // Limits of the orbit's pitch (x) and yaw (y), degrees (min, max).
    Vector2 rangeAngleX{10, 89};
    Vector2 rangeAngleY{-360, 360};
    Ref<playerInputManager> playerInput;
    bool touchPlatform = false;
    bool movingMap = false;
    Vector3 beginTouchPosition;
    float zoomAmountMultiplier = 1;
    // Without a map camera, the view's pan away from the player, in metres.
    Vector3 mapViewOffset;
    engine::TaskHandle recenterTask;

    // Run-time state.
    std::vector<buildingInfo> buildingList;
    std::shared_ptr<floorList> floors = std::make_shared<floorList>();
    std::string currentBuildingName;
    int currentBuildingIndex = 0;
    int previousBuildingIndex = 0;
    int currentFloorIndex = 0;
    int previousCurrentFloorIndex = -1;
    int currentFloorNumber = 0;
    // The building and floor named by the map zone the player stood in have been applied.
    bool floorsConfiguredByTriggers = false;
    // The map part the player was last seen in.
    int currentMapPartIndex = -1;
    // Shared with the map creator when taken from it.
    std::shared_ptr<std::vector<mapIconType>> mapIconTypes;
    bool elementsOnAwakeInitialized = false;
    bool mapInitialized = false;
    bool mapNotConfiguredProperlyResult = false;
    bool mapOpened = false;
    bool mapViewIn2dActive = true;
    // Raised when the full map opens (true) or closes (false).
    Event<bool> eventOnMapOpenedOrClosed;

    // Registered map objects.
    void addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors,
                      bool calculateFloorAtStart, SceneObject* obj, const std::string& type,
                      Vector3 offset, int ID, int mapPartIndex, int buildingIndex,
                      float extraIconSizeOnMap, bool followCameraRotation,
                      bool followObjectRotation, bool setCustomCompassSettings, bool useCompassIcon,
                      SceneObject* compassIconPrefab, float verticalOffset);
    void removeMapObject(SceneObject* obj, bool isPathElement);
    void enableOrDisableSingleMapIconByID(int ID, bool value);
    void enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex, int mapPartIndex,
                                                    int mapFloorIndex, bool value);
    void changeMapObjectIconFloor(SceneObject* objectToSearch, int newFloorIndex);
    void changeMapObjectIconFloorByPosition(SceneObject* objectToSearch);
    void setnewBuilingAndFloorIndexToMapObject(const mapObjectInfoRef& mapObjectInfoToModify,
                                               int newBuildingIndex, int newFloorIndex);
    int getIconTypeIndexByName(const std::string& iconTypeName) const;
    void updateMapIconTypes(const std::vector<mapIconType>& newMapIconTypes);
    // The entry of an object, or null.
    mapObjectInfo* getMapObjectEntry(SceneObject* obj) const;
    // The name label of an entry, a child of its icon.
    SceneObject* addMapTextIcon(mapObjectInfo* entry);
    // Takes an entry's compass icon off the compass and destroys it.
    void checkCompassIcon(mapObjectInfo& entry);
    // Keeps the pressed-icon marker alive before an icon is destroyed.
    void checkCurrentMapIconPressedParent();
    // Raises the floor-change events of the objects that asked for them.
    void checkEventOnChangeFloorForMapObjectInformation();
    void updateCurrentFloorEnabledState();
    void updateCurrentBuildingNameText();

    // Icon placement and selection.
    void placeMapIcons();
    // Builds the icon legend in the panel's legend window from its first row.
    void buildMapIndexWindow();
    // The hand control of the view, each frame while the map is enabled.
    void updateMapViewControl();
    // Moves the view (the map camera object, its pivot in the 3-D view, or the pan) by `delta`.
    void moveMapView(Vector3 delta);
    // The view's own up and right axes in the world.
    Vector3 mapViewUp() const;
    Vector3 mapViewRight() const;
    void getMapObjectInfo(int index);
    void removeMapObjectInfo();
    void checkCurrentIconPressed(bool state, Transform* icon);
    void disableButtons();
    void enableOrDisableMapIconTypeByName(bool value, const std::string& typeName);
    void enableOrDisableMapIconType(engine::Slider* slider);
    void enableOrDisableAllMapIconType(engine::Slider* slider);
    void enableOrDisableTextInIcons(engine::Slider* slider);
    void enableOrDisableAllFloorsFoundMapIcon(bool value);
    // The index of the entry whose icon is that object, or -1.
    int getMapObjectIndexByIcon(SceneObject* icon) const;
    // A press on the full map: selects the icon under the pointer.
    void checkPointerOnMap(Vector2 screenPoint);

    // Marks and quick travel.
    void placeMark();
    void removeMark();
    void activateQuickTravel();

    // Opening, zoom and views of the full map.
    void inputOpenOrCloseMapMenu();
    bool getCanOpenOrCloseMenuResult() const;
    void openOrCloseMenuPanel(bool state);
    void openOrCLoseMapFromTouch() { openOrCloseMenuPanel(!mapOpened); }
    void openOrCloseMapExternally(bool state) { openOrCloseMenuPanel(state); }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void inputZoomIn();
    void inputZoomOut();
    void setUsingScrollbarZoomState(bool state) { usingScrollbarZoom = state; }
    void setZoomByScrollBar(float value);
    void setCameraSize(float value);
    void set2dOr3ddMapView(bool state);
    void setQuick2dMap();
    void recenterCameraPosition();
    void assignMapCameraOrthographicValue(float value);
    void assignMapCameraFovValue(float value);
    void BlendToMatrix(const engine::Matrix4x4& target, float duration);
    void resetCameraPivotRotation(Vector3 pivotAngles, Vector3 cameraAngles, bool reset);
    void resetMapCamera3dValues();
    static engine::Matrix4x4 MatrixLerp(const engine::Matrix4x4& from, const engine::Matrix4x4& to,
                                        float t);
    void enableOrDisableMapRotation(float sliderValue);
    void setMapOrientation(int movementType, Transform* orientation);
    Vector3 getCameraPosition() const;
    void changeMapIndexWindowState() { showOrHideMapIndexWindow(!mapIndexEnabled); }
    void showOrHideMapIndexWindow(bool state);
    // One frame of the zoom: wheel notches and held buttons move the wanted size.
    void updateZoom();

    void checkElementsOnAwake();
    // Takes the map menu panel from the pause manager by name (asking it to create the panel
    // when it has none), else the one set in scene data, and copies its widgets.
    void checkAssignMapUISystem();
    // The border icons are held to: the panel's mask while the full map is open with a masked
    // window, else the window.
    void assignMapWindowBorder();
    // Restarts the move of the map window between its HUD and full-map places.
    void moveMapWindow();
    // A world position in the map window's units, the window's centre the origin: through the
    // map camera's projection when there is a camera, else the flat `mapScale` mapping.
    Vector2 getMapWindowPosition(Vector3 worldPosition) const;
    // The map camera's turn and the player icon's heading, each frame.
    void updateMapRotation();
    // Places the player's icon and sizes its child, each physics step.
    void placePlayerMapIcon();
    void checkGetMapCreatorManager();
    void checkMapSystemAddedOnMapCreator();
    void initializeMapElements();
    void searchBuildingList();
    void disableMapSystemWhenNotMapFound();
    void setMapEnabledState(bool state) { mapEnabled = state; }
    void setMapEnabledStateAndUpdateState(bool state);
    virtual void setCompassEnabledStateAndUpdateState(bool state);

    // The compass: started on the first frame whether the map is enabled or not.
    void setCompassInitialState();
    void updateCompassCurrentEnabledState();
    void setCompassEnabledState(bool state) { compassEnabled = state; }
    void enableOrDisableCompass(bool state);
    // Once: the direction letters (the intermediate ones only when shown) join the strip.
    void initializeMainCompassElements();
    compassIconInfo& addCompassIcon(SceneObject* objectToFollow, SceneObject* icon,
                                    float verticalOffset, bool useClamp);
    void removeCompassIcon(SceneObject* icon);
    void checkUpdateCompass();
    void updateCompassIcons();
    // The transform whose facing the strip follows (character, camera or vehicle).
    Transform* compassViewTransform() const;
    void setOpenMenuEnabled(bool state) { openMenuEnabled = state; }
    void setNewObjectToFollow(SceneObject* newObject);

    int getClosestFloorToPlayer();
    int getClosestFloorToMapObject(Transform* objectToCheck);
    void checkNextFloor();
    void checkPrevoiusFloor();
    void checkNextBuilding();
    void checkPrevoiusBuilding();
    void updateCurrentBuildingNumber();
    void updateCurrentBuilding(int buildingIndex);
    // Once: the building and floor that the zone triggers named before the map was first stepped.
    void checkFloorsConfiguredByTriggers();
    void updateCurrentFloorNumber();
    void setCurrentMapPartIndex(int i) { currentMapPartIndex = i; }
    // Switches of the map's windows. The panel has no separate mini-map: the mini-map window
    // is the map window, shown while the full map is open.
    void setMiniMapWindowEnabledInGameState(bool state) { miniMapWindowEnabledInGame = state; }
    void setSearchBuildingListIfNotAssignedState(bool state) {
        searchBuildingListIfNotAssigned = state;
    }
    void setOpenMenuEnabledFromEditor(bool state) { openMenuEnabled = state; }
    void addPlayerMapSystemToMapCreator();
    void updateMapCurrentEnabledState();
    void setMiniMapWindowEnabledInGameStateAndUpdateState(bool state);
    void enableOrDisableMapWindow(bool state);
    void setMapContentActiveState(bool state);
    void setMapMenuActiveState(bool state);
    void enableOrDisableMiniMap(bool state);
    void enableOrDisableHUD(bool state);
    void updateCurrentBuildingEnabledState();
    void setCurrentFloorNumber(int n) { currentFloorNumber = n; }
    void setCurrentFloorIndex(int i) { currentFloorIndex = i; }
    void setCurrentBuildingName(const std::string& name) { currentBuildingName = name; }
    void inputNextFloor();
    void inputPreviousFloor();

    // Opens or closes the full map; the answer to the map key of the action table.
    void inputOpenOrCloseMap();
    void openOrCloseMap(bool state);
    bool isMapOpened() const { return mapOpened; }

    // A world position in map space: seen from above (the XZ plane), relative to the map's
    // centre (the followed player), scaled by `mapScale`; the window's centre is (0, 0).
    Vector2 worldToMapPosition(Vector3 worldPosition) const;
    Vector2 worldToMapPosition(Vector3 worldPosition, Vector3 mapCentre) const;
    // The map's centre in the world: the followed player, or the origin.
    Vector3 mapCentre() const;
    // The frame time that keeps the map moving while the game is slowed or paused.
    float getDeltaTime() const;

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;
};
