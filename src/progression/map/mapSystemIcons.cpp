// The player map's icons over the map window: placed each physics step for the shown building,
// floor and zoom, held at the window's border, sized and turned; and the selection of an icon
// (its name and description, the pressed marker, the two context buttons) and the legend's
// switches per icon type.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/ui/raycastResult.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/uiRaycaster.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"

namespace {

// Places the map icons and handles their selection. Each pass of placeMapIcons walks mapObjects,
// drops entries whose object is gone, hides those the building, floor, zoom or legend rules out,
// and positions, sizes and turns the rest. A selection, by the map cursor or by checkPointerOnMap,
// goes through getMapObjectInfo, which fills the panel and sets currentMark and
// currentQuickTravelStation for the two context buttons. The legend switches only change flags and
// sliders, so their effect on the icons shows on the next pass.
void setActiveIfDifferent(SceneObject* obj, bool state) {
    if (obj && obj->activeSelf() != state) obj->setActive(state);
}

}  // namespace

void mapSystem::placeMapIcons() {
    if (!mapEnabled || (!miniMapWindowEnabledInGame && !mapOpened)) return;
    const float dt = getDeltaTime();
    const bool flat = mapViewIn2dActive;
    // The border's half size less the border offset, where icons beyond it are held.
    const engine::RectTransform* border = mapWindowBorder ? mapWindowBorder.get() : mapWindow.get();
    const Vector2 borderSize = border ? border->sizeDelta : mapWindowHalfSize * 2;
    // A border 200 wide with an offset of 10 gives E.x = 90. The border must measure at least
    // twice borderOffScreen each way, since the clamp below needs -E no greater than E.
    const Vector2 E(borderSize.x * 0.5f - borderOffScreen, borderSize.y * 0.5f - borderOffScreen);
    placePlayerMapIcon();
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    const bool cursorSearch = mapOpened && useMapCursor && showInfoIconInsideCursor;
    int cursorIndex = -1;
    float cursorDistance = 10000;
    for (size_t i = 0; i < mapObjects.size(); ++i) {
        mapObjectInfo& entry = *mapObjects[i];
        SceneObject* target = entry.mapObject.get();
        engine::RectTransform* icon = entry.mapIcon.get();
        if (!target) {
            // The object is gone: its icon, compass icon and entry go too.
            checkCurrentMapIconPressedParent();
            if (icon) engine::Object::destroy(&icon->sceneObject());
            checkCompassIcon(entry);
            // The entry reference must not be used after this erase. An index already held in
            // cursorIndex is lower than i, so it still points at the same entry.
            mapObjects.erase(mapObjects.begin() + static_cast<std::ptrdiff_t>(i));
            // Steps back so that the entry now at this place is visited. At index 0 the unsigned
            // value wraps round and the loop's increment brings it back to 0.
            --i;
            continue;
        }
        if (!icon) {
            engine::Debug::log("Map Icon for object " + entry.name +
                               " wasn't found, make sure the map icon is configured correctly in "
                               "the map creator.");
            continue;
        }
        SceneObject& iconObject = icon->sceneObject();
        // With showIconsByFloor on, an entry that has no floor assigned is shown only through
        // visibleAllFloors or canBeShowTemporaly.
        const bool onShownMap =
            (entry.buildingIndex == currentBuildingIndex || entry.visibleAllBuildings) &&
            ((entry.hasFloorAssigned && entry.floorNumber == currentFloorNumber) ||
             !showIconsByFloor || entry.visibleAllFloors || entry.canBeShowTemporaly);
        if (!onShownMap) {
            setActiveIfDifferent(&iconObject, false);
            continue;
        }
        const float threshold = flat ? zoomToActivateIcons : zoomToActivateIcons3d;
        // A smaller camera size is a closer view, so icons appear on zooming in: with a threshold
        // of 40 they show at 35 and hide at 45.
        const bool zoomAllows = currentCameraSize <= threshold;
        if ((!flat && !showIconsOn3dView) || !entry.isActivated || !zoomAllows) {
            setActiveIfDifferent(&iconObject, false);
            continue;
        }
        setActiveIfDifferent(&iconObject, true);
        Vector2 p = getMapWindowPosition(target->transform().position() + entry.offset);
        if (showOffScreenIcons) p = Vector2(std::clamp(p.x, -E.x, E.x), std::clamp(p.y, -E.y, E.y));
        bool offScreen;
        // On the round mini map an icon beyond the radius is pulled back along its line to the
        // centre. With the centre at (0, 0), radius 100 and p at (120, 160), d is 200 and p
        // becomes (60, 80).
        if (usingCircleMap && !mapOpened) {
            const Vector2 c = mapRender ? mapRender->anchoredPosition : Vector2();
            const float d = (p - c).magnitude();
            offScreen = d > circleMapRadius;
            if (offScreen && d > 0) p = c + (p - c) * (circleMapRadius / d);
        } else {
            // The exact comparison works because std::clamp returns the bound itself, so this test
            // relies on the clamp above having run.
            offScreen = p.x == E.x || p.x == -E.x || p.y == E.y || p.y == -E.y;
        }
        const float baseSize = offScreen ? offScreenIconSize : iconSize;
        // An iconSize of 30, a multiplier of 1.5 and an extra size of 5 make 50.
        const float wanted = baseSize * currentIconSizeMultiplier + entry.extraIconSizeOnMap;
        icon->anchoredPosition = p;
        // The size closes a fraction of the remaining gap each step. With dt 0.02 and speed 5 that
        // is 0.1, so 30 heading for 50 goes to 32, then 33.8. The clamp keeps a long step from
        // overshooting.
        const float step = Mathf::clamp01(dt * changeIconSizeSpeed);
        icon->sizeDelta = Vector2(Mathf::lerp(icon->sizeDelta.x, wanted, step),
                                  Mathf::lerp(icon->sizeDelta.y, wanted, step));
        float z = 0;
        // Following the camera wins when both flags are set; with neither the icon stays upright.
        if (entry.followCameraRotation)
            z = mapCameraRotation.y;
        else if (entry.followObjectRotation)
            z = -target->transform().eulerAngles().y;
        icon->setLocalRotation(Quaternion::euler(0, 0, z));
        // This can only be decided here, because offScreen is known only once the position has
        // been worked out.
        if (!flat && hideOffscreenIconsOn3dView && offScreen)
            setActiveIfDifferent(&iconObject, false);
        if (cursorSearch) {
            // Read after anchoredPosition was set, so the distance is to where the icon stands in
            // this step.
            const float d =
                panel ? (panel->getMapCursorRectTransformPosition() - icon->position()).magnitude()
                      : 0;
            if (d < cursorDistance) {
                cursorDistance = d;
                cursorIndex = static_cast<int>(i);
            }
        }
        if (engine::RectTransform* label = entry.textName.get()) {
            bool shown = false;
            if (useTextInIcons) {
                const float textThreshold =
                    flat ? zoomToActivateTextIcons : zoomToActivateTextIcons3d;
                shown = mapOpened && !changingCameraSize && currentCameraSize <= textThreshold &&
                        !offScreen;
                if (shown) {
                    // The label's offset shrinks with the icon: wanted 30 against maxIconSize 60
                    // halves it. A maxIconSize of 0 would divide by zero, so the offset is then
                    // used unscaled.
                    const float r = maxIconSize > 0 ? wanted / maxIconSize : 1;
                    label->anchoredPosition = Vector2(textIconsOffset.x * r, textIconsOffset.y * r);
                }
            }
            setActiveIfDifferent(&label->sceneObject(), shown);
        }
    }
    if (!cursorSearch) return;
    // The icon nearest the cursor within its reach is the selected one.
    if (cursorDistance < static_cast<float>(maxDistanceToMapIcon)) {
        // The index can still be -1 here: with no candidate icon the distance stays 10000, which
        // passes the test above if maxDistanceToMapIcon is larger than that.
        if (cursorIndex < 0 || cursorIndex >= static_cast<int>(mapObjects.size())) return;
        engine::RectTransform* icon = mapObjects[static_cast<size_t>(cursorIndex)]->mapIcon.get();
        currentIconOnMapCursor = icon;
        // The panel is filled only when the nearest icon changes, not on each step the cursor
        // rests on it.
        if (currentIconOnMapCursor != previousIconOnMapCursor) {
            previousIconOnMapCursor = currentIconOnMapCursor;
            if (icon) {
                getMapObjectInfo(cursorIndex);
                checkCurrentIconPressed(true, icon);
            }
        }
    } else if (currentIconOnMapCursor) {
        removeMapObjectInfo();
        currentIconOnMapCursor = nullptr;
        // Both are cleared so that coming back to the same icon counts as a change and selects it
        // again.
        previousIconOnMapCursor = nullptr;
    }
}

// Returns -1 when no entry owns the icon; a null icon matches nothing.
int mapSystem::getMapObjectIndexByIcon(SceneObject* icon) const {
    for (size_t i = 0; i < mapObjects.size(); ++i)
        if (icon && mapObjects[i]->mapIcon && &mapObjects[i]->mapIcon->sceneObject() == icon)
            return static_cast<int>(i);
    return -1;
}

// A press on the full map: the icons under the pointer are selected (the last one hit wins).
void mapSystem::checkPointerOnMap(Vector2 screenPoint) {
    if (!mapOpened) return;
    std::vector<engine::RaycastResult> hits;
    engine::UiRaycaster::raycastAll(screenPoint, hits);
    bool iconHit = false;
    for (const engine::RaycastResult& hit : hits) {
        // The hit may be a child of the icon, so the search climbs the parents until one belongs
        // to an entry. The first hit that leads to an icon ends the whole search.
        for (SceneObject* o = hit.gameObject.get(); o;
             o = o->transform().parent() ? &o->transform().parent()->sceneObject() : nullptr) {
            const int index = getMapObjectIndexByIcon(o);
            if (index < 0) continue;
            getMapObjectInfo(index);
            checkCurrentIconPressed(true, mapObjects[static_cast<size_t>(index)]->mapIcon.get());
            iconHit = true;
            break;
        }
        if (iconHit) break;
    }
    // A press beside the icons releases the pressed marker; the information text is not touched
    // here.
    if (!iconHit) checkCurrentIconPressed(false, nullptr);
}

void mapSystem::getMapObjectInfo(int index) {
    if (index < 0 || index >= static_cast<int>(mapObjects.size())) return;
    const mapObjectInfoRef& entry = mapObjects[static_cast<size_t>(index)];
    SceneObject* obj = entry->mapObject.get();
    auto* info = obj ? obj->getComponent<mapObjectInformation>() : nullptr;
    // An object without mapObjectInformation clears the panel's text and leaves the selected mark
    // and station as they were.
    if (!info) {
        removeMapObjectInfo();
        return;
    }
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    if (panel) panel->setMapObjectInfoText(info->description, info->getMapObjectName());
    if (info->typeName == beaconIconTypeName) {
        if (panel) panel->setQuickTravelButtonImageColor(originalQuickTravelColor);
        // activateQuickTravel travels to this station.
        currentQuickTravelStation = obj;
    } else if (panel) {
        panel->setQuickTravelButtonImageColor(disabledQuickTravelColor);
    }
    if (entry->typeName == markIconTypeName) {
        // removeMark works on this entry.
        currentMark = entry;
        if (panel) panel->setRemoveMarkButtonImageColor(originalRemoveMarkColor);
    }
}

void mapSystem::removeMapObjectInfo() {
    if (mainMapUISystemAssigned)
        if (mapUISystem* panel = mainMapUISystem.get()) panel->removeMapObjectInfo();
}

void mapSystem::checkCurrentIconPressed(bool state, Transform* icon) {
    if (!useCurrentMapIconPressed || !mainMapUISystemAssigned) return;
    if (mapUISystem* panel = mainMapUISystem.get()) panel->checkCurrentIconPressed(state, icon);
}

// Only the button colours change; currentMark and currentQuickTravelStation keep their values.
void mapSystem::disableButtons() {
    if (!mainMapUISystemAssigned) return;
    if (mapUISystem* panel = mainMapUISystem.get()) {
        panel->setRemoveMarkButtonImageColor(disabledRemoveMarkColor);
        panel->setQuickTravelButtonImageColor(disabledQuickTravelColor);
    }
}

// Sets the flag that placeMapIcons reads and brings the legend's sliders into line. The sliders
// are set without notification, so a change made here does not come back as a new slider event.
void mapSystem::enableOrDisableMapIconTypeByName(bool value, const std::string& typeName) {
    for (const mapObjectInfoRef& entry : mapObjects) {
        if (entry->typeName != typeName) continue;
        // An icon whose map part is still hidden stays off.
        if (!value)
            entry->isActivated = false;
        else if (entry->mapPartOwnerFound)
            entry->isActivated = true;
    }
    for (const glossaryElementInfo& row : glossaryList)
        if (row.typeName == typeName)
            if (engine::Slider* slider = row.slider.get())
                slider->setValueWithoutNotify(value ? 1 : 0);
}

void mapSystem::enableOrDisableMapIconType(engine::Slider* slider) {
    std::string name;
    for (const glossaryElementInfo& row : glossaryList)
        if (row.slider.get() == slider) name = row.typeName;
    // A missing slider counts as off, and any value other than 0 as on.
    enableOrDisableMapIconTypeByName(slider && slider->value() != 0, name);
}

void mapSystem::enableOrDisableAllMapIconType(engine::Slider* slider) {
    const bool value = slider && slider->value() != 0;
    const std::vector<glossaryElementInfo> rows = glossaryList;
    for (const glossaryElementInfo& row : rows)
        enableOrDisableMapIconTypeByName(value, row.typeName);
}

void mapSystem::enableOrDisableTextInIcons(engine::Slider* slider) {
    useTextInIcons = slider && slider->value() != 0;
}

// The flag lets an icon past the floor test in placeMapIcons. Only entries of the current building
// are touched, so switch it off before currentBuildingIndex changes.
void mapSystem::enableOrDisableAllFloorsFoundMapIcon(bool value) {
    for (const mapObjectInfoRef& entry : mapObjects)
        if (entry->mapPartOwnerFound && entry->buildingIndex == currentBuildingIndex)
            entry->canBeShowTemporaly = value;
}
