/*
 * Gives a player an on-screen sight and the keys to aim and throw a spark. The hold key feeds two
 * paths: its press and release set the aim state on the ranges manager, while its held state runs
 * a one-second delay whose event fires the spark. The sight is switched only by the manager's aim
 * events, so the keys never touch it directly.
 */
#include "content/levels/proving/strip/provingSparkAim.h"

#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/melee/weapons/meleeWeaponRangeAttacksManager.h"
#include "src/input/actionInputDelaySystem.h"
#include "src/input/playerInputManager.h"

namespace content {

void addSparkAim(engine::SceneObject& player, meleeWeaponRangeAttacksManager& ranges, int sparkID) {
    // Checked before anything is created, so a player without an input manager gets no stray
    // canvas or delay object.
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    engine::SceneObject& canvas = engine::SceneObject::create("Spark Sight HUD");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 5;
    scaleWithScreen(canvas);
    engine::SceneObject& sight = engine::SceneObject::create(kSparkSight, &canvas.transform());
    anchoredRect(sight, engine::Vector2(0.5f, 0.5f), engine::Vector2(0, 0),
                 engine::Vector2(26, 26));
    auto& image = sight.addComponent<engine::Image>();
    image.color = engine::Color(1, 0.55f, 0.15f, 0.9f);
    // The sight sits at the screen's centre and must not catch pointer hits meant for what lies
    // under it.
    image.raycastTarget = false;
    // Starts hidden, since the start-aiming event is what shows it.
    sight.setActive(false);
    ranges.useEventsOnAim = true;
    ranges.eventOnStartAiming.addPersistentListener(sight, &engine::SceneObject::setActive, true);
    ranges.eventOnStopAiming.addPersistentListener(sight, &engine::SceneObject::setActive, false);

    // The aim key held a second throws the spark: a hold timed apart from the table's press.
    engine::SceneObject& charge = engine::SceneObject::create("Spark Charge", &player.transform());
    auto& hold = charge.addComponent<actionInputDelaySystem>();
    hold.actionDelay = 1;
    hold.pressTypeCheck = actionInputDelaySystem::pressType::hold;
    hold.actionEvent.addPersistentListener(
        ranges, &meleeWeaponRangeAttacksManager::fireCurrentRangeWeaponByAttackRangeID, sparkID);

    using press = inputManager::buttonType;
    // The number in each action is the place of its key in the list above: 0 is the hold key, 1
    // the toggle key. Four actions share key 0 because press, release and held state are bound
    // separately.
    addLevelKeyGroup(*router, kSparkAimGroup,
                     {{"Aim Spark", kSparkAimHoldKey, "AltGr"},
                      {"Toggle Spark Aim", kSparkAimToggleKey, "Break"}},
                     {{"Aim Spark", 0, press::getKeyDown},
                      {"Aim Spark Released", 0, press::getKeyUp},
                      {"Charge Spark", 0, press::getKey},
                      {"Charge Spark Released", 0, press::getKeyUp},
                      {"Toggle Spark Aim", 1, press::getKeyDown}});
    // Action and method names are plain text here, so the compiler will not notice when one is
    // renamed.
    router->bindInputHandler(kSparkAimGroup, "Aim Spark", ranges, "inputSetAimState", true);
    router->bindInputHandler(kSparkAimGroup, "Aim Spark Released", ranges, "inputSetAimState",
                             false);
    router->bindInputHandler(kSparkAimGroup, "Toggle Spark Aim", ranges, "inputToggleAimState");
    router->bindInputHandler(kSparkAimGroup, "Charge Spark", hold, "inputSetPressedDownState");
    router->bindInputHandler(kSparkAimGroup, "Charge Spark Released", hold,
                             "inpuSetPressedUpState");
}

}  // namespace content
