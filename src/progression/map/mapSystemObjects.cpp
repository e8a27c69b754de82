// The player map's entries of registered map objects: registration and re-registration with an
// icon in the map window (and a compass icon), removal, the icons allowed by ID or by map part,
// and the building and floor of each entry.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/screenObjectivesSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace {

// Upper case, the accented Latin letters of UTF-8 (a two-byte sequence led by 0xC3) among them:
// "Depósito" reads "DEPÓSITO".
std::string upper(std::string text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // In UTF-8 the lower-case accented letters à to þ are 0xC3 followed by 0xA0 to 0xBE, and
        // each capital lies 0x20 lower: "ó" is C3 B3 and becomes C3 93, "Ó". 0xB7 is the division
        // sign, which has no capital, and "ÿ" (0xBF) stays as it is because its capital lies
        // outside this block.
        if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= 0xA0 && next <= 0xBE && next != 0xB7)
                text[i + 1] = static_cast<char>(next - 0x20);
            // The second byte is stepped over here, so that toupper does not see it as a character
            // of its own.
            ++i;
            continue;
        }
        // toupper takes the unsigned value: a negative char would be undefined behaviour.
        text[i] = static_cast<char>(std::toupper(c));
    }
    return text;
}

// The floor of a building nearest in height to a point; ties keep the earlier floor.
int nearestFloor(const mapSystem::floorList& floors, float height) {
    // The result is a position in the list, not a floorNumber, and stays -1 when the list is empty
    // or none of its floor transforms exists any more. With floors at heights 0, 4 and 8 and a
    // point at 6, the distances are 6, 2 and 2; the strict comparison keeps index 1.
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < floors.size(); ++i) {
        const Transform* floor = floors[i].floor.get();
        if (!floor) continue;
        const float distance = std::fabs(floor->position().y - height);
        if (best < 0 || distance < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

// The pointer is borrowed from the shared entry in mapObjects, so it must not be kept past the
// entry's removal. A null object finds nothing, even if some entry's own object is gone and reads
// as null too.
mapSystem::mapObjectInfo* mapSystem::getMapObjectEntry(SceneObject* obj) const {
    for (const mapObjectInfoRef& entry : mapObjects)
        if (entry && obj && entry->mapObject.get() == obj) return entry.get();
    return nullptr;
}

// An exact, case-sensitive match; of two types with the same name the first wins. Callers must
// test for -1 before they index mapIconTypes.
int mapSystem::getIconTypeIndexByName(const std::string& iconTypeName) const {
    if (!mapIconTypes) return -1;
    for (size_t i = 0; i < mapIconTypes->size(); ++i)
        if ((*mapIconTypes)[i].typeName == iconTypeName) return static_cast<int>(i);
    return -1;
}

void mapSystem::updateMapIconTypes(const std::vector<mapIconType>& newMapIconTypes) {
    // A new vector replaces the shared one instead of being written into it, so whoever still
    // holds the former list sees no change.
    mapIconTypes = std::make_shared<std::vector<mapIconType>>(newMapIconTypes);
}

// Builds a fresh entry, then looks for one that already stands for the object. A new object goes
// through all the steps and is appended at the end; a known one gets new icons on its old entry
// and leaves halfway, so the offset, building, ID and visibility passed with a repeated call are
// dropped.
void mapSystem::addMapObject(bool visibleInAllBuildings, bool visibleInAllFloors,
                             bool calculateFloorAtStart, SceneObject* obj, const std::string& type,
                             Vector3 offset, int ID, int mapPartIndex, int buildingIndex,
                             float extraIconSizeOnMap, bool followCameraRotation,
                             bool followObjectRotation, bool setCustomCompassSettings,
                             bool useCompassIcon, SceneObject* compassIconPrefab,
                             float verticalOffset) {
    if (!mainMapUISystemAssigned || !obj) return;
    auto entry = std::make_shared<mapObjectInfo>();
    entry->name = type;
    entry->offset = offset;
    entry->buildingIndex = buildingIndex;
    entry->extraIconSizeOnMap = extraIconSizeOnMap;
    entry->followCameraRotation = followCameraRotation;
    entry->followObjectRotation = followObjectRotation;
    entry->visibleAllBuildings = visibleInAllBuildings;
    entry->visibleAllFloors = visibleInAllFloors;

    // A registered object keeps its entry: only its icons change.
    bool reRegistration = false;
    for (const mapObjectInfoRef& existing : mapObjects) {
        if (!existing || existing->mapObject.get() != obj) continue;
        // The old icon goes before the entry's mapIcon is pointed at a new one; otherwise it would
        // stay in the map window with nothing referring to it.
        if (engine::RectTransform* icon = existing->mapIcon.get())
            engine::Object::destroy(&icon->sceneObject());
        entry = existing;
        reRegistration = true;
    }

    // An unknown type does not stop a new object from being registered: it gets an entry with a
    // building and a floor, but no icon, label or compass mark.
    const int typeIndex = getIconTypeIndexByName(type);
    if (typeIndex >= 0) {
        const mapIconType& iconType = (*mapIconTypes)[static_cast<size_t>(typeIndex)];
        engine::RectTransform* window = mapWindow.get();
        if (SceneObject* iconTemplate = iconType.icon.get()) {
            // Without a map window the icon is created at the origin and without a parent.
            Transform* parent = window ? static_cast<Transform*>(window) : nullptr;
            SceneObject& icon =
                engine::instantiate(*iconTemplate, window ? window->position() : Vector3(),
                                    Quaternion::identity(), parent);
            icon.transform().setLocalScale(Vector3::one());
            std::string name = icon.name();
            // Only the first "Clone" is replaced and the text around it stays: "Icon(Clone)" for
            // an object named "Door" becomes "Icon(Door)". A name without that word is left alone.
            if (const size_t at = name.find("Clone"); at != std::string::npos)
                name.replace(at, 5, obj->name());
            icon.setName(name);
            // A template whose transform is not a RectTransform leaves mapIcon null, and
            // addMapTextIcon then adds no label.
            entry->mapIcon = dynamic_cast<engine::RectTransform*>(&icon.transform());
        }
        entry->typeName = type;
        entry->isActivated = true;
        entry->mapPartOwnerFound = true;
        // A re-registered entry gets its label here because the function returns before the later
        // call. It already has its final name, while a new entry's name may still be replaced
        // further down.
        if (reRegistration && useTextInIcons) addMapTextIcon(entry.get());

        // The former compass icon must go before a new one is stored, since compassIcon holds just
        // one and the assignment below would lose track of it.
        if (reRegistration) checkCompassIcon(*entry);
        SceneObject* compassTemplate = nullptr;
        float compassOffset = 0;
        // The caller's prefab and offset win only when both flags are set; in the other cases the
        // icon type decides. A null prefab from either source means no compass icon.
        if (setCustomCompassSettings && useCompassIcon) {
            compassTemplate = compassIconPrefab;
            compassOffset = verticalOffset;
        } else if (iconType.useCompassIcon) {
            compassTemplate = iconType.compassIconPrefab.get();
            compassOffset = iconType.verticalOffset;
        }
        if (compassTemplate) {
            Transform* compassParent = nullptr;
            if (mapUISystem* panel = mainMapUISystem.get())
                compassParent = panel->getCompassElementsParent();
            SceneObject& compass = engine::instantiate(*compassTemplate, Vector3(),
                                                       Quaternion::identity(), compassParent);
            compass.transform().setLocalScale(Vector3::one());
            entry->compassIcon = addCompassIcon(obj, &compass, compassOffset, true);
        }
    } else if (showWarningMessages) {
        engine::Debug::logWarning(
            "WARNING: the icon type " + type +
            " is not configured in the map icon manager, check the configuration in the map "
            "system inspector");
    }
    // Everything below, from the object link to the append, is for new entries; running it for a
    // known object would put its entry in the list twice.
    if (reRegistration) return;

    entry->mapObject = obj;
    // An object without a mapObjectInformation component has its floor worked out from its height.
    // With the component, its calculateFloorAtStart flag decides.
    bool floorByHeight = true;
    if (auto* info = obj->getComponent<mapObjectInformation>()) {
        // The floor set on the component is used only when the object is neither measured by
        // height nor shown on all floors. Both the building and the floor index are checked
        // against the lists first, and a bad pair leaves the entry with no floor assigned.
        if (!info->calculateFloorAtStart && !info->visibleInAllFloors) {
            const int b = buildingIndex;
            if (b >= 0 && b < static_cast<int>(buildingList.size()) && info->floorIndex >= 0 &&
                info->floorIndex <
                    static_cast<int>(buildingList[static_cast<size_t>(b)].floors->size())) {
                // floorIndex is the place in the building's list and floorNumber the number that
                // floor carries; the two may differ, so both are stored.
                entry->floorIndex = info->floorIndex;
                entry->floorNumber = (*buildingList[static_cast<size_t>(b)]
                                           .floors)[static_cast<size_t>(info->floorIndex)]
                                         .floorNumber;
                entry->hasFloorAssigned = true;
            } else if (showWarningMessages) {
                engine::Debug::logWarning("WARNING: map object for " + info->sceneObject().name() +
                                          " hasn't been configured properly, please check its "
                                          "settings");
            }
        }
        // The component's name takes the place of the type name, so this has to come before the
        // label is made from entry->name.
        entry->name = info->getMapObjectName();
        if (info->useEventsOnChangeFloor || info->canChangeBuildingAndFloor) {
            entry->mapObjectInformationManager = info;
            entry->hasMapObjectInformation = true;
            if (info->useEventsOnChangeFloor) entry->useEventsOnChangeFloor = true;
            if (info->canChangeBuildingAndFloor) info->setCurrentMapObjectInfo(entry);
        }
        floorByHeight = info->calculateFloorAtStart;
    }
    if (floorByHeight) {
        if (buildingIndex >= 0 && buildingIndex < static_cast<int>(buildingList.size())) {
            // -1 comes back when the building has no living floor transform, and the entry then
            // stays without a floor.
            const int f = nearestFloor(*buildingList[static_cast<size_t>(buildingIndex)].floors,
                                       obj->transform().position().y);
            if (f >= 0) {
                entry->floorIndex = f;
                entry->floorNumber = (*buildingList[static_cast<size_t>(buildingIndex)]
                                           .floors)[static_cast<size_t>(f)]
                                         .floorNumber;
                entry->hasFloorAssigned = true;
            }
        } else if (showWarningMessages) {
            engine::Debug::logWarning(
                "WARNING: the building index found is bigger than the actual list of buildings, "
                "check the settings on the map are correct");
        }
    }
    // Placed after the name is settled, so that the label shows the component's name and not the
    // icon type.
    if (typeIndex >= 0 && useTextInIcons) addMapTextIcon(entry.get());
    entry->mapPartIndex = mapPartIndex;
    entry->ID = ID;
    mapObjects.push_back(entry);
}

// Takes the object's icon, label parent, compass mark and entry off the map, and, depending on its
// component, its screen marker. isPathElement skips the component altogether, so neither it nor
// the marker is touched.
void mapSystem::removeMapObject(SceneObject* obj, bool isPathElement) {
    auto it = std::find_if(mapObjects.begin(), mapObjects.end(), [obj](const mapObjectInfoRef& e) {
        return e && obj && e->mapObject.get() == obj;
    });
    // The search matches nothing for a null object, so past this line obj is known to be non-null.
    if (it == mapObjects.end()) return;
    // This shared reference keeps the entry alive through the steps below and past its erasure
    // from the list.
    mapObjectInfoRef entry = *it;
    bool removeScreenMarker = false;
    if (!isPathElement)
        if (auto* info = obj->getComponent<mapObjectInformation>()) {
            // The flag chooses between two outcomes: the component is destroyed and the screen
            // marker left alone, or the component stays and the marker is removed at the end.
            if (info->removeComponentWhenObjectiveReached) {
                checkCurrentMapIconPressedParent();
                engine::Object::destroy(info);
            } else {
                removeScreenMarker = true;
            }
        }
    // The panel is told while the icon still exists; the next step destroys it.
    checkCurrentMapIconPressedParent();
    if (engine::RectTransform* icon = entry->mapIcon.get())
        engine::Object::destroy(&icon->sceneObject());
    // A mark exists only for the map.
    if (entry->typeName == markIconTypeName) engine::Object::destroy(obj);
    checkCompassIcon(*entry);
    // The entry is looked up again, so the iterator from the first search does not have to survive
    // the calls in between.
    mapObjects.erase(std::find(mapObjects.begin(), mapObjects.end(), entry));
    if (removeScreenMarker && !screenObjectivesManager)
        screenObjectivesManager = screenObjectivesSystem::Instance();
    if (removeScreenMarker)
        if (screenObjectivesSystem* manager = screenObjectivesManager.get())
            manager->removeGameObjectFromList(obj);
}

// Removes the entry's compass icon, if it has one. The icon is taken out of the compass before its
// object is destroyed, and the cleared record makes a second call do nothing.
void mapSystem::checkCompassIcon(mapObjectInfo& entry) {
    SceneObject* icon = entry.compassIcon.iconGameObject.get();
    if (!icon) return;
    removeCompassIcon(icon);
    engine::Object::destroy(icon);
    entry.compassIcon = compassIconInfo();
}

// IDs need not be unique: every entry with this ID is switched. Both flags get the same value, as
// they do when an icon is first registered.
void mapSystem::enableOrDisableSingleMapIconByID(int ID, bool value) {
    for (const mapObjectInfoRef& entry : mapObjects)
        if (entry && entry->ID == ID) entry->isActivated = entry->mapPartOwnerFound = value;
}

void mapSystem::enableOrDisableSingleMapIconByMapPartIndex(int mapPartBuildingIndex,
                                                           int mapPartIndexValue, int mapFloorIndex,
                                                           bool value) {
    // Without this check a call with -1 could switch entries that were registered with -1 as their
    // map part.
    if (mapPartIndexValue < 0) return;
    for (const mapObjectInfoRef& entry : mapObjects)
        if (entry && entry->mapPartIndex == mapPartIndexValue &&
            entry->floorIndex == mapFloorIndex && entry->buildingIndex == mapPartBuildingIndex)
            entry->isActivated = entry->mapPartOwnerFound = value;
}

void mapSystem::changeMapObjectIconFloor(SceneObject* objectToSearch, int newFloorIndex) {
    for (const mapObjectInfoRef& entry : mapObjects)
        if (entry && objectToSearch && entry->mapObject.get() == objectToSearch)
            entry->floorNumber = newFloorIndex;
}

void mapSystem::changeMapObjectIconFloorByPosition(SceneObject* objectToSearch) {
    if (!mapEnabled || !objectToSearch) return;
    for (const mapObjectInfoRef& entry : mapObjects) {
        if (!entry || entry->mapObject.get() != objectToSearch) continue;
        // The result is an index into the current floors list, and the entry receives the number
        // of that floor. With -1 it keeps the number it had.
        const int f = getClosestFloorToMapObject(&objectToSearch->transform());
        if (f >= 0) entry->floorNumber = (*floors)[static_cast<size_t>(f)].floorNumber;
    }
}

// The indexes are stored as given, even when they lie outside the lists; only floorNumber depends
// on a valid pair and otherwise keeps its old value. The component is then asked to check its
// event against the map's current building and floor, not the object's new ones.
void mapSystem::setnewBuilingAndFloorIndexToMapObject(const mapObjectInfoRef& mapObjectInfoToModify,
                                                      int newBuildingIndex, int newFloorIndex) {
    mapObjectInfo* entry = mapObjectInfoToModify.get();
    if (!entry) return;
    entry->buildingIndex = newBuildingIndex;
    entry->floorIndex = newFloorIndex;
    if (newBuildingIndex >= 0 && newBuildingIndex < static_cast<int>(buildingList.size())) {
        const floorList& list = *buildingList[static_cast<size_t>(newBuildingIndex)].floors;
        if (newFloorIndex >= 0 && newFloorIndex < static_cast<int>(list.size()))
            entry->floorNumber = list[static_cast<size_t>(newFloorIndex)].floorNumber;
    }
    if (entry->hasMapObjectInformation)
        if (mapObjectInformation* info = entry->mapObjectInformationManager.get())
            info->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
}

void mapSystem::checkEventOnChangeFloorForMapObjectInformation() {
    // A copy: an event may register or remove objects.
    const std::vector<mapObjectInfoRef> entries = mapObjects;
    // The copied references keep removed entries alive until the loop ends, and the component is
    // fetched anew for each, so one destroyed by an earlier event is passed over. Entries added
    // during the loop wait for the next call.
    for (const mapObjectInfoRef& entry : entries)
        if (entry && entry->useEventsOnChangeFloor && entry->hasMapObjectInformation)
            if (mapObjectInformation* info = entry->mapObjectInformationManager.get())
                info->checkEventOnChangeFloor(currentBuildingIndex, currentFloorIndex);
}

// Hangs a label from the entry's icon, which must therefore exist first. The null result covers a
// missing entry, icon or label template.
SceneObject* mapSystem::addMapTextIcon(mapObjectInfo* entry) {
    if (!entry) {
        engine::Debug::log("null");
        return nullptr;
    }
    engine::RectTransform* icon = entry->mapIcon.get();
    SceneObject* labelTemplate = mapObjectTextIcon.get();
    if (!icon || !labelTemplate) return nullptr;
    SceneObject& label =
        engine::instantiate(*labelTemplate, icon->position(), Quaternion::identity(), icon);
    label.transform().setLocalScale(Vector3::one());
    // The label starts hidden, whatever the template's state.
    label.setActive(false);
    if (auto* text = label.getComponent<engine::Text>()) {
        std::string shown = entry->name;
        // Each space starts a new line: "Old Mill Door" is shown as three lines.
        std::replace(shown.begin(), shown.end(), ' ', '\n');
        text->text = shown;
        // The label takes no pointer hits, so a press over the text can still reach the icon under
        // it.
        text->raycastTarget = false;
        text->color = mapObjectTextIconColor;
        text->fontSize = mapObjectTextSize;
    }
    entry->textName = dynamic_cast<engine::RectTransform*>(&label.transform());
    return &label;
}

void mapSystem::checkCurrentMapIconPressedParent() {
    if (!useCurrentMapIconPressed || !mainMapUISystemAssigned) return;
    if (mapUISystem* panel = mainMapUISystem.get()) panel->checkCurrentMapIconPressedParent();
}

void mapSystem::updateCurrentBuildingNameText() {
    mapUISystem* panel = mainMapUISystemAssigned ? mainMapUISystem.get() : nullptr;
    if (!panel) return;
    std::string floorName;
    if (currentFloorIndex >= 0 && currentFloorIndex < static_cast<int>(floors->size()))
        floorName = (*floors)[static_cast<size_t>(currentFloorIndex)].Name;
    // The building's and the floor's names are keys of the UI table.
    using QRN::Localization::UIElementsLocalizationManager;
    // Names are looked up exactly as stored and put in capitals only afterwards; changing the case
    // first would change the key.
    panel->setCurrentMapZoneText(
        upper(UIElementsLocalizationManager::GetLocalizedValue(currentBuildingName)) + " - " +
        upper(UIElementsLocalizationManager::GetLocalizedValue(floorName)));
}
