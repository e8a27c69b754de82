#include "src/progression/map/mapWindowPanel.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapTitleLanguageChecker.h"
#include "src/progression/map/mapUISystem.h"
#include "src/ui/localization/localizedText.h"
#include "src/ui/pause/menuPause.h"

namespace {

engine::RectTransform& element(SceneObject& parent, const char* name, Vector2 centre,
                               Vector2 size) {
    SceneObject& w = SceneObject::create(name, &parent.transform());
    auto& rt = w.addComponent<engine::RectTransform>();
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return rt;
}

engine::Text& label(SceneObject& parent, const char* name, Vector2 at, Vector2 size, int fontSize,
                    engine::TextAnchor anchor) {
    auto& rt = element(parent, name, at, size);
    auto& text = rt.sceneObject().addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = Color(1, 1, 1, 1);
    text.alignment = anchor;
    text.raycastTarget = false;
    return text;
}

Vector2 positionOf(const Ref<engine::Image>& image) {
    return image ? static_cast<engine::RectTransform&>(image->transform()).anchoredPosition
                 : Vector2();
}

}  // namespace

void mapWindowPanel::awake() {
    build();
}

void mapWindowPanel::start() {
    build();
    menuPause* hub = getComponent<menuPause>();
    mapUISystem* ui = panel.get();
    if (!hub || !ui) return;
    if (mapSystem* m = ui->mainMapSystem.get()) ui->menuPanelName = m->ingameMenuName;
    ui->pauseManager = hub;
    if (!hub->getIngameMenuPanelByName(ui->menuPanelName)) {
        menuPause::ingameMenuInfo entry;
        entry.Name = ui->menuPanelName;
        entry.mainIngameMenuPanel = ui;
        entry.mainIngameMenuPanelAssigned = true;
        entry.closeMenuIfGamePaused = ui->closeMenuIfGamePaused;
        hub->ingameMenuInfoList.push_back(std::move(entry));
    }
    const bool listed = std::any_of(hub->playerMenuInfoList.begin(), hub->playerMenuInfoList.end(),
                                    [ui](const auto& e) { return e.Name == ui->menuPanelName; });
    if (!listed) {
        menuPause::playerMenuInfo entry;
        entry.Name = ui->menuPanelName;
        hub->playerMenuInfoList.push_back(std::move(entry));
    }
    hub->setIngameMenuPanelOnPlayerMenuInfoList(ui);
    ui->initializeMenuPanel();
}

mapUISystem* mapWindowPanel::getMenuPanel() {
    build();
    return panel.get();
}

// A root canvas above the HUD, laid out apart from the player it belongs to: the map window on
// it, and the full map's menu, hidden until the map opens.
void mapWindowPanel::build() {
    if (panel) return;
    SceneObject& root = SceneObject::create("Map");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>().sortingOrder = 10;
    mapUISystem& ui = root.addComponent<mapUISystem>();
    panel = &ui;
    ui.mapContent = &root;
    buildMenu(root);
    buildWindow(root);
    ui.menuPanelObject = ui.mapMenu;
    ui.mapMenu->setActive(false);
    buildCompass();
}

// The window: the picture (whose children are the part tiles), the player's icon and the
// pressed-icon marker; map icons are added under it as objects register. It starts at the
// full map's place and size, and is cut to its rectangle.
void mapWindowPanel::buildWindow(SceneObject& root) {
    mapUISystem& ui = *panel;
    auto& window = element(root, "Map Window", Vector2(), windowSize);
    window.sceneObject().addComponent<engine::RectMask2D>();
    ui.mapWindow = &window;
    auto& picture = element(window.sceneObject(), "Map Render", Vector2(), windowSize);
    auto& background = picture.sceneObject().addComponent<engine::Image>();
    background.color = backgroundColor;
    ui.mapRender = &picture;
    auto& icon = element(window.sceneObject(), "Player Map Icon", Vector2(), playerIconSize);
    ui.playerMapIcon = &icon;
    auto& child = element(icon.sceneObject(), "Player Icon", Vector2(), playerIconSize);
    child.sceneObject().addComponent<engine::Image>().color = playerIconColor;
    child.sceneObject().getComponent<engine::Image>()->raycastTarget = false;
    ui.playerIconChild = &child;
    auto& pressed =
        element(window.sceneObject(), "Current Map Icon Pressed", Vector2(), Vector2(24, 24));
    auto& highlight = pressed.sceneObject().addComponent<engine::Image>();
    highlight.color = Color(1, 1, 1, 0.35f);
    highlight.raycastTarget = false;
    pressed.sceneObject().setActive(false);
    ui.currenMapIconPressed = &pressed.sceneObject();
    ui.mapCircleTransform = &element(root, "Map Circle", Vector2(), windowSize);
    // Hidden until the map shows it: a map that finds no level map never does.
    window.sceneObject().setActive(false);
}

// The full map's menu: a frame with the zone title and floor number above the window's place,
// the selected object's name and description below it on the left with the three buttons on
// the right, the zoom scroll bar at the right edge and the cursor.
void mapWindowPanel::buildMenu(SceneObject& root) {
    mapUISystem& ui = *panel;
    auto& menu =
        element(root, "Map Menu", Vector2(), Vector2(windowSize.x + 40, windowSize.y + 130));
    ui.mapMenu = &menu.sceneObject();
    SceneObject& m = menu.sceneObject();
    auto& frame = m.addComponent<engine::Image>();
    frame.color = Color(0.02f, 0.03f, 0.05f, 0.7f);
    frame.raycastTarget = false;
    auto& place = element(m, "Map Window Target Position", Vector2(), windowSize);
    ui.mapWindowTargetPosition = &place;
    ui.mapWindowMask = &place;
    const float top = windowSize.y * 0.5f + 16, bottom = -windowSize.y * 0.5f;
    title = &label(m, "Map Title", Vector2(0, top), Vector2(windowSize.x - 20, 24), 16,
                   engine::TextAnchor::MiddleCenter);
    ui.currentMapZoneText = title;
    title->sceneObject().addComponent<mapTitleLanguageChecker>().panel = &ui;
    ui.currentFloorNumberText =
        &label(m, "Current Floor Number", Vector2(windowSize.x * 0.5f - 30, top), Vector2(40, 24),
               16, engine::TextAnchor::MiddleCenter);
    ui.mapObjectNameField = &label(m, "Map Object Name", Vector2(-150, bottom - 22),
                                   Vector2(290, 20), 15, engine::TextAnchor::MiddleLeft);
    ui.mapObjectInfoField = &label(m, "Map Object Description", Vector2(-150, bottom - 42),
                                   Vector2(290, 18), 12, engine::TextAnchor::MiddleLeft);
    // Each button calls its handler on the panel, which forwards to the player's map.
    const auto button = [&](const char* name, const char* caption, Vector2 at, Color color,
                            void (mapUISystem::*press)()) {
        auto& rt = element(m, name, at, Vector2(90, 30));
        auto& image = rt.sceneObject().addComponent<engine::Image>();
        image.color = color;
        auto& pressable = rt.sceneObject().addComponent<engine::Button>();
        Ref<mapUISystem> owner(&ui);
        pressable.onClick.addListener([owner, press] {
            if (mapUISystem* p = owner.get()) (p->*press)();
        });
        QRN::Localization::writeLocalizedText(
            label(m, (std::string(name) + " Text").c_str(), at, Vector2(90, 30), 13,
                  engine::TextAnchor::MiddleCenter),
            caption);
        return Ref<engine::Image>(&image);
    };
    ui.placeMarkButtonImage = button("Place Mark Button", "Mark", Vector2(60, bottom - 30),
                                     Color(0.3f, 0.45f, 0.8f, 1), &mapUISystem::placeMark);
    ui.removeMarkButtonImage = button("Remove Mark Button", "Unmark", Vector2(160, bottom - 30),
                                      Color(0.85f, 0.3f, 0.25f, 1), &mapUISystem::removeMark);
    ui.quickTravelButtonImage =
        button("Quick Travel Button", "Travel", Vector2(260, bottom - 30),
               Color(0.25f, 0.7f, 0.35f, 1), &mapUISystem::activateQuickTravel);
    // The map closes here too: a touch player has no map key, and his touch layout makes way
    // for the open map. Top right, above the title and the floor number.
    button("Close Map Button", "Close", Vector2(windowSize.x * 0.5f - 35, top + 24),
           Color(0.3f, 0.33f, 0.4f, 1), &mapUISystem::closeMenuPanelIfOpened);
    // The zoom: its value is the map's size over the zoom range; dragging it sets the size.
    auto& bar = element(m, "Zoom Scrollbar", Vector2(windowSize.x * 0.5f + 10, 0),
                        Vector2(10, windowSize.y));
    bar.sceneObject().addComponent<engine::Image>().color = Color(1, 1, 1, 0.15f);
    auto& handle = element(bar.sceneObject(), "Zoom Handle", Vector2(), Vector2(10, 30));
    handle.sceneObject().addComponent<engine::Image>().color = Color(1, 1, 1, 0.6f);
    auto& zoom = bar.sceneObject().addComponent<engine::Scrollbar>();
    zoom.handleRect = &handle;
    zoom.direction = engine::Scrollbar::Direction::BottomToTop;
    ui.zoomScrollbar = &zoom;
    Ref<mapUISystem> owner(&ui);
    Ref<engine::Scrollbar> zoomRef(&zoom);
    zoom.onValueChanged.addListener([owner, zoomRef](float) {
        mapUISystem* p = owner.get();
        // Only a value the player set: the map's own refresh goes through `setValue` while
        // the scroll-bar zoom is off.
        if (p && p->mainMapSystem && p->mainMapSystem->usingScrollbarZoom)
            p->setZoomByScrollBar(zoomRef.get());
    });
    auto& cursor = element(m, "Map Cursor", Vector2(), Vector2(12, 12));
    auto& cross = cursor.sceneObject().addComponent<engine::Image>();
    cross.color = Color(1, 1, 1, 0.8f);
    cross.raycastTarget = false;
    ui.mapCursor = &cursor.sceneObject();
    ui.mapCursorRectTransform = &cursor;
}

// The strip is a canvas of its own, so it stays on the HUD while the map menu is closed. The
// letters are placed by the compass update; they start at the centre.
void mapWindowPanel::buildCompass() {
    mapUISystem& ui = *panel;
    SceneObject& root = SceneObject::create("Compass");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>().sortingOrder = 6;
    // Scaled with the screen as the HUD's other canvases are (by the smaller of the width's and
    // the height's ratios to 1280 x 720), so the strip keeps its size against them on any
    // shape, and held to the top edge.
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = Vector2(1280, 720);
    scaler.screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    auto& strip =
        element(root, "Compass Window", Vector2(0, -compassWindowHeight), compassWindowSize);
    strip.anchorMin = strip.anchorMax = strip.pivot = Vector2(0.5f, 1);
    strip.sceneObject().addComponent<engine::Image>().color = Color(0.05f, 0.07f, 0.1f, 0.6f);
    // Letters and icons beyond the strip's ends are cut off; near the ends they fade out, so a
    // letter sliding off the strip is never seen cut in two.
    strip.sceneObject().addComponent<engine::RectMask2D>().softness = Vector2(16, 0);
    ui.compassWindow = &strip;
    auto& centreMark =
        element(strip.sceneObject(), "Compass Centre", Vector2(0, -10), Vector2(2, 10));
    centreMark.sceneObject().addComponent<engine::Image>().color = Color(1, 1, 1, 0.8f);
    auto& icons = element(strip.sceneObject(), "Compass Elements", Vector2(), compassWindowSize);
    ui.compassElementsParent = &icons;
    const auto letter = [&](const char* name, const char* shown, int size) {
        engine::Text& text = label(icons.sceneObject(), name, Vector2(), Vector2(40, 28), size,
                                   engine::TextAnchor::MiddleCenter);
        QRN::Localization::writeLocalizedText(text, shown);
        return Ref<engine::RectTransform>(static_cast<engine::RectTransform*>(&text.transform()));
    };
    ui.north = letter("North", "N", 20);
    ui.south = letter("South", "S", 20);
    ui.east = letter("East", "E", 20);
    ui.west = letter("West", "W", 20);
    ui.northEast = letter("North East", "NE", 14);
    ui.southWest = letter("South West", "SW", 14);
    ui.southEast = letter("South East", "SE", 14);
    ui.northWest = letter("North West", "NW", 14);
    strip.sceneObject().setActive(false);
}

Vector2 mapWindowPanel::quickTravelButtonPosition() const {
    return panel ? positionOf(panel->quickTravelButtonImage) : Vector2();
}

Vector2 mapWindowPanel::placeMarkButtonPosition() const {
    return panel ? positionOf(panel->placeMarkButtonImage) : Vector2();
}

Vector2 mapWindowPanel::removeMarkButtonPosition() const {
    return panel ? positionOf(panel->removeMarkButtonImage) : Vector2();
}

void mapWindowPanel::addMarker(const std::string& name, Transform* target) {
    markerList.push_back({name, target});
}

void mapWindowPanel::setMarkerShown(const std::string& name, bool state) {
    for (markerInfo& marker : markerList)
        if (marker.Name == name) marker.shown = state;
}

Vector2 mapWindowPanel::playerIconPosition() const {
    return panel && panel->playerMapIcon ? panel->playerMapIcon->anchoredPosition : Vector2();
}

std::optional<Vector2> mapWindowPanel::markerIconPosition(const std::string& name) const {
    size_t shownIndex = 0;
    for (const markerInfo& marker : markerList) {
        if (!marker.shown || !marker.target) continue;
        if (marker.Name == name && shownIndex < markerIcons.size() && markerIcons[shownIndex])
            return static_cast<engine::RectTransform&>(markerIcons[shownIndex]->transform())
                .anchoredPosition;
        ++shownIndex;
    }
    return std::nullopt;
}

engine::Image& mapWindowPanel::tile(std::vector<Ref<engine::Image>>& pool, size_t index,
                                    const char* name, Transform& parent) {
    if (index < pool.size() && pool[index]) return *pool[index];
    auto& rt = element(parent.sceneObject(), name, Vector2(), Vector2(1, 1));
    auto& image = rt.sceneObject().addComponent<engine::Image>();
    image.raycastTarget = false;
    if (index < pool.size())
        pool[index] = &image;
    else
        pool.push_back(&image);
    return image;
}

void mapWindowPanel::lateUpdate() {
    if (!panel) return;
    if (panel->mapWindow && panel->mapWindow->sceneObject().activeInHierarchy()) {
        refresh();
    } else if (floorFitted) {
        // The map closed: its own scale back, and the next opening fits the floor again.
        if (mapSystem* m = panel->mainMapSystem.get()) followFloorFit(*m);
    }
}

namespace {

// The parts of the shown floor that the map draws.
std::vector<mapTileBuilder*> shownFloorParts(mapSystem& m) {
    std::vector<mapTileBuilder*> parts;
    mapCreator* creator = m.mapCreatorManager.get();
    const int b = m.currentBuildingIndex, f = m.currentFloorIndex;
    if (!creator || b < 0 || b >= static_cast<int>(creator->buildingList.size())) return parts;
    auto& floors = creator->buildingList[static_cast<size_t>(b)].buildingFloorsList;
    if (f < 0 || f >= static_cast<int>(floors.size())) return parts;
    for (const auto& partRef : floors[static_cast<size_t>(f)].mapTileBuilderList)
        if (mapTileBuilder* part = partRef.get(); part && part->mapTileCreated && part->tileVisible)
            parts.push_back(part);
    return parts;
}

}  // namespace

void mapWindowPanel::followFloorFit(mapSystem& m) {
    const bool flat = !m.mainMapCamera && m.mapViewIn2dActive;
    if (!m.mapOpened || !flat) {
        if (floorFitted) m.mapScale = unfittedScale;
        floorFitted = false;
        return;
    }
    if (!floorFitted || m.currentBuildingIndex != fittedBuilding ||
        m.currentFloorIndex != fittedFloor)
        fitShownFloor(m);
    if (fittedScale > 0 && m.currentCameraSize > 0)
        m.mapScale = fittedScale * m.zoomWhenOpen / m.currentCameraSize;
}

// The scale at which the floor's parts fill the window, and the view moved to their middle.
void mapWindowPanel::fitShownFloor(mapSystem& m) {
    if (!floorFitted) unfittedScale = m.mapScale;
    floorFitted = true;
    fittedBuilding = m.currentBuildingIndex;
    fittedFloor = m.currentFloorIndex;
    fittedScale = 0;
    bool any = false;
    Vector3 lo, hi;
    for (mapTileBuilder* part : shownFloorParts(m))
        for (const Vector3& c : part->cornerWorldPositions()) {
            lo = any ? Vector3::min(lo, c) : c;
            hi = any ? Vector3::max(hi, c) : c;
            any = true;
        }
    if (!any || unfittedScale <= 0) return;
    // The floor's extent on the map's plane, at the map's own scale, then at the fitted one.
    const Vector2 extent = m.worldToMapPosition(hi - lo, Vector3()) / unfittedScale;
    const float width = std::abs(extent.x), height = std::abs(extent.y);
    if (width <= 0 || height <= 0) return;
    fittedScale = std::min(windowSize.x / width, windowSize.y / height) * floorFitShare;
    const Vector3 player = m.player ? m.player->transform().position() : Vector3();
    m.mapViewOffset = (lo + hi) * 0.5f - player;
}

// Each revealed part of the shown floor is drawn as the box of its corners seen from the map's
// view, on the picture; the objective markers go over it, and the player's icon on top.
void mapWindowPanel::refresh() {
    mapSystem* m = panel ? panel->mainMapSystem.get() : nullptr;
    engine::RectTransform* window = panel ? panel->mapWindow.get() : nullptr;
    engine::RectTransform* picture = panel ? panel->mapRender.get() : nullptr;
    if (!m || !window || !picture) return;
    if (fitFloorToWindow) followFloorFit(*m);
    const Vector2 half = window->sizeDelta * 0.5f;
    size_t used = 0;
    shownParts = 0;
    for (mapTileBuilder* part : shownFloorParts(*m)) {
        const std::vector<Vector3> corners = part->cornerWorldPositions();
        if (corners.size() < 3) continue;
        Vector2 lo = m->getMapWindowPosition(corners[0]), hi = lo;
        for (const Vector3& c : corners) {
            const Vector2 p = m->getMapWindowPosition(c);
            lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
            hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
        }
        // Clipped to the window.
        lo = Vector2(std::max(lo.x, -half.x), std::max(lo.y, -half.y));
        hi = Vector2(std::min(hi.x, half.x), std::min(hi.y, half.y));
        if (lo.x >= hi.x || lo.y >= hi.y) continue;
        engine::Image& image = tile(partTiles, used++, "Map Part Tile", *picture);
        image.sceneObject().setActive(true);
        image.color = part->tileColor;
        auto& rt = static_cast<engine::RectTransform&>(image.transform());
        rt.anchoredPosition = (lo + hi) * 0.5f;
        rt.sizeDelta = hi - lo;
        ++shownParts;
    }
    // The zone text until the map names one: the building, else the map.
    if (title && title->text.empty())
        title->text = m->currentBuildingName.empty() ? std::string("MAP") : m->currentBuildingName;
    for (size_t i = used; i < partTiles.size(); ++i)
        if (partTiles[i]) partTiles[i]->sceneObject().setActive(false);

    size_t markers = 0;
    for (const markerInfo& marker : markerList) {
        if (!marker.shown || !marker.target) continue;
        Vector2 p = m->getMapWindowPosition(marker.target->position());
        // Markers beyond the window stay on its border, pointing the way.
        p = Vector2(std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y));
        engine::Image& image = tile(markerIcons, markers++, "Objective Map Icon", *window);
        image.sceneObject().setActive(true);
        image.color = marker.color;
        auto& rt = static_cast<engine::RectTransform&>(image.transform());
        rt.anchoredPosition = p;
        rt.sizeDelta = markerIconSize;
    }
    for (size_t i = markers; i < markerIcons.size(); ++i)
        if (markerIcons[i]) markerIcons[i]->sceneObject().setActive(false);
    if (engine::RectTransform* icon = panel->playerMapIcon.get()) icon->setAsLastSibling();
}
