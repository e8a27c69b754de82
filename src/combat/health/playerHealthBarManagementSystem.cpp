/*
 * Keeps one player's health bars over their owners on the HUD. After awake has registered with the
 * manager, addNewTargetSlider builds a bar per ID, and the setters change its amounts, name and
 * flags. fixedUpdate decides whether a bar's owner is on screen, already found and passes the
 * distance and view checks, then places the bar and hands floating ones to spacing. Bars meant for
 * the on-screen panel do not float: updateOnScreenPanel copies the one nearest the view's centre
 * into the panel, and later amounts reach it through panelShowing.
 */
#include "src/combat/health/playerHealthBarManagementSystem.h"

#include <cmath>

#include "engine/core/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ai/AIHealtSliderInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"

using bar = healthBarManagementSystem::healthSliderInfo;

// When no manager is found the drawer switches itself off through showSlidersActive, and
// fixedUpdate then returns at once.
void playerHealthBarManagementSystem::awake() {
    if (!showSlidersActive) return;
    healthBarManagementSystem* manager = healthBarManagementSystem::findManager(healthBarManager);
    if (!manager) {
        showSlidersActive = false;
        return;
    }
    manager->addNewPlayer(*this);
}

void playerHealthBarManagementSystem::start() {
    if (playerCamera* rig = mainPlayerCamera.get()) {
        // The HUD canvas is the rig's; a rig that was never told its canvas keeps ours.
        if (rig->getMainCanvasSizeDelta() != Vector2::zero())
            mainCanvasSizeDelta = rig->getMainCanvasSizeDelta();
        usingScreenSpaceCamera = rig->usingScreenSpaceCamera;
        if (!mainCamera) mainCamera = rig->getMainCamera();
    }
    if (!mainCameraTransform && mainCamera) mainCameraTransform = &mainCamera->transform();
}

// The pointer leads into the vector and is valid only until a bar is added or removed.
bar* playerHealthBarManagementSystem::find(int objectID) {
    for (bar& b : healthSliderInfoList)
        if (b.ID == objectID) return &b;
    return nullptr;
}

void playerHealthBarManagementSystem::addNewTargetSlider(const bar& newTarget) {
    // The HUD panel is looked up only on the first call; if none is found then, later targets get
    // no bar either.
    if (!mainPanelParentChecked) {
        mainPanelParentChecked = true;
        if (!healtSlidersParent)
            if (SceneObject* panel = QRN_Utils::getHudElementParent(player.get(), mainPanelName)) {
                healtSlidersParent = &panel->transform();
                QRN_Utils::updateCanvasValuesByPlayer(player.get(), nullptr, panel);
            }
        mainPanelParentLocated = static_cast<bool>(healtSlidersParent);
    }
    // A second bar for the same ID is refused, so find and the setters can rely on an ID naming
    // one bar.
    if (!mainPanelParentLocated || !newTarget.sliderPrefab || find(newTarget.ID)) return;
    bar b = newTarget;
    SceneObject& created =
        engine::instantiate(*newTarget.sliderPrefab, healtSlidersParent.get(), false);
    created.setName("Health Bar " + newTarget.Name);
    created.setActive(true);
    created.transform().setLocalScale(Vector3(1, 1, 1));
    created.transform().setLocalPosition(Vector3::zero());
    created.transform().setLocalRotation(Quaternion::identity());
    b.sliderGameObject = &created;
    b.sliderRectTransform = dynamic_cast<engine::RectTransform*>(&created.transform());
    // Laid out once now: a layout applied for the first time puts the bar at its anchored
    // place, and would undo the place the first step writes over the owner.
    if (engine::RectTransform* rect = b.sliderRectTransform.get()) rect->applyLayout();
    b.mainCanvasGroup = created.getComponent<engine::CanvasGroup>();
    b.sliderInfo = created.getComponentInChildren<AIHealtSliderInfo>(true);
    if (AIHealtSliderInfo* parts = b.sliderInfo.get()) {
        b.healthSlider = parts->healthSlider;
        b.circleHealthSlider = parts->circleHealthSlider;
        b.shieldSlider = parts->shieldSlider;
    }
    // A circular image holds only a fill from 0 to 1, so the bar itself remembers the amount and
    // the maximum; the health at registration counts as the maximum. A target marked circular
    // whose prefab has no circle falls through to the straight slider.
    if (b.useCircleHealthSlider && b.circleHealthSlider) {
        b.circleHealthSlider->setFillAmount(1);
        b.healthAmount = b.maxHealthAmount = newTarget.healthAmount;
    } else if (engine::Slider* s = b.healthSlider.get()) {
        s->setMaxValue(newTarget.healthAmount);
        s->setValueWithoutNotify(newTarget.healthAmount);
    }
    if (engine::Slider* s = b.shieldSlider.get()) {
        s->setMaxValue(newTarget.shieldAmount);
        s->setValueWithoutNotify(newTarget.shieldAmount);
    }
    b.useSliderOffset = b.sliderOffset != Vector3::zero();
    // Bars active on start count as found already; others stay hidden until the search at the end
    // of fixedUpdate's loop finds the owner.
    b.sliderOwnerLocated = b.healthBarSliderActiveOnStart;
    b.iconCurrentlyEnabled = true;
    healthSliderInfoList.push_back(b);
    bar& added = healthSliderInfoList.back();
    // Looks the bar up by ID, so it has to follow the push_back; it writes the name and colours
    // into the new object's parts.
    setSliderInfo(added.ID, added.Name, added.textColor, added.sliderColor);
    showBar(added, false);
    if (showSlidersPaused && healtSlidersParent) healtSlidersParent->sceneObject().setActive(false);
}

// Records the requested state even when the bar stays invisible because its owner uses the
// on-screen panel. fixedUpdate compares its decision with this record, so such a bar is not
// switched again each step.
void playerHealthBarManagementSystem::showBar(bar& b, bool state) {
    b.iconCurrentlyEnabled = state;
    // Owners shown in the on-screen panel never float.
    const bool visible = state && !b.useHealthSlideInfoOnScreen;
    if (useCanvasGroupOnIcons && b.mainCanvasGroup)
        b.mainCanvasGroup->alpha = visible ? 1.0f : 0.0f;
    else if (SceneObject* o = b.sliderGameObject.get())
        o->setActive(visible);
}

void playerHealthBarManagementSystem::removeTargetSlider(int objectID) {
    for (size_t i = 0; i < healthSliderInfoList.size(); ++i)
        if (healthSliderInfoList[i].ID == objectID) {
            if (SceneObject* o = healthSliderInfoList[i].sliderGameObject.get())
                engine::Object::destroy(o);
            healthSliderInfoList.erase(healthSliderInfoList.begin() + static_cast<long>(i));
            return;
        }
}

void playerHealthBarManagementSystem::removeElementFromListByPlayer(int objectID) {
    if (healthBarManagementSystem* manager = healthBarManager.get())
        manager->removeElementFromObjectiveListCalledByPlayer(objectID, this);
    removeTargetSlider(objectID);
}

void playerHealthBarManagementSystem::setSliderInfo(int objectID, const std::string& newName,
                                                    Color textColor, Color backgroundColor) {
    bar* b = find(objectID);
    if (!b) return;
    b->Name = newName;
    if (AIHealtSliderInfo* parts = b->sliderInfo.get()) {
        if (engine::Text* name = parts->nameText.get()) {
            name->text = newName;
            name->color = textColor;
        }
        if (engine::Image* background = parts->sliderBackground.get())
            background->color = backgroundColor;
    }
}

// Returns the panel's parts only while the panel shows this ID. Since panelTargetID is set to -1
// when it shows nothing, negative IDs are refused so that an ID of -1 cannot match an empty panel.
AIHealtSliderInfo* playerHealthBarManagementSystem::panelShowing(int objectID) {
    if (!useHealthSlideInfoOnScreen || objectID < 0 || objectID != panelTargetID) return nullptr;
    return mainHealtSliderInfoOnScreen.get();
}

// A circular bar keeps its amounts and draws health / maximum; a straight one is a slider.
// The on-screen panel, while it shows this bar, takes the same change.
void playerHealthBarManagementSystem::setSliderAmount(int objectID, float value) {
    bar* b = find(objectID);
    if (!b) return;
    AIHealtSliderInfo* panel = panelShowing(objectID);
    if (b->useCircleHealthSlider && b->circleHealthSlider) {
        b->healthAmount = value;
        // An amount of 30 with a maximum of 120 gives a fill of 0.25; a maximum of zero gives an
        // empty circle instead of a division by zero.
        const float fill = b->maxHealthAmount > 0 ? value / b->maxHealthAmount : 0;
        b->circleHealthSlider->setFillAmount(fill);
        if (panel && panel->circleHealthSlider) panel->circleHealthSlider->setFillAmount(fill);
    } else if (engine::Slider* s = b->healthSlider.get()) {
        s->setValueWithoutNotify(value);
        if (panel && panel->healthSlider) panel->healthSlider->setValueWithoutNotify(value);
    }
}

void playerHealthBarManagementSystem::setShieldSliderAmount(int objectID, float value) {
    bar* b = find(objectID);
    if (!b || !b->shieldSlider) return;
    b->shieldSlider->setValueWithoutNotify(value);
    if (AIHealtSliderInfo* panel = panelShowing(objectID); panel && panel->shieldSlider)
        panel->shieldSlider->setValueWithoutNotify(value);
}

// Changing the maximum keeps the amount: at 50 health, raising it from 100 to 200 takes a circle's
// fill from 0.5 to 0.25. A straight bar only gets its slider's new maximum.
void playerHealthBarManagementSystem::updateSliderMaxValue(int objectID, float maxSliderValue) {
    bar* b = find(objectID);
    if (!b) return;
    AIHealtSliderInfo* panel = panelShowing(objectID);
    if (b->useCircleHealthSlider && b->circleHealthSlider) {
        b->maxHealthAmount = maxSliderValue;
        const float fill = maxSliderValue > 0 ? b->healthAmount / maxSliderValue : 0;
        b->circleHealthSlider->setFillAmount(fill);
        if (panel && panel->circleHealthSlider) panel->circleHealthSlider->setFillAmount(fill);
    } else if (engine::Slider* s = b->healthSlider.get()) {
        s->setMaxValue(maxSliderValue);
        if (panel && panel->healthSlider) panel->healthSlider->setMaxValue(maxSliderValue);
    }
}

void playerHealthBarManagementSystem::updateShieldSliderMaxValue(int objectID,
                                                                 float maxSliderValue) {
    bar* b = find(objectID);
    if (!b || !b->shieldSlider) return;
    b->shieldSlider->setMaxValue(maxSliderValue);
    if (AIHealtSliderInfo* panel = panelShowing(objectID); panel && panel->shieldSlider)
        panel->shieldSlider->setMaxValue(maxSliderValue);
}

void playerHealthBarManagementSystem::updateSliderOffset(int objectID, float value) {
    if (bar* b = find(objectID)) {
        b->sliderOffset.y = value;
        // fixedUpdate reads this flag to decide whether the offset applies, so it is worked out
        // again with each change.
        b->useSliderOffset = b->sliderOffset != Vector3::zero();
    }
}

void playerHealthBarManagementSystem::setSliderVisibleState(int objectID, bool state) {
    if (bar* b = find(objectID)) b->sliderCanBeShown = state;
}

// Setting false sends the bar back to the search in fixedUpdate, which hides it until its owner is
// found again.
void playerHealthBarManagementSystem::setSliderLocatedState(int objectID, bool state) {
    if (bar* b = find(objectID)) b->sliderOwnerLocated = state;
}

void playerHealthBarManagementSystem::enableOrDisableHealhtBars(bool state) {
    for (bar& b : healthSliderInfoList)
        if (b.sliderGameObject && b.sliderOwner) showBar(b, state);
}

// Hides the common parent instead of each bar, so the bars keep their own states for the resume;
// fixedUpdate stands still meanwhile.
void playerHealthBarManagementSystem::pauseOrResumeShowHealthSliders(bool state) {
    showSlidersPaused = state;
    if (healtSlidersParent) healtSlidersParent->sceneObject().setActive(!state);
}

void playerHealthBarManagementSystem::fixedUpdate() {
    if (!showSlidersActive || showSlidersPaused || healthSliderInfoList.empty()) return;
    Camera* camera = mainCamera.get();
    playerCamera* rig = mainPlayerCamera.get();
    if (!camera) return;
    isLockedCameraActive = rig && !rig->isCameraTypeFree();
    // On a locked camera the bars are hidden once, on the first step, and the return leaves them
    // so. After the lock ends the flag is cleared for the next one, and the show test below brings
    // back the bars that qualify.
    if (disableHealthBarsOnLockedCamera) {
        if (isLockedCameraActive) {
            if (!checkDisableHealthBars) {
                checkDisableHealthBars = true;
                for (bar& b : healthSliderInfoList) showBar(b, false);
            }
            return;
        }
        checkDisableHealthBars = false;
    }
    // The view comes from the character; a drawer without one asks the camera rig.
    const playerController* controller = playerControllerManager.get();
    const bool firstPerson =
        controller ? controller->isPlayerOnFirstPerson() : rig && rig->isFirstPersonActive();
    const bool fullBody = controller ? controller->isFullBodyAwarenessActive()
                                     : rig && rig->isFullBodyAwarenessActive();
    LayerMask mask = layer;
    // First person wins over full body awareness, which wins over the default layer.
    if (firstPerson)
        mask = layerForFirstPerson;
    else if (fullBody)
        mask = layerForFBA;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    // The centre is given in the units the projection below returns, viewport fractions or pixels,
    // so the two can be compared.
    const Vector3 centre =
        usingScreenSpaceCamera ? Vector3(0.5f, 0.5f, 0) : Vector3(width * 0.5f, height * 0.5f, 0);
    Transform& eye = mainCameraTransform ? *mainCameraTransform : camera->transform();
    Vector3 cameraPosition = eye.position();
    // A locked view sees from its own camera position.
    if (isLockedCameraActive && rig) {
        if (Transform* locked = rig->lockedCameraPosition.get())
            cameraPosition = locked->position();
        else if (Transform* lockedCamera = rig->lockedMainCameraTransform.get())
            cameraPosition = lockedCamera->position();
    }
    const Vector3 cameraForward = eye.forward();
    if (useHealthSlideInfoOnScreen) {
        currentTargetIndex = -1;
        currentTargetID = -1;
        minDistanceToTarget = std::numeric_limits<float>::infinity();
    }
    spacing.clear(usingScreenSpaceCamera);
    for (size_t i = 0; i < healthSliderInfoList.size(); ++i) {
        bar& b = healthSliderInfoList[i];
        if (!b.sliderOwner) {
            // Removal erases from the list, which leaves b and the loop's position invalid, so the
            // step ends here and the remaining bars wait for the next one. The bars collected so
            // far are still separated.
            removeElementFromListByPlayer(b.ID);
            spacing.separate();
            return;
        }
        if (!b.sliderCanBeShown) {
            if (b.iconCurrentlyEnabled) showBar(b, false);
            continue;
        }
        const Vector3 owner = b.sliderOwner->position();
        // The ray toward the camera starts at the owner raised by upDirection, while the bar sits
        // at the owner plus its offset and distances count from the owner's own position.
        const Vector3 origin = owner + upDirection;
        const Vector3 point = b.useSliderOffset ? owner + b.sliderOffset : owner;
        const Vector3 s = usingScreenSpaceCamera ? camera->worldToViewportPoint(point)
                                                 : camera->worldToScreenPoint(point);
        // The depth test is needed because a point behind the camera can still project to x and y
        // inside the screen.
        const bool onScreen = usingScreenSpaceCamera
                                  ? s.z > 0 && s.x > 0 && s.x < 1 && s.y > 0 && s.y < 1
                                  : s.z > 0 && s.x > 0 && s.x < width && s.y > 0 && s.y < height;
        const float distance = Vector3::distance(owner, cameraPosition);
        SceneObject* ownerObject = &b.sliderOwner->sceneObject();
        if (!onScreen) {
            if (b.iconCurrentlyEnabled) showBar(b, false);
        } else if (!b.sliderOwnerLocated) {
            if (b.iconCurrentlyEnabled) showBar(b, false);
        } else {
            // The place is written before visibility is decided, so a bar that appears is already
            // over its owner. On a canvas 720 high, an s.y of 0.25 gives 180, and less the half of
            // 360 that is 180 below the centre.
            if (usingScreenSpaceCamera) {
                if (engine::RectTransform* rect = b.sliderRectTransform.get())
                    rect->anchoredPosition =
                        Vector2(s.x * mainCanvasSizeDelta.x, s.y * mainCanvasSizeDelta.y) -
                        mainCanvasSizeDelta * 0.5f;
            } else if (b.sliderGameObject) {
                b.sliderGameObject->transform().setPosition(Vector3(s.x, s.y, 0));
            }
            bool show = true;
            if (checkBarType == 0) {
                show = distance < distanceToShowSlider;
                if (show) {
                    // Clear view: nothing on the mask between the owner and the camera but the
                    // owner itself.
                    engine::RaycastHit hit;
                    // Only owners within distanceToShowSlider reach this ray, which spares a
                    // physics query for the far ones.
                    const Vector3 toCamera = cameraPosition - origin;
                    if (engine::Physics::raycast(origin, toCamera, hit, distance, mask.value) &&
                        hit.collider && &hit.collider->sceneObject() != ownerObject)
                        show = false;
                }
            } else if (checkBarType == 1) {
                show = distance < distanceToShowSlider;
            }
            if (show != b.iconCurrentlyEnabled) showBar(b, show);
            // Only floating bars take part, after they have their new place; bars for the panel
            // are invisible and need no room.
            if (show && !b.useHealthSlideInfoOnScreen)
                if (engine::RectTransform* rect = b.sliderRectTransform.get())
                    spacing.add(*rect, distance);
            // Picks the panel's target: with the centre at 960, 540, an owner at 1000, 510 is 50
            // away and beats one at 960, 640, which is 100 away. On a tie the earlier bar stays.
            if (useHealthSlideInfoOnScreen && show && b.useHealthSlideInfoOnScreen) {
                const float fromCentre =
                    Vector2::distance(Vector2(s.x, s.y), Vector2(centre.x, centre.y));
                if (fromCentre < minDistanceToTarget) {
                    minDistanceToTarget = fromCentre;
                    currentTargetIndex = static_cast<int>(i);
                    currentTargetID = b.ID;
                }
            }
        }
        // Runs after the visibility part, so a newly found owner's bar appears on the next step at
        // the earliest. Once true, the flag is not tested again until setSliderLocatedState clears
        // it. Mode 2, or a locked camera, needs the owner on screen, mode 1 needs it within
        // distanceToShowSlider, and mode 0 needs it looked at directly.
        if (!b.sliderOwnerLocated) {
            if (isLockedCameraActive || showSliderFirstTimeMode == 2) {
                b.sliderOwnerLocated = onScreen;
            } else if (showSliderFirstTimeMode == 1) {
                b.sliderOwnerLocated = distance < distanceToShowSlider;
            } else if (showSliderFirstTimeMode == 0) {
                engine::RaycastHit hit;
                if (engine::Physics::raycast(cameraPosition, cameraForward, hit,
                                             distanceToShowSlider, mask.value) &&
                    hit.collider) {
                    // The collider may sit on a child of the owner, such as a limb, so the walk
                    // climbs the parents until it meets the owner or runs out at the root with
                    // null.
                    const Transform* t = &hit.collider->transform();
                    while (t && t != b.sliderOwner.get()) t = t->parent();
                    b.sliderOwnerLocated = t != nullptr;
                }
            }
        }
    }
    spacing.separate();
    if (useHealthSlideInfoOnScreen) updateOnScreenPanel();
}

// Fills the panel only when its target changes; amounts that change while the target stays the
// same arrive through the setters and panelShowing.
void playerHealthBarManagementSystem::updateOnScreenPanel() {
    SceneObject* panel = healthSlideInfoOnScreenObject.get();
    if (currentTargetIndex < 0) {
        if (previousTargetIndex >= 0 && panel) panel->setActive(false);
        previousTargetIndex = -1;
        panelTargetID = -1;
        return;
    }
    // The id as well as the place: a bar removed before the target moves it to another place.
    if (currentTargetIndex == previousTargetIndex && currentTargetID == panelTargetID) return;
    previousTargetIndex = currentTargetIndex;
    panelTargetID = currentTargetID;
    if (panel) panel->setActive(true);
    AIHealtSliderInfo* parts = mainHealtSliderInfoOnScreen.get();
    if (!parts) return;
    // The index is still valid: in a step that removed a bar, fixedUpdate returns before this
    // call.
    const bar& b = healthSliderInfoList[static_cast<size_t>(currentTargetIndex)];
    if (b.useCircleHealthSlider && b.circleHealthSlider) {
        if (parts->circleHealthSlider)
            parts->circleHealthSlider->setFillAmount(b.circleHealthSlider->fillAmount());
    } else if (b.healthSlider && parts->healthSlider) {
        parts->healthSlider->setMaxValue(b.healthSlider->maxValue());
        parts->healthSlider->setValueWithoutNotify(b.healthSlider->value());
    }
    if (parts->nameText) parts->nameText->text = b.Name;
    if (parts->shieldSlider) {
        // The panel is reused for different targets, so its shield bar has to be hidden for one
        // without a shield and shown again for one that has it.
        parts->shieldSlider->sceneObject().setActive(static_cast<bool>(b.shieldSlider));
        if (b.shieldSlider) {
            parts->shieldSlider->setMaxValue(b.shieldSlider->maxValue());
            parts->shieldSlider->setValueWithoutNotify(b.shieldSlider->value());
        }
    }
    if (parts->sliderBackground) parts->sliderBackground->color = b.sliderColor;
}
