/*
 * Builds a small turn-based fight against two bandits and plays it for the scripted pilot. The
 * builder keeps what both halves need in one scene component, to which the bandits' events, the
 * combat manager and the HUD are tied. The driver sits on the player, looks that component up, and
 * each frame reads the menu's flags to choose its next step. It plays the player's side with mouse
 * and key input and the bandits' side by direct calls. Until the component has been built, the
 * driver does nothing.
 */
#include "content/levels/compound/demoTurnCombat.h"

#include <memory>

#include "content/characters/aiCharacterTemplate.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/turnCombatSetUp.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/widgets/simpleUIButtonInfo.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Where the bandits stand guard, facing south, and where the player stops when the fight starts.
const Vector3 kBanditSpots[] = {Vector3(-3, 0, 46), Vector3(3, 0, 46)};
// Paired by index with the spots above. The builder also forms the name of each bandit's agent
// from these, so they must stay unique in the scene.
const char* const kBanditNames[] = {"Turn Bandit 1", "Turn Bandit 2"};
// The approach point serves twice: on the way in and as the first leg of the way back.
const Vector3 kApproach(1, 0, 30), kStandSpot(0, 0, 39);
constexpr float kStrikeDamage = 60, kBanditStrikeDamage = 4;

// The area's objects, kept where the driver finds them; the formations live as long as it.
class TurnCombatArea : public engine::Behaviour {
  public:
    // Borrowed from the caller. The builder sets it right after creating the component and note
    // writes through it unchecked, so it has to outlive the area.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<turnBasedCombatSystem> manager;
    engine::Ref<turnBasedCombatUISystem> menu;
    // Filled by buildHud. The driver clicks one of these only while it is active in the hierarchy,
    // so a hidden panel also tells it to wait.
    engine::Ref<SceneObject> strikeButton, leaveButton, itemsButton, useButton;
    std::vector<engine::Ref<SceneObject>> bandits;
    // The bodies again, plus their agents where found: all that is switched off until the guard
    // stands.
    std::vector<engine::Ref<SceneObject>> sleeping;
    // The first is filled by the builder before it goes to the manager; the second is handed over
    // as it is.
    turnBasedCombatTeamPositionsInfoData banditLine, playerSpot;
    // Whether the player has found the area's health kit (as the bandits woke).
    bool kitFound = false;

    void note(const std::string& what) { journal->push_back(timeStamp() + "turn combat: " + what); }
};

// The scene search runs only while the kept reference is empty. The result is null when there is
// no area, so callers test it.
TurnCombatArea* area() {
    static engine::Ref<TurnCombatArea> found;
    if (!found) found = engine::findObjectOfType<TurnCombatArea>();
    return found.get();
}

// Wires a character's combat parts into its registry.
turnBasedCombatActionsSystem& giveCombatParts(SceneObject& body, turnBasedCombatTeamInfo*& team) {
    auto* registry = body.getComponent<playerComponentsManager>();
    auto& actions = body.addComponent<turnBasedCombatActionsSystem>();
    team = &body.addComponent<turnBasedCombatTeamInfo>();
    // The team part is handed back even when the body has no registry; only the entries below are
    // left out then.
    if (registry) {
        registry->mainTurnBasedCombatActionsSystem = &actions;
        registry->mainTurnBasedCombatTeamInfo = team;
        // Health and objectives are filled in only where empty, so an entry the character already
        // has stays.
        if (!registry->mainHealth) registry->mainHealth = body.getComponent<health>();
        if (!registry->mainFindObjectivesSystem)
            registry->mainFindObjectivesSystem = body.getComponent<findObjectivesSystem>();
    }
    actions.movementSpeed = 4;
    return actions;
}

// Makes the panels under one canvas, gives the menu its references to them and leaves each panel
// hidden. The menu has to exist already, since the buttons' clicks are bound to its methods.
void buildHud(TurnCombatArea& a, turnBasedCombatUISystem& menu) {
    SceneObject& canvas = menuCanvas("Turn Combat HUD", 35);
    // The two buttons, one over the other, within the panel.
    SceneObject& actions = menuPanel(canvas, "Turn Combat Actions", Vector2(300, 150),
                                     engine::Color(0.08f, 0.1f, 0.14f, 0.9f));
    engine::Button& strike = menuButton(actions, "Strike Button", "Strike", Vector2(0, 32));
    a.strikeButton = &strike.sceneObject();
    // The click passes the button object itself. The builder ties the strike command to the same
    // object through strikeButton.
    strike.onClick.addPersistentListener(menu, &turnBasedCombatUISystem::checkButtonPressed,
                                         &strike.sceneObject());
    // The items: a button that opens the list of usable items, a row template, and the panel
    // that confirms the use.
    engine::Button& itemsButton = menuButton(actions, "Items Button", "Items", Vector2(0, -32));
    a.itemsButton = &itemsButton.sceneObject();
    itemsButton.onClick.addPersistentListener(menu, &turnBasedCombatUISystem::openPanelInfo,
                                              &itemsButton.sceneObject());
    SceneObject& itemsPanel = menuPanel(canvas, "Turn Combat Items", Vector2(300, 300),
                                        engine::Color(0.08f, 0.1f, 0.14f, 0.94f));
    itemsPanel.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(-400, 100);
    // One row per usable item, top down, so that a player who carries several sees each.
    auto& rows = itemsPanel.addComponent<engine::VerticalLayoutGroup>();
    rows.spacing = 6;
    // With control and expansion off, the rows keep the size they were made with and stack from
    // the top instead of stretching over the panel.
    rows.childControlWidth = false;
    rows.childControlHeight = false;
    rows.childForceExpandWidth = false;
    rows.childForceExpandHeight = false;
    rows.childAlignment = engine::TextAnchor::UpperCenter;
    // The item buttons' template: a button that carries its own record and selects its item;
    // each copy's click names the copy itself.
    engine::Button& itemButton = menuButton(itemsPanel, "Item Button Template", "", Vector2(0, 0));
    SceneObject& itemTemplate = itemButton.sceneObject();
    itemButton.onClick.addPersistentListener(menu, &turnBasedCombatUISystem::selectInventoryItem,
                                             &itemTemplate);
    auto& info = itemTemplate.addComponent<simpleUIButtonInfo>();
    info.buttonObject = &itemTemplate;
    info.mainText = itemTemplate.getComponentInChildren<engine::Text>();
    // Hidden so that the untitled template does not show up as a row of its own.
    itemTemplate.setActive(false);
    menu.inventoryItemButtonPrefab = &itemTemplate;
    menu.inventoryItemsPanelParent = &itemsPanel.transform();
    turnBasedCombatUISystem::panelCategoryInfo category;
    category.Name = "Inventory";
    turnBasedCombatUISystem::panelInfo items;
    items.Name = "Items";
    // The same object that the Items click passes to openPanelInfo, which is how a click is
    // matched to this panel.
    items.panelButton = &itemsButton.sceneObject();
    items.panelObject = &itemsPanel;
    items.useEventsOnSelectPanel = true;
    items.eventOnSelectPanel.addPersistentListener(
        menu, &turnBasedCombatUISystem::showInventoryItemListPanel);
    // Moved in only once filled: the local records are spent afterwards, so any further set-up of
    // the panel belongs above this line.
    category.panelInfoList.push_back(std::move(items));
    menu.panelCategoryInfoList.push_back(std::move(category));
    itemsPanel.setActive(false);
    SceneObject& confirm = menuPanel(canvas, "Turn Combat Use Item", Vector2(300, 90),
                                     engine::Color(0.1f, 0.12f, 0.16f, 0.96f));
    confirm.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(-400, -40);
    engine::Button& use = menuButton(confirm, "Use Item Button", "Use", Vector2(0, 0));
    a.useButton = &use.sceneObject();
    use.onClick.addPersistentListener(menu, &turnBasedCombatUISystem::confirmToUseInventoryItem);
    menu.confirmUseInventoryItemPanel = &confirm;
    confirm.setActive(false);
    menu.mainActionButtonsPanel = actions.getComponent<engine::RectTransform>();
    actions.setActive(false);
    SceneObject& icon = menuPanel(canvas, "Turn Combat Current Icon", Vector2(24, 24),
                                  engine::Color(0.95f, 0.8f, 0.2f, 1));
    menu.currentCharacterIcon = icon.getComponent<engine::RectTransform>();
    // The icons mark characters; clicks go through them to the buttons.
    if (auto* image = icon.getComponent<engine::Image>()) image->raycastTarget = false;
    icon.setActive(false);
    SceneObject& target = menuPanel(canvas, "Turn Combat Target Icon", Vector2(30, 30),
                                    engine::Color(0.9f, 0.15f, 0.1f, 1));
    menu.currentCharacterTargetIcon = target.getComponent<engine::RectTransform>();
    if (auto* image = target.getComponent<engine::Image>()) image->raycastTarget = false;
    target.setActive(false);
    SceneObject& exitPanel = menuPanel(canvas, "Turn Combat Result", Vector2(360, 160),
                                       engine::Color(0.06f, 0.08f, 0.1f, 0.94f));
    menuLabel(exitPanel, "The bandits are beaten", Vector2(0, 40), 24);
    engine::Button& leave = menuButton(exitPanel, "Leave Button", "Leave", Vector2(0, -30));
    a.leaveButton = &leave.sceneObject();
    leave.onClick.addPersistentListener(
        menu, &turnBasedCombatUISystem::exitFromCombatAfterWinningOrLoosing);
    menu.exitCombatAfterResultPanel = &exitPanel;
    exitPanel.setActive(false);
    // The canvas stays active while its panels are hidden, so showing one takes only that panel's
    // own flag.
    canvas.setActive(true);
}

// Plays the area: wakes the bandits in the window, tracks who spots the player, plays the
// bandits' turns, and plays the player's through the mouse and the keys.
class TurnCombatDriver : public engine::Behaviour {
  public:
    // A chain of early returns, so a frame makes at most one press or one bandit move. The order
    // counts: old input is released first, then come the closed menu, the pause, the result panel,
    // the bandits' turn and last the player's.
    void update() override {
        // Comes before the phase is tested, so the rest of the frame works with the kept one.
        progress.keep(phase);
        TurnCombatArea* a = area();
        // A level built from a save made after the wake goes on from its phase: the bandits
        // stand guard again as the wake left them.
        if (a && !standing && (phase == Phase::awake || phase == Phase::fighting)) standGuard(*a);
        const float now = levelTime();
        // Played by hand, the bandits stand awake from the start and the player fights them.
        if (AreaDriver::playedByHand()) {
            if (a && phase == Phase::asleep) wakeUp(*a);
            return;
        }
        if (!a || now < kTurnCombatStart || now > kTurnCombatEnd || phase == Phase::done) return;
        if (phase == Phase::asleep) wakeUp(*a);
        turnBasedCombatUISystem* menu = a->menu.get();
        if (!menu) return;
        auto& scripted = AreaDriver::hands();
        // Last frame's press is let go before the returns below can end the frame. A click is thus
        // a press in one frame and a release in the next, even during a pause.
        if (mouseDown) {
            scripted.releaseMouseButton(0);
            mouseDown = false;
        }
        if (heldKey != KeyCode::None) {
            scripted.releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        // A closed menu means one of two things: the fight has not begun, and there is nothing to
        // do yet, or it was under way and combat is no longer active, and the player can walk off.
        if (!menu->menuOpened) {
            if (phase == Phase::fighting && !menu->combatActive) {
                a->note("the combat is over, the camera is back with the player");
                walkBack();
                phase = Phase::done;
            }
            return;
        }
        // The driver does not start the turns itself; the first frame with the menu open is how it
        // learns that they have begun.
        if (phase == Phase::awake) {
            a->note("the fight switches into turns");
            phase = Phase::fighting;
        }
        // Each input sets a pause so that the menu can react: after a click at 10.0 with a wait of
        // 0.5, the next decision falls at 10.5 or later.
        if (now < waitUntil) return;
        // Tested ahead of the turn flags, so that no strike is tried once the fight is decided.
        // Until the Leave button shows, the driver just waits.
        if (menu->combatFinished) {
            if (SceneObject* leave = a->leaveButton.get(); leave && leave->activeInHierarchy()) {
                click(*leave, "click Leave on the result panel");
                waitUntil = now + 1;
            }
            return;
        }
        // Neither side acts until this flag clears, so the bandits' moves wait for it as well as
        // the player's clicks.
        if (menu->checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel) return;
        if (!menu->currentTurnForPlayerTeam) {
            banditTurn(*a, *menu, now);
            return;
        }
        if (menu->playingCommandActive || menu->delayToActivateCommandActive) return;
        // Choosing a target takes two passes: Right Alt at 10.0 moves to the next target, and
        // Return confirms it from 10.6. The flag is cleared with each click on Strike, so every
        // strike goes through both.
        if (menu->selectingTargetForCommandActive) {
            if (!targetPicked) {
                press(KeyCode::RightAlt, "press Right Alt, next target");
                targetPicked = true;
                waitUntil = now + 0.6f;
            } else {
                // Read before the key goes down, so the journal names the target selected at that
                // moment.
                SceneObject* target = menu->currentCharacterTargetInfo.mainGameObject.get();
                press(KeyCode::Return,
                      "press Return, strike " + (target ? target->name() : std::string("nobody")));
                waitUntil = now + 0.5f;
            }
            return;
        }
        SceneObject* strike = a->strikeButton.get();
        // The click aims at the button's present corners, so it has to wait until the panel has
        // reached its place and not merely been switched on.
        if (!strike || !strike->activeInHierarchy() ||
            !menu->initialPositionMainActionButtonsPanelAdjusted)
            return;
        // A true result means the health kit has used this frame, either with a click or by
        // waiting for the Use button.
        if (!healed && useHealthKit(*a, *menu, now)) return;
        targetPicked = false;
        click(*strike, "click Strike on the combat HUD");
        waitUntil = now + 0.5f;
    }

  private:
    // wakeUp leads from asleep to awake, the opened menu to fighting, and the closed menu after
    // combat to done, where the scripted play ends.
    enum class Phase { asleep, awake, fighting, done };
    Phase phase = Phase::asleep;
    // Unlike the phase, this is not kept through a load. False together with a phase past asleep
    // therefore marks a freshly built level whose bandits must be stood up again.
    bool standing = false;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoTurnCombat"};
    float waitUntil = 0;
    bool mouseDown = false;
    // None stands for no key held; there is room for one key at a time.
    KeyCode heldKey = KeyCode::None;
    bool targetPicked = false;
    // Means that healing is settled: set by the click on Use, but also when the opened list showed
    // no kit.
    bool healed = false;
    bool openedItems = false;
    engine::Ref<turnBasedCombatActionsSystem> actingBandit;
    float banditTurnAt = 0;

    // The bandits awake at their posts, the combat and its menu tied to this player.
    void standGuard(TurnCombatArea& a) {
        standing = true;
        // Objects first, then the objective parts: the builder switched both off, and an active
        // body alone would still have its part disabled.
        for (engine::Ref<SceneObject>& object : a.sleeping)
            if (object) object->setActive(true);
        for (engine::Ref<SceneObject>& bandit : a.bandits)
            if (auto* core = bandit ? bandit->getComponent<findObjectivesSystem>() : nullptr)
                core->setEnabled(true);
        // The player is tied in here because the builder is not given him. After a load this runs
        // again and ties the new level's player.
        if (turnBasedCombatSystem* manager = a.manager.get())
            manager->setCurrentPlayer(&sceneObject());
        if (turnBasedCombatUISystem* menu = a.menu.get())
            menu->pauseManager = sceneObject().getComponent<menuPause>();
    }

    void wakeUp(TurnCombatArea& a) {
        phase = Phase::awake;
        standGuard(a);
        a.note("two bandits stand guard at the north edge");
        if (health* life = sceneObject().getComponent<health>())
            a.note("the player comes with health " + format("%.0f", life->healthAmount));
        // Found once: a level built from a save made after it has it in the saved inventory.
        if (a.kitFound) return;
        // Set before the pick-up is tried, so the kit is offered once even if the inventory takes
        // none.
        a.kitFound = true;
        if (auto* inventory = sceneObject().getComponent<inventoryManager>())
            if (inventory->tryToPickUpObjectByName(kHealthKit, 1) > 0)
                a.note(std::string("the player finds a ") + kHealthKit);
    }

    void banditTurn(TurnCombatArea& a, turnBasedCombatUISystem& menu, float now) {
        auto* actions = menu.currentCharacterInfo.mainTurnBasedCombatActionsSystem.get();
        if (!actions) return;
        // The first frame with a different bandit only notes him and sets the time of his strike:
        // seen at 10.0, he strikes from 11.2. The pause lets a viewer follow whose turn it is.
        if (actions != actingBandit.get()) {
            actingBandit = actions;
            banditTurnAt = now + 1.2f;
            return;
        }
        if (now < banditTurnAt) return;
        banditTurnAt = now + 1000;
        health* life = sceneObject().getComponent<health>();
        if (life)
            life->setDamage(kBanditStrikeDamage, Vector3(0, 0, -1),
                            sceneObject().transform().position(), &actions->sceneObject(), nullptr,
                            true, false, true, true, false, false, -1, -1);
        a.note(actions->sceneObject().name() + " strikes the player" +
               (life ? ", health " + format("%.0f", life->healthAmount) : std::string()));
        // Reached even if the player has no health part: the turn must still be handed on, as
        // nothing else in this driver ends a bandit's turn.
        menu.setCurrentCommandNameUsed("Bandit Strike");
        actions->setNextTurn();
    }

    // The first turn heals with the health kit: Items, the kit's button, then Use.
    bool useHealthKit(TurnCombatArea& a, turnBasedCombatUISystem& menu, float now) {
        // The stages are tested from last to first, from the menu's own state: an item selected,
        // the kit listed, then the list still to be opened. Each call makes at most one click, and
        // the next call finds the stage it led to.
        if (menu.inventoryItemSelected) {
            if (SceneObject* use = a.useButton.get(); use && use->activeInHierarchy()) {
                click(*use, "click Use on the item panel");
                healed = true;
                waitUntil = now + 0.5f;
            }
            return true;
        }
        for (const engine::Ref<simpleUIButtonInfo>& button :
             menu.simpleUIButtonInfoInventoryButtonList) {
            SceneObject* object = button ? button->buttonObject.get() : nullptr;
            if (!object || !object->activeInHierarchy() || button->getCurrentName() != kHealthKit)
                continue;
            click(*object, std::string("click ") + kHealthKit + " in the item list");
            waitUntil = now + 0.5f;
            return true;
        }
        SceneObject* items = a.itemsButton.get();
        // Two cases end up here, and both let the strike go ahead. If the list was opened and
        // showed no kit, healed becomes true and the search is over. If the Items button is not
        // showing, healed stays false and the next turn tries again.
        if (!items || !items->activeInHierarchy() || openedItems) {
            healed = openedItems;  // no kit listed: strike instead
            return false;
        }
        openedItems = true;
        click(*items, "click Items on the combat HUD");
        waitUntil = now + 0.5f;
        return true;
    }

    // Only presses; the next update that gets as far as the release step lets the key go, by way
    // of heldKey.
    void press(KeyCode key, const std::string& what) {
        auto& scripted = AreaDriver::hands();
        scripted.pressKey(key);
        heldKey = key;
        if (TurnCombatArea* a = area()) a->note(what);
    }

    // Aims at the middle of two opposite corners: (100, 50) and (300, 90) give (200, 70). The
    // result is used directly as a mouse position, which relies on the canvas measuring in screen
    // pixels. A target without a rectangle gets no click and no journal line.
    void click(SceneObject& target, const std::string& what) {
        auto* rect = target.getComponent<engine::RectTransform>();
        if (!rect) return;
        const auto corners = rect->worldCorners();
        const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& scripted = AreaDriver::hands();
        scripted.moveMouse(Vector2(centre.x, centre.y));
        scripted.pressMouseButton(0);
        mouseDown = true;
        if (TurnCombatArea* a = area()) a->note(what);
    }

    void walkBack() {
        if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>()) {
            const float now = levelTime();
            // Timed from the present moment and not from a constant, since the length of the fight
            // depends on its turns.
            pilot->addSteps({
                DemoPilot::walkToStep(now, "run back south from the turn-based fight", kApproach,
                                      true, 0.6f),
                DemoPilot::walkToStep(now + 0.01f, "run back onto the strip", Vector3(2, 0, -2.5f),
                                      true, 0.5f),
            });
        }
    }
};

}  // namespace

// The order of building matters: the manager takes the bandits' line, the menu takes the manager,
// and the strike command takes a button from the HUD. Most listeners hold plain references to the
// area and to scene parts, which therefore have to live as long as the events can fire.
void buildTurnCombatArea(std::vector<std::string>& journal) {
    auto& a = SceneObject::create("Turn Combat Area").addComponent<TurnCombatArea>();
    a.journal = &journal;

    // The bandits: one team, the first its leader.
    auto members = std::make_shared<turnBasedCombatTeamInfo::teamList>();
    for (int i = 0; i < 2; ++i) {
        aiCharacterParts parts =
            buildAICharacter(kBanditNames[i], "Bandits", 1, kBanditSpots[i], 180);
        SceneObject& body = *parts.body;
        findObjectivesSystem& core = *parts.core;
        // The player's stand spot is about 7.6 m from each bandit, inside this radius, while the
        // approach point is over 16 m away. He is therefore spotted on the second leg of his walk,
        // not on the first.
        core.fovRadius = 9;
        // Guards who fight in turns only: they keep their pistols quiet before the fight.
        if (parts.brain) parts.brain->attackEnabled = false;
        // Otherwise a noise on the way in could draw them before the player walks into their
        // sight.
        core.canHearNoises = false;
        turnBasedCombatTeamInfo* team = nullptr;
        turnBasedCombatActionsSystem& actions = giveCombatParts(body, team);
        members->push_back(&body);
        // Both bandits get the same shared list, so the second one, added in the next round, also
        // appears in the list the first was given.
        team->setCharacterTeamList(members);
        team->isTeamLeader = i == 0;
        if (i == 0) {
            team->useTeamPositionDataName = true;
            // Has to match the name given to banditLine below. Only the leader carries it.
            team->teamPositionDataName = "Bandit Line";
        }
        // The listeners run long after this round of the loop, so they take the name by value.
        const std::string who = kBanditNames[i];
        core.useEventOnSpotted = true;
        core.eventOnSpotted.addListener([&a, &body, &core, who] {
            // Another character can be the target too; only the player's sighting is noted and
            // passed on.
            SceneObject* target = core.getCurrentTargetToAttack();
            if (!target || target->tag() != "Player") return;
            a.note(who + " spotted the player");
            // The player's tracker learns of every character that spots him.
            if (auto* registry = target->getComponent<playerComponentsManager>())
                if (AIAroundManager* around = registry->getAIAroundManager())
                    around->addCharacterAround(&body.transform());
        });
        health& life = *parts.life;
        life.useEventOnDamageWithAmount = true;
        life.eventOnDamageWithAmount.addListener([&a, &actions, &life, who](float amount) {
            // Outside the area's time window, damage neither writes a line nor reaches the
            // turn-based combat.
            if (levelTime() < kTurnCombatStart || levelTime() > kTurnCombatEnd) return;
            a.note(who + " took " + format("%.0f", amount) + ", health " +
                   format("%.0f", life.healthAmount));
            actions.checkTurnBasedCombatOnDamageReceived();
        });
        // Unlike damage, a death is passed on whatever the level time.
        life.deadFuncionCall.addListener([&a, &actions, who] {
            a.note(who + " is down");
            actions.checkTeamsDeadStateAfterCharacterDeath();
        });
        core.setEnabled(false);
        a.bandits.push_back(&body);
        a.sleeping.push_back(&body);
        // The agent is listed as an object of its own, such as "Turn Bandit 1 Agent", so that it
        // sleeps and wakes with the body. If none is found, the body is listed alone.
        if (SceneObject* agent = SceneObject::find(who + " Agent")) a.sleeping.push_back(agent);
        // Beaten, a bandit stays down through the saves: a level built from a later save does
        // not stand him up again to start the fight anew.
        makeCharacterPersistent(life);
    }
    // Done once both bandits are fully wired; standGuard walks the same list to switch them on.
    for (engine::Ref<SceneObject>& object : a.sleeping) object->setActive(false);

    // The combat manager: the bandits' line facing the player, the player's own spot, and the
    // combat view above the player's right shoulder.
    a.banditLine.Name = "Bandit Line";
    // One place for each bandit: 2 to either side of the middle, 5 ahead and turned by 180
    // degrees. A third bandit would need an entry of his own.
    a.banditLine.turnBasedCombatCharacterPositionsInfoList = {
        {Vector3(-2, 0, 5), Vector3(0, 180, 0)}, {Vector3(2, 0, 5), Vector3(0, 180, 0)}};
    auto& manager =
        addTurnCombatManager(a.banditLine, a.playerSpot, "Turn Combat View", Vector3(5, 4.5f, -4));
    a.manager = &manager;
    // The save callbacks below test this reference, so they do nothing, or answer false, once the
    // area is gone.
    engine::Ref<TurnCombatArea> kept(&a);
    // The combat takes its place where the fight is: it stays there through the saves.
    makeLooseObjectPersistent(manager.sceneObject(), "turn combat",
                              {yesNoStat(
                                  "Health Kit Found", [kept] { return kept && kept->kitFound; },
                                  [kept](bool found) {
                                      // Putting the flag back is what keeps wakeUp from handing
                                      // out a second kit after a load.
                                      if (kept) kept->kitFound = found;
                                  })});

    // The combat menu: one command, a strike at a chosen target.
    auto& menu = addTurnCombatMenu("Turn Combat Menu", manager);
    a.menu = &menu;
    // Goes before the strike command, which takes the strikeButton filled in here.
    buildHud(a, menu);
    addStrikeCommand(menu, a.strikeButton, kStrikeDamage, [&a](health& target) {
        a.note("the player strikes " + target.sceneObject().name());
    });
    menu.eventOnCommandUsed.addListener([&a, &menu](std::string command) {
        // Looks for the kit's name within the text, so a longer command text still counts. Strikes
        // are left out here because they write their own lines.
        if (command.find(kHealthKit) == std::string::npos) return;
        health* life = menu.mainPlayer ? menu.mainPlayer->getComponent<health>() : nullptr;
        a.note(command + (life ? ", health " + format("%.0f", life->healthAmount) : std::string()));
    });
    menu.eventOnCombatWinned.addListener([&a] { a.note("the combat is won"); });
    menu.eventOnCombatLost.addListener([&a] { a.note("the combat is lost"); });
    // The positions are written out in the text, so a change to kBanditSpots has to be repeated
    // here.
    journal.push_back("Turn combat area built: two bandits on guard at (-3, 0, 46) and (3, 0, 46)");
}

void addTurnCombatAreaDriver(SceneObject& player, DemoPilot& pilot,
                             std::vector<std::string>& journal) {
    (void)journal;
    // It must sit on the player: the driver takes health, inventory, pause menu and pilot from its
    // own object.
    player.addComponent<TurnCombatDriver>();
    // The walk starts with the driver's time window, so the bandits are woken while the player is
    // still on his way north.
    const float t = kTurnCombatStart;
    pilot.addSteps({
        DemoPilot::walkToStep(t, "run north from the strip towards the bandits", kApproach, true,
                              0.6f),
        DemoPilot::walkToStep(t + 0.1f, "walk north into the bandits' sight", kStandSpot, false,
                              0.4f),
    });
}

}  // namespace content
