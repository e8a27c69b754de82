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
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/mapCreator.h"
#include "src/progression/mapSystem.h"

namespace {

engine::RectTransform& element(SceneObject& parent, const char* name, Vector2 centre,
                               Vector2 size) {
    SceneObject& w = SceneObject::create(name, &parent.transform());
    auto& rt = w.addComponent<engine::RectTransform>();
    rt.anchoredPosition = centre;
    rt.sizeDelta = size;
    return rt;
}

}  // namespace

void mapWindowPanel::awake() {
    build();
}

// The window starts closed; its canvas sits above the HUD.
void mapWindowPanel::build() {
    if (window) return;
    // A root canvas: a screen overlay laid out apart from the player it belongs to.
    SceneObject& root = SceneObject::create("Map Window");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>().sortingOrder = 10;
    window = &root;
    auto& background = element(root, "Map Background", Vector2(), Vector2(600, 400));
    background.sceneObject().addComponent<engine::Image>().color = backgroundColor;
    auto& caption = element(root, "Map Title", Vector2(0, 185), Vector2(580, 24));
    auto& text = caption.sceneObject().addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = 16;
    text.color = Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    title = &text;
    auto& icon = element(root, "Player Map Icon", Vector2(), playerIconSize);
    icon.sceneObject().addComponent<engine::Image>().color = playerIconColor;
    playerIcon = &icon;
    auto& pressed = element(root, "Current Map Icon Pressed", Vector2(), Vector2(24, 24));
    pressed.sceneObject().addComponent<engine::Image>().color = Color(1, 1, 1, 0.35f);
    pressed.sceneObject().setActive(false);
    currentMapIconPressed = &pressed;
    buildMenu(root);
    root.setActive(false);
    buildCompass();
}

// The strip is a canvas of its own, so it stays on the HUD while the map window is closed. The
// letters are placed by the compass update; they start at the centre.
void mapWindowPanel::buildCompass() {
    SceneObject& root = SceneObject::create("Compass");
    root.addComponent<engine::RectTransform>();
    root.addComponent<engine::Canvas>().sortingOrder = 6;
    // Scaled with the screen like the HUD's other canvases, and held to the top edge.
    auto& scaler = root.addComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler.referenceResolution = Vector2(1280, 720);
    scaler.matchWidthOrHeight = 0.5f;
    auto& strip =
        element(root, "Compass Window", Vector2(0, -compassWindowHeight), compassWindowSize);
    strip.anchorMin = strip.anchorMax = strip.pivot = Vector2(0.5f, 1);
    strip.sceneObject().addComponent<engine::Image>().color = Color(0.05f, 0.07f, 0.1f, 0.6f);
    // Letters and icons beyond the strip's ends are cut off.
    strip.sceneObject().addComponent<engine::RectMask2D>();
    compassWindow = &strip;
    auto& centreMark =
        element(strip.sceneObject(), "Compass Centre", Vector2(0, -10), Vector2(2, 10));
    centreMark.sceneObject().addComponent<engine::Image>().color = Color(1, 1, 1, 0.8f);
    auto& icons = element(strip.sceneObject(), "Compass Elements", Vector2(), compassWindowSize);
    compassElementsParent = &icons;
    const auto letter = [&](const char* name, const char* shown, int size) {
        auto& rt = element(icons.sceneObject(), name, Vector2(), Vector2(40, 28));
        auto& text = rt.sceneObject().addComponent<engine::Text>();
        text.font = engine::TrueTypeFont::systemDefault();
        text.text = shown;
        text.fontSize = size;
        text.color = Color(1, 1, 1, 1);
        text.alignment = engine::TextAnchor::MiddleCenter;
        text.raycastTarget = false;
        return Ref<engine::RectTransform>(&rt);
    };
    north = letter("North", "N", 20);
    south = letter("South", "S", 20);
    east = letter("East", "E", 20);
    west = letter("West", "W", 20);
    northEast = letter("North East", "NE", 14);
    southWest = letter("South West", "SW", 14);
    southEast = letter("South East", "SE", 14);
    northWest = letter("North West", "NW", 14);
    strip.sceneObject().setActive(false);
}

// Below the map: the selected object's name and description on the left, the floor number,
// and the three buttons on the right, all held by the map's menu panel on the window's root.
void mapWindowPanel::buildMenu(SceneObject& root) {
    mapUISystem& ui = root.addComponent<mapUISystem>();
    menuPanel = &ui;
    ui.menuPanelObject = &root;
    ui.mapContent = &root;
    ui.mapWindow = dynamic_cast<engine::RectTransform*>(&root.transform());
    ui.playerMapIcon = playerIcon;
    ui.currenMapIconPressed =
        currentMapIconPressed ? &currentMapIconPressed->sceneObject() : nullptr;
    ui.currentMapZoneText = title;
    const auto label = [&](const char* name, Vector2 at, Vector2 size, int fontSize,
                           engine::TextAnchor anchor) {
        auto& rt = element(root, name, at, size);
        auto& text = rt.sceneObject().addComponent<engine::Text>();
        text.font = engine::TrueTypeFont::systemDefault();
        text.fontSize = fontSize;
        text.color = Color(1, 1, 1, 1);
        text.alignment = anchor;
        text.raycastTarget = false;
        return Ref<engine::Text>(&text);
    };
    ui.mapObjectNameField = label("Map Object Name", Vector2(-150, -222), Vector2(290, 20), 15,
                                  engine::TextAnchor::MiddleLeft);
    ui.mapObjectInfoField = label("Map Object Description", Vector2(-150, -242), Vector2(290, 18),
                                  12, engine::TextAnchor::MiddleLeft);
    ui.currentFloorNumberText = label("Current Floor Number", Vector2(270, 185), Vector2(40, 24),
                                      16, engine::TextAnchor::MiddleCenter);
    // Each button calls its handler on the panel, which forwards to the player's map.
    const auto button = [&](const char* name, const char* caption, Vector2 at, Color color,
                            void (mapUISystem::*press)()) {
        auto& rt = element(root, name, at, Vector2(90, 30));
        auto& image = rt.sceneObject().addComponent<engine::Image>();
        image.color = color;
        auto& pressable = rt.sceneObject().addComponent<engine::Button>();
        Ref<mapUISystem> panel(&ui);
        pressable.onClick.addListener([panel, press] {
            if (mapUISystem* p = panel.get()) (p->*press)();
        });
        label((std::string(name) + " Text").c_str(), at, Vector2(90, 30), 13,
              engine::TextAnchor::MiddleCenter)
            ->text = caption;
        return Ref<engine::Image>(&image);
    };
    ui.placeMarkButtonImage = button("Place Mark Button", "Mark", Vector2(60, -230),
                                     Color(0.3f, 0.45f, 0.8f, 1), &mapUISystem::placeMark);
    ui.removeMarkButtonImage = button("Remove Mark Button", "Unmark", Vector2(160, -230),
                                      Color(0.4f, 0.4f, 0.4f, 1), &mapUISystem::removeMark);
    ui.quickTravelButtonImage =
        button("Quick Travel Button", "Travel", Vector2(260, -230), Color(0.4f, 0.4f, 0.4f, 1),
               &mapUISystem::activateQuickTravel);
    quickTravelButtonImage = ui.quickTravelButtonImage;
}

mapUISystem* mapWindowPanel::getMenuPanel() {
    build();
    return menuPanel.get();
}

void mapWindowPanel::setMapObjectInfoText(const std::string& description, const std::string& name) {
    if (mapUISystem* ui = getMenuPanel()) ui->setMapObjectInfoText(description, name);
}

void mapWindowPanel::setCurrentFloorNumberText(const std::string& text) {
    if (mapUISystem* ui = getMenuPanel()) ui->setCurrentFloorNumberText(text);
}

void mapWindowPanel::setCurrentMapZoneText(const std::string& text) {
    currentMapZoneText = text;
    if (!text.empty())
        if (mapUISystem* ui = getMenuPanel()) ui->setCurrentMapZoneText(text);
}

void mapWindowPanel::setRemoveMarkButtonImageColor(engine::Color color) {
    if (mapUISystem* ui = getMenuPanel()) ui->setRemoveMarkButtonImageColor(color);
}

void mapWindowPanel::setQuickTravelButtonImageColor(engine::Color color) {
    if (mapUISystem* ui = getMenuPanel()) ui->setQuickTravelButtonImageColor(color);
}

namespace {

Vector2 positionOf(const Ref<engine::Image>& image) {
    return image ? static_cast<engine::RectTransform&>(image->transform()).anchoredPosition
                 : Vector2();
}

}  // namespace

Vector2 mapWindowPanel::quickTravelButtonPosition() const {
    return menuPanel ? positionOf(menuPanel->quickTravelButtonImage) : Vector2();
}

Vector2 mapWindowPanel::placeMarkButtonPosition() const {
    return menuPanel ? positionOf(menuPanel->placeMarkButtonImage) : Vector2();
}

Vector2 mapWindowPanel::removeMarkButtonPosition() const {
    return menuPanel ? positionOf(menuPanel->removeMarkButtonImage) : Vector2();
}

void mapWindowPanel::enableOrDisableCompass(bool state) {
    build();
    if (engine::RectTransform* strip = compassWindow.get()) strip->sceneObject().setActive(state);
}

void mapWindowPanel::disableMainCompassDirections() {
    for (const Ref<engine::RectTransform>& letter : {northEast, southWest, southEast, northWest})
        if (letter && letter->sceneObject().activeSelf()) letter->sceneObject().setActive(false);
}

void mapWindowPanel::setMap(mapSystem& newMap) {
    map = &newMap;
    build();
    if (mapUISystem* ui = menuPanel.get()) {
        ui->mainMapSystem = &newMap;
        ui->mainMapSystemAssigned = true;
        ui->menuPanelName = newMap.ingameMenuName;
    }
    if (auto* bg = window->transform().getChild(0))
        if (auto* rt = dynamic_cast<engine::RectTransform*>(bg))
            rt->sizeDelta = newMap.mapWindowHalfSize * 2;
}

engine::RectTransform* mapWindowPanel::getMapWindow() {
    build();
    return dynamic_cast<engine::RectTransform*>(&window->transform());
}

void mapWindowPanel::checkCurrentIconPressed(bool state, Transform* icon) {
    engine::RectTransform* marker = currentMapIconPressed.get();
    if (!marker) return;
    if (state && icon) {
        marker->setParent(icon, false);
        marker->setLocalPosition(Vector3());
        marker->setAsFirstSibling();
        marker->sceneObject().setActive(true);
    } else {
        marker->sceneObject().setActive(false);
    }
}

void mapWindowPanel::releasePressedIconMarker() {
    engine::RectTransform* marker = currentMapIconPressed.get();
    if (!marker || !window) return;
    marker->setParent(&window->transform(), false);
    marker->sceneObject().setActive(false);
}

void mapWindowPanel::setOpened(bool state) {
    build();
    window->setActive(state);
    if (state) refresh();
}

void mapWindowPanel::addMarker(const std::string& name, Transform* target) {
    markerList.push_back({name, target});
}

void mapWindowPanel::setMarkerShown(const std::string& name, bool state) {
    for (markerInfo& marker : markerList)
        if (marker.Name == name) marker.shown = state;
}

Vector2 mapWindowPanel::playerIconPosition() const {
    return playerIcon ? playerIcon->anchoredPosition : Vector2();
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
                                    const char* name) {
    if (index < pool.size() && pool[index]) return *pool[index];
    auto& rt = element(*window, name, Vector2(), Vector2(1, 1));
    // Tiles lie just over the background, below the object icons and the texts; the player's
    // icon is drawn last.
    rt.setSiblingIndex(1);
    playerIcon->setAsLastSibling();
    auto& image = rt.sceneObject().addComponent<engine::Image>();
    if (index < pool.size())
        pool[index] = &image;
    else
        pool.push_back(&image);
    return image;
}

void mapWindowPanel::lateUpdate() {
    if (window && window->activeSelf()) refresh();
}

// Each revealed part of the shown floor is drawn as the box of its corners seen from above.
void mapWindowPanel::refresh() {
    mapSystem* m = map.get();
    if (!m || !window) return;
    const Vector3 centre = m->mapCentre();
    const Vector2 half = m->mapWindowHalfSize;
    size_t used = 0;
    shownParts = 0;
    if (mapCreator* creator = m->mapCreatorManager.get()) {
        const int b = m->currentBuildingIndex, f = m->currentFloorIndex;
        if (b >= 0 && b < static_cast<int>(creator->buildingList.size())) {
            auto& floorsOfBuilding =
                creator->buildingList[static_cast<size_t>(b)].buildingFloorsList;
            if (f >= 0 && f < static_cast<int>(floorsOfBuilding.size())) {
                for (const auto& partRef :
                     floorsOfBuilding[static_cast<size_t>(f)].mapTileBuilderList) {
                    mapTileBuilder* part = partRef.get();
                    if (!part || !part->mapTileCreated || !part->tileVisible) continue;
                    const std::vector<Vector3> corners = part->cornerWorldPositions();
                    if (corners.size() < 3) continue;
                    Vector2 lo = m->worldToMapPosition(corners[0], centre), hi = lo;
                    for (const Vector3& c : corners) {
                        const Vector2 p = m->worldToMapPosition(c, centre);
                        lo = Vector2(std::min(lo.x, p.x), std::min(lo.y, p.y));
                        hi = Vector2(std::max(hi.x, p.x), std::max(hi.y, p.y));
                    }
                    // Clipped to the window.
                    lo = Vector2(std::max(lo.x, -half.x), std::max(lo.y, -half.y));
                    hi = Vector2(std::min(hi.x, half.x), std::min(hi.y, half.y));
                    if (lo.x >= hi.x || lo.y >= hi.y) continue;
                    engine::Image& image = tile(partTiles, used++, "Map Part Tile");
                    image.sceneObject().setActive(true);
                    image.color = part->tileColor;
                    auto& rt = static_cast<engine::RectTransform&>(image.transform());
                    rt.anchoredPosition = (lo + hi) * 0.5f;
                    rt.sizeDelta = hi - lo;
                    ++shownParts;
                }
            }
        }
        if (title)
            title->text = !currentMapZoneText.empty()      ? currentMapZoneText
                          : m->currentBuildingName.empty() ? std::string("MAP")
                                                           : m->currentBuildingName;
    }
    for (size_t i = used; i < partTiles.size(); ++i)
        if (partTiles[i]) partTiles[i]->sceneObject().setActive(false);

    size_t markers = 0;
    for (const markerInfo& marker : markerList) {
        if (!marker.shown || !marker.target) continue;
        Vector2 p = m->worldToMapPosition(marker.target->position(), centre);
        // Markers beyond the window stay on its border, pointing the way.
        p = Vector2(std::clamp(p.x, -half.x, half.x), std::clamp(p.y, -half.y, half.y));
        engine::Image& image = tile(markerIcons, markers++, "Objective Map Icon");
        image.sceneObject().setActive(true);
        image.color = marker.color;
        auto& rt = static_cast<engine::RectTransform&>(image.transform());
        rt.anchoredPosition = p;
        rt.sizeDelta = markerIconSize;
    }
    for (size_t i = markers; i < markerIcons.size(); ++i)
        if (markerIcons[i]) markerIcons[i]->sceneObject().setActive(false);

    if (playerIcon) {
        Vector2 p = m->player ? m->worldToMapPosition(m->player->transform().position(), centre)
                              : Vector2();
        playerIcon->anchoredPosition = p;
        playerIcon->setAsLastSibling();
    }
}
