/*
 * Shows a player's objective markers as HUD icons, placed over targets in view or near the edge
 * for targets out of view. awake joins the shared screenObjectivesSystem, markers enter
 * objectiveList through addElementToList, and lateUpdate runs drawObjectives, which places, hides
 * or removes them. The HUD panel may turn up late: until locatePanel succeeds no marker is stored
 * here, and on success backfillObjectivesFromManager fetches the manager's records. IDs tie this
 * list to the manager's, and removals begun on the player's side are reported to it.
 */
#include "src/progression/playerScreenObjectivesSystem.h"

#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/managers/gameManager.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/objectiveIconInfo.h"

// Static, so one flag serves all instances. While it is set, no manager is created and no icon is
// instantiated, which keeps new objects out of a scene that is being torn down.
bool playerScreenObjectivesSystem::isQuitting = false;

namespace {

std::string flagText(bool value) {
    return value ? "True" : "False";
}

void setActiveIfDifferent(SceneObject* obj, bool state) {
    if (obj && obj->activeSelf() != state) obj->setActive(state);
}

}  // namespace

// Tries the cached reference, then the registered instance, then creating the manager by name, and
// last a search by type. The result can still be null, so callers check it.
screenObjectivesSystem* playerScreenObjectivesSystem::findManager() {
    if (!screenObjectivesManager) screenObjectivesManager = screenObjectivesSystem::Instance();
    if (!screenObjectivesManager && !isQuitting) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            screenObjectivesSystem::getMainManagerName(),
            componentClass::of<screenObjectivesSystem>(), true);
        screenObjectivesManager = screenObjectivesSystem::Instance();
    }
    if (!screenObjectivesManager)
        screenObjectivesManager = engine::findObjectOfType<screenObjectivesSystem>();
    return screenObjectivesManager.get();
}

mapCreator* playerScreenObjectivesSystem::checkGetMapCreatorManager() {
    if (!mapCreatorManager) mapCreatorManager = mapCreator::Instance();
    if (!mapCreatorManager && !isQuitting) {
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mapCreator::getMainManagerName(), componentClass::of<mapCreator>(), true);
        mapCreatorManager = mapCreator::Instance();
    }
    if (!mapCreatorManager) mapCreatorManager = engine::findObjectOfType<mapCreator>();
    mapCreatorManagerAssigned = static_cast<bool>(mapCreatorManager);
    return mapCreatorManager.get();
}

void playerScreenObjectivesSystem::awake() {
    // The flag outlives the objects that set it, so a new system has to clear it or creation would
    // stay blocked.
    isQuitting = false;
    if (!sceneObject().activeInHierarchy()) return;
    screenObjectivesSystem* manager = findManager();
    // With showObjectivesActive false, adding, removing and drawing are all switched off for this
    // player.
    if (!manager) {
        showObjectivesActive = false;
        return;
    }
    manager->addNewPlayer(this);
}

void playerScreenObjectivesSystem::start() {
    if (playerCamera* camera = mainPlayerCamera.get()) {
        usingScreenSpaceCamera = camera->usingScreenSpaceCamera;
        if (!mainCamera) mainCamera = camera->getMainCamera();
    }
    // Computed only here, so a later change of mainCanvasSizeDelta needs this half updated too, or
    // the icons shift off their targets.
    halfMainCanvasSizeDelta = mainCanvasSizeDelta * 0.5f;
    updateCachedScreenSize();
    pauseOrResumeShowObjectives(false);
}

void playerScreenObjectivesSystem::onDestroy() {
    isQuitting = true;
}

void playerScreenObjectivesSystem::onApplicationQuit() {
    isQuitting = true;
}

void playerScreenObjectivesSystem::updateCachedScreenSize() {
    screenWidth = static_cast<float>(engine::Screen::width());
    screenHeight = static_cast<float>(engine::Screen::height());
    screenCenter = Vector3(screenWidth * 0.5f, screenHeight * 0.5f, 0);
}

// An assigned objectiveIconParent is taken as it is; only an empty one is looked up by
// mainPanelName in the HUD. A failure is not final: the next call searches again.
bool playerScreenObjectivesSystem::locatePanel() {
    if (mainPanelParentLocated) return true;
    mainPanelParentChecked = true;
    if (!objectiveIconParent) {
        SceneObject* owner = player ? &player->sceneObject() : &sceneObject();
        if (SceneObject* panel = QRN_Utils::getHudElementParent(owner, mainPanelName)) {
            objectiveIconParent = &panel->transform();
            QRN_Utils::updateCanvasValuesByPlayer(owner, nullptr, panel);
        }
    }
    mainPanelParentLocated = static_cast<bool>(objectiveIconParent);
    return mainPanelParentLocated;
}

// Stores a marker under objectID and creates its icon. The first call that finds the panel also
// pulls in the manager's other records; those nested calls see mainPanelParentLocated already
// true, so the backfill does not recurse.
void playerScreenObjectivesSystem::addElementToList(const objectiveInfo& newObjectiveToAdd,
                                                    SceneObject* screenIconPrefab, int objectID) {
    if (!showObjectivesActive) return;
    if (!mainPanelParentLocated) {
        if (!locatePanel()) {
            engine::Debug::log(
                "[MarkerDiag] playerScreenObjectivesSystem.addElementToList NO-PANEL id=" +
                std::to_string(objectID) + " obj=" + newObjectiveToAdd.Name + " — HUD панель '" +
                mainPanelName + "' не найдена, пропуск");
            return;
        }
        engine::Debug::log(
            "[MarkerDiag] playerScreenObjectivesSystem.addElementToList PANEL-FOUND id=" +
            std::to_string(objectID) + " — запуск backfill");
        backfillObjectivesFromManager(objectID);
    }
    // The ID, not the target, decides what is a duplicate, so a marker that arrives both directly
    // and through the backfill gets a single icon.
    for (const objectiveInfo& existing : objectiveList)
        if (existing.ID == objectID) {
            engine::Debug::log(
                "[MarkerDiag] playerScreenObjectivesSystem.addElementToList DUPLICATE id=" +
                std::to_string(objectID) + " — пропуск");
            return;
        }
    if (isQuitting) return;
    Transform* parent = objectiveIconParent.get();
    engine::Debug::log("[MarkerDiag] playerScreenObjectivesSystem.addElementToList CREATE obj=" +
                       newObjectiveToAdd.Name + " id=" + std::to_string(objectID) + " parent='" +
                       (parent ? parent->sceneObject().name() : std::string("NULL")) +
                       "' parentActive=" + flagText(parent && parent->sceneObject().activeSelf()) +
                       " showObjectivesPaused=" + flagText(showObjectivesPaused) +
                       " showObjectivesActive=" + flagText(showObjectivesActive));
    // Copied field by field: the source record's icon references are left out, because this player
    // gets an icon of its own below.
    objectiveInfo copy;
    copy.Name = newObjectiveToAdd.Name;
    copy.mapObject = newObjectiveToAdd.mapObject;
    copy.ID = objectID;
    copy.useCloseDistance = newObjectiveToAdd.useCloseDistance;
    copy.closeDistance = newObjectiveToAdd.closeDistance;
    copy.showOffScreenIcon = newObjectiveToAdd.showOffScreenIcon;
    copy.showDistance = newObjectiveToAdd.showDistance;
    copy.showDistanceOffScreen = newObjectiveToAdd.showDistanceOffScreen;
    copy.iconOffset = newObjectiveToAdd.iconOffset;
    copy.showIconPaused = newObjectiveToAdd.showIconPaused;
    copy.iconPrefab = screenIconPrefab;
    // Without a prefab iconTransform is never filled in, and the drawing pass removes a marker
    // that has none. The same happens when the root of the prefab is not a RectTransform, as the
    // cast then gives null.
    if (screenIconPrefab) {
        SceneObject& icon =
            engine::instantiate(*screenIconPrefab, Vector3(), Quaternion::identity(), nullptr);
        icon.transform().setParent(parent, false);
        icon.transform().setLocalScale(Vector3::one());
        icon.transform().setLocalPosition(Vector3());
        copy.iconTransform = dynamic_cast<engine::RectTransform*>(&icon.transform());
        if (auto* parts = icon.getComponent<objectiveIconInfo>()) {
            copy.onScreenIcon = parts->onScreenIcon;
            copy.offScreenIcon = parts->offScreenIcon;
            copy.iconText = parts->iconText;
        }
    }
    objectiveList.push_back(copy);
    // While paused the panel has to stay hidden, also when it was only just found and is still
    // active.
    if (showObjectivesPaused && parent && parent->sceneObject().activeSelf())
        parent->sceneObject().setActive(false);
}

void playerScreenObjectivesSystem::addElementToPlayerList(
    SceneObject* obj, bool addMapIcon, bool useCloseDistance, float radiusDistance,
    bool showOffScreen, bool showMapWindowIcon, bool showDistanceInfo,
    bool showDistanceOffScreenInfo, const std::string& objectiveIconName,
    bool useCustomObjectiveColor, engine::Color objectiveColor, bool removeCustomObjectiveColor,
    int buildingIndex, float iconOffsetValue, bool addIconOnRestOfPlayers) {
    // objectAlreadyOnList also returns true for null, so obj can be dereferenced below.
    if (!showObjectivesActive || objectAlreadyOnList(obj)) return;
    screenObjectivesSystem* manager = findManager();
    if (!manager) return;
    objectiveInfo record;
    record.Name = obj->name();
    record.mapObject = obj;
    record.iconOffset = iconOffsetValue;
    record.ID = manager->getCurrentID();
    manager->increaseCurrentID();
    const screenObjectivesSystem::objectiveIconElement* type =
        manager->findIconType(objectiveIconName);
    if (!type) return;
    // A negative radius asks for the type's default: -1 with a minDefaultDistance of 5 gives 5,
    // while 0 stays 0.
    record.closeDistance = radiusDistance < 0 ? type->minDefaultDistance : radiusDistance;
    record.useCloseDistance = useCloseDistance;
    record.showOffScreenIcon = showOffScreen;
    record.showDistance = showDistanceInfo;
    record.showDistanceOffScreen = showDistanceOffScreenInfo;
    // removeCustomObjectiveColor overrides both colours, and a type without changeObjectiveColors
    // is not tinted whatever colour was passed.
    if (type->changeObjectiveColors && !removeCustomObjectiveColor)
        screenObjectivesSystem::tintObjectMaterials(
            record, *obj, useCustomObjectiveColor ? objectiveColor : type->objectiveColor);
    record.iconPrefab = type->iconInfoElement;
    if (addMapIcon && showMapWindowIcon)
        if (mapCreator* creator = checkGetMapCreatorManager())
            creator->addMapObject(true, true, false, obj, "Objective", Vector3(), -1, -1,
                                  buildingIndex, 0, false, false, false, false, nullptr, 0);
    // The type is copied: adding a marker can grow the manager's lists.
    const screenObjectivesSystem::objectiveIconElement typeCopy = *type;
    // This player's list is filled before the manager hears of the marker. Should the manager send
    // it back here, the duplicate check in addElementToList drops it.
    addElementToList(record, typeCopy.iconInfoElement.get(), record.ID);
    manager->addElementFromPlayerList(record, typeCopy, player.get(), addIconOnRestOfPlayers);
}

// True means "do not add", which is why it is also the answer for a null object and for a system
// that is switched off.
bool playerScreenObjectivesSystem::objectAlreadyOnList(SceneObject* objectToCheck) const {
    if (!showObjectivesActive || !objectToCheck) return true;
    for (const objectiveInfo& objective : objectiveList)
        if (objective.mapObject.get() == objectToCheck) return true;
    return false;
}

// Removes by ID without telling the manager; removeElementFromListByPlayerAt is the variant that
// does.
void playerScreenObjectivesSystem::removeElementFromList(int objectID) {
    if (!showObjectivesActive) return;
    for (size_t i = 0; i < objectiveList.size(); ++i) {
        if (objectiveList[i].ID != objectID) continue;
        if (engine::RectTransform* icon = objectiveList[i].iconTransform.get())
            engine::Object::destroy(&icon->sceneObject());
        objectiveList.erase(objectiveList.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void playerScreenObjectivesSystem::removeElementFromListByPlayerAt(size_t index) {
    if (!showObjectivesActive || index >= objectiveList.size()) return;
    const int id = objectiveList[index].ID;
    if (engine::RectTransform* icon = objectiveList[index].iconTransform.get())
        engine::Object::destroy(&icon->sceneObject());
    objectiveList.erase(objectiveList.begin() + static_cast<std::ptrdiff_t>(index));
    // Reads the cached reference instead of calling findManager, so a removal never creates a
    // manager. The entry is already gone here, so a call back into removeElementFromList with this
    // ID would find nothing.
    if (screenObjectivesSystem* manager = screenObjectivesManager.get())
        manager->removeElementFromObjectiveListCalledByPlayer(
            id, player ? &player->sceneObject() : nullptr);
}

void playerScreenObjectivesSystem::removeElementFromListByPlayer(SceneObject* objectToCheck) {
    if (!showObjectivesActive || !objectToCheck) return;
    for (size_t i = 0; i < objectiveList.size(); ++i)
        if (objectiveList[i].mapObject.get() == objectToCheck) {
            removeElementFromListByPlayerAt(i);
            return;
        }
}

void playerScreenObjectivesSystem::removeElementListFromListByPlayer(
    const std::vector<Ref<Transform>>& list) {
    for (const Ref<Transform>& entry : list)
        if (Transform* t = entry.get()) removeElementFromListByPlayer(&t->sceneObject());
}

// currentObjectID is left out because the caller is about to add that marker itself.
void playerScreenObjectivesSystem::backfillObjectivesFromManager(int currentObjectID) {
    screenObjectivesSystem* manager = screenObjectivesManager.get();
    if (!manager) return;
    // Iterates over a copy, so a change to the manager's list while markers are added cannot
    // invalidate the loop.
    const std::vector<objectiveInfo> records = manager->objectiveList;
    for (const objectiveInfo& record : records)
        if (record.ID != currentObjectID)
            addElementToList(record, record.iconPrefab.get(), record.ID);
}

// The panel's active state is kept opposite to the pause: with state true, an active panel matches
// state and is switched off. Without a panel only the flag is stored, and addElementToList applies
// it once the panel is found.
void playerScreenObjectivesSystem::pauseOrResumeShowObjectives(bool state) {
    showObjectivesPaused = state;
    if (Transform* parent = objectiveIconParent.get()) {
        SceneObject& p = parent->sceneObject();
        if (p.activeSelf() == state) p.setActive(!state);
    }
}

void playerScreenObjectivesSystem::setIconsActive(objectiveInfo& objective, bool onScreen,
                                                  bool offScreen, bool text) {
    setActiveIfDifferent(objective.onScreenIcon.get(), onScreen);
    setActiveIfDifferent(objective.offScreenIcon.get(), offScreen);
    if (engine::Text* t = objective.iconText.get()) setActiveIfDifferent(&t->sceneObject(), text);
}

// lastDistance is the distance last written, not last measured, so slow movement adds up until it
// passes the threshold. With a threshold of 1 and 12.0 written, 12.8 is skipped and 13.5 is
// written as 13. A lastDistance of 0 lets the write through.
void playerScreenObjectivesSystem::writeDistance(objectiveInfo& objective, float distance) {
    if (objective.lastDistance != 0 &&
        std::fabs(objective.lastDistance - distance) <= minDifferenceToUpdateDistanceToObject)
        return;
    objective.lastDistance = distance;
    if (engine::Text* text = objective.iconText.get())
        text->text = buildDistanceString(static_cast<int>(distance));
}

// A pause that no menu explains is cleared.
void playerScreenObjectivesSystem::checkStuckPause() {
    if (!mainGameManager) mainGameManager = gameManager::Instance();
    if (!playerControllerManager && player)
        playerControllerManager = player->sceneObject().getComponent<playerController>();
    const playerController* controller = playerControllerManager.get();
    const gameManager* game = mainGameManager.get();
    // Only a sub menu, the player menu or a paused game justifies the pause. A pause set through
    // pauseOrResumeShowObjectives for another reason is therefore undone by the next
    // drawObjectives.
    const bool explained =
        (controller && (controller->usingSubMenu || controller->playerMenuActive)) ||
        (game && game->gamePaused);
    if (!explained) pauseOrResumeShowObjectives(false);
}

void playerScreenObjectivesSystem::lateUpdate() {
    drawObjectives();
}

void playerScreenObjectivesSystem::drawObjectives() {
    if (!showObjectivesActive) return;
    const float now = engine::Time::time();
    // Markers may be waiting in the manager while the panel is missing, so the search is repeated,
    // at most once per half second. The smallest int stands for "no marker being added", so the
    // backfill takes them all.
    if (!mainPanelParentLocated) {
        screenObjectivesSystem* manager = screenObjectivesManager.get();
        if (manager && !manager->objectiveList.empty() && now - lastPanelRetryTime >= 0.5f) {
            lastPanelRetryTime = now;
            if (locatePanel()) backfillObjectivesFromManager(std::numeric_limits<int>::min());
        }
    }
    if (showObjectivesPaused) {
        checkStuckPause();
        // Asked again because checkStuckPause may just have cleared the flag; drawing then goes on
        // in this same pass.
        if (showObjectivesPaused) {
            if (!diagPausedLogged && !objectiveList.empty()) {
                diagPausedLogged = true;
                Transform* parent = objectiveIconParent.get();
                engine::Debug::log(
                    "[MarkerDiag] playerScreenObjectivesSystem.drawObjectives markers=" +
                    std::to_string(objectiveList.size()) +
                    " но showObjectivesPaused=true — показ заблокирован. parentActive=" +
                    flagText(parent && parent->sceneObject().activeSelf()));
            }
            return;
        }
    } else if (mainPanelParentLocated) {
        if (Transform* parent = objectiveIconParent.get())
            setActiveIfDifferent(&parent->sceneObject(), true);
    }
    if (objectiveList.empty()) return;
    if (useScreenUpdateInterval) {
        if (now - lastScreenUpdateTime < screenUpdateInterval) return;
        lastScreenUpdateTime = now;
    }
    if (screenSizeDirty) {
        updateCachedScreenSize();
        screenSizeDirty = false;
    }
    Camera* camera = mainCamera.get();
    const Vector3 playerPosition = player ? player->position() : transform().position();

    // Goes backwards because entries are erased on the way. A removal is reported to the manager,
    // which may remove more, hence the bounds check: if five entries shrink to two while i is 4,
    // then 3 and 2 are skipped and 1 is next.
    for (size_t i = objectiveList.size(); i-- > 0;) {
        if (i >= objectiveList.size()) continue;
        objectiveInfo& objective = objectiveList[i];
        SceneObject* target = objective.mapObject.get();
        engine::RectTransform* icon = objective.iconTransform.get();
        if (!target || !icon) {
            // objective refers into the vector and is no longer valid after the removal, so the
            // loop has to continue at once.
            removeElementFromListByPlayerAt(i);
            continue;
        }
        Vector3 point = target->transform().position();
        if (objective.iconOffset > 0) point += target->transform().up() * objective.iconOffset;
        const float distance = (point - playerPosition).magnitude();
        // Coming closer than closeDistance counts as arrival: the marker is removed and the
        // manager told, not just hidden.
        if (objective.useCloseDistance && distance < objective.closeDistance) {
            removeElementFromListByPlayerAt(i);
            continue;
        }
        // These cases hide the marker but keep it in the list, so it comes back when the condition
        // ends.
        if (objective.showIconPaused ||
            (hideObjectivesIfMaxDistanceReached && distance > maxDistanceToHideObjectives) ||
            (hideObjectivesIfDifferentFloor &&
             std::fabs(playerPosition.y - point.y) > maxFloorHeightDifference) ||
            !camera) {
            setIconsActive(objective, false, false, false);
            continue;
        }
        Vector3 screenPoint;
        bool onScreen;
        // Viewport coordinates run from 0 to 1 and screen coordinates in pixels, so the bounds
        // differ. A z above 0 means in front of the camera; without that test a point behind it
        // could pass as visible.
        if (usingScreenSpaceCamera) {
            screenPoint = camera->worldToViewportPoint(point);
            onScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < 1 &&
                       screenPoint.y > 0 && screenPoint.y < 1;
        } else {
            screenPoint = camera->worldToScreenPoint(point);
            onScreen = screenPoint.z > 0 && screenPoint.x > 0 && screenPoint.x < screenWidth &&
                       screenPoint.y > 0 && screenPoint.y < screenHeight;
        }
        SceneObject* onIcon = objective.onScreenIcon.get();
        SceneObject* offIcon = objective.offScreenIcon.get();
        if (onScreen) {
            if (onIcon && !onIcon->activeSelf()) {
                setIconsActive(objective, true, false, objective.showDistance);
                icon->setRotation(Quaternion::identity());
                // Kept upright against the arrow's turn off screen, the distance would now be
                // turned the other way.
                if (engine::Text* text = objective.iconText.get())
                    text->transform().setRotation(Quaternion::identity());
            }
            // Moves the origin from the lower left corner to the canvas centre: (0.75, 0.5) on a
            // 1920 by 1080 canvas gives (480, 0).
            if (usingScreenSpaceCamera)
                icon->anchoredPosition =
                    Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
            else
                icon->setPosition(Vector3(screenPoint.x, screenPoint.y, 0));
            if (objective.showDistance) writeDistance(objective, distance);
        } else if (objective.showOffScreenIcon) {
            if (offIcon && !offIcon->activeSelf())
                setIconsActive(objective, false, true, objective.showDistanceOffScreen);
            // Both modes are reduced to an offset from the centre and a half size, so one edge
            // calculation serves both.
            Vector2 centred;
            Vector2 half;
            if (usingScreenSpaceCamera) {
                centred =
                    Vector2(screenPoint.x * mainCanvasSizeDelta.x - halfMainCanvasSizeDelta.x,
                            screenPoint.y * mainCanvasSizeDelta.y - halfMainCanvasSizeDelta.y);
                half = halfMainCanvasSizeDelta;
            } else {
                centred = Vector2(screenPoint.x - screenCenter.x, screenPoint.y - screenCenter.y);
                half = Vector2(screenCenter.x, screenCenter.y);
            }
            // Behind the camera the projection is mirrored.
            if (screenPoint.z < 0) centred = centred * -1.0f;
            // The angle is measured from straight up, so a target to the right gives -90 degrees.
            // That makes s and c the x and y parts of the direction, and m its slope.
            const float angle = std::atan2(centred.y, centred.x) - 1.5707964f;
            const float c = std::cos(angle);
            const float s = -std::sin(angle);
            const float m = c / s;
            // This iconOffset is the component's own scale for the border, not the offset stored
            // in the objective.
            const Vector2 bounds = half * iconOffset;
            // The icon first goes to the top or bottom border and x follows from the slope; if
            // that passes a side border, x is clamped and y recomputed. With half (960, 540),
            // iconOffset 0.9 and a target at (2000, 500), bounds is (864, 486) and m is 0.25: y
            // 486 gives x 1944, so x becomes 864 and y 216.
            float y = c > 0 ? bounds.y : -bounds.y;
            float x = y / m;
            if (x > bounds.x) {
                x = bounds.x;
                y = m * x;
            } else if (x < -bounds.x) {
                x = -bounds.x;
                y = m * x;
            }
            if (usingScreenSpaceCamera)
                icon->anchoredPosition = Vector2(x, y);
            else
                icon->setPosition(Vector3(screenCenter.x + x, screenCenter.y + y, 0));
            icon->setRotation(Quaternion::euler(0, 0, angle * 57.29578f));
            if (objective.showDistanceOffScreen) {
                writeDistance(objective, distance);
                // The text turns with its icon, so its rotation is reset in each pass to keep the
                // number upright.
                if (engine::Text* text = objective.iconText.get())
                    text->transform().setRotation(Quaternion::identity());
            }
        } else if ((onIcon && onIcon->activeSelf()) ||
                   (objective.iconText && objective.iconText->sceneObject().activeSelf())) {
            setIconsActive(objective, false, false, false);
        }
    }
}
