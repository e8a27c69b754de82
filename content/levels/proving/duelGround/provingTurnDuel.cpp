/*
 * Sets up a duel fought in turns and plays the player's side of it. The build makes the duelist
 * with his stats, team, orders and brain, then the combat manager, the menu and its HUD, and
 * leaves the lot switched off in a static set of parts. The station switches them on in setOut(),
 * walks the player into the duelist's sight, and from there watch() drives the fight by reading
 * the menu's state, clicking Strike and Leave and noting what changes. The queued actions only
 * wait until watch() declares the fight over, then turn the turn-based switches off and walk home.
 */
#include "content/levels/proving/duelGround/provingTurnDuel.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/duelGround/provingDuelGround.h"
#include "content/levels/turnCombatSetUp.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"
#include "src/ai/behaviors/turnBasedCombatAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/shootFireWeaponSimpleAIAction.h"
#include "src/ai/orders/shootPowerSimpleAIAction.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamPositionsInfoData.h"
#include "src/ai/turnBasedCombat/turnBasedCombatUISystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/progression/playerStatsSystem.h"
#include "src/ui/hud/turnBasedCombatChararcterUIInfoObject.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The duelist's post, facing south, and where the player walks into his sight.
const Vector3 kDuelistPost(-70, 0, 90), kApproach(-64, 0, 74), kSightSpot(-69, 0, 81);
// How far from the duelist's post the duel's ground reaches, played by hand.
constexpr float kDuelGroundReach = 20;
// The focus of 60 covers two volleys at 30 each; the strike's 35 is the damage of the player's one
// command.
constexpr float kStrikeDamage = 35, kDuelistFocus = 60, kVolleyCost = 30;
constexpr const char* kFocus = "Focus";
// These names are keys as well as labels: the same constant names an order on the body and an
// attack in the brain, so both sides change together.
constexpr const char* kSnapShot = "Snap Shot";
constexpr const char* kVolley = "Aimed Volley";
constexpr const char* kSpark = "Spark Bolt";
// The pool holds 50 and does not refill, so at 25 a bolt the duelist has two sparks for the whole
// duel.
constexpr float kSparkEnergy = 50, kSparkCost = 25;

// What the build leaves for the station. The objects and components are held through Ref and
// tested for null before use, so a station played without its build finds nothing to do instead of
// failing. The two position records are held by value and, being in static storage, outlive the
// build function that hands them to the manager.
struct TurnDuelParts {
    engine::Ref<SceneObject> duelist, duelistAgent;
    engine::Ref<AITurnBasedCombatSystemBrain> brain;
    engine::Ref<turnBasedCombatSystem> manager;
    engine::Ref<turnBasedCombatUISystem> menu;
    engine::Ref<SceneObject> strikeButton, leaveButton;
    engine::Ref<playerWeaponsManager> weapons;
    engine::Ref<otherPowers> powers;
    turnBasedCombatTeamPositionsInfoData duelistLine, playerSpot;
};
TurnDuelParts& duelParts() {
    static TurnDuelParts parts;
    return parts;
}

// Anchors at the parent's two opposite corners with no extra size make the rectangle fill its
// parent and follow it when the parent is resized.
engine::RectTransform& stretch(SceneObject& o) {
    auto& r = o.addComponent<engine::RectTransform>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    r.sizeDelta = {0, 0};
    return r;
}

// The position is an offset inside the parent, and the caller keeps the returned text so that the
// menu can write to it later.
engine::Text& barText(SceneObject& parent, const char* name, Vector2 at, Vector2 size) {
    SceneObject& o = SceneObject::createTemplate(name, &parent.transform());
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = 16;
    text.alignment = engine::TextAnchor::MiddleLeft;
    return text;
}

// A stat bar template: the owner's name (or a fixed `label` for an owner with no name) over
// `rows` stat rows, each a short label, the amount and, with `sliders`, a slider; the menu
// copies it for each participant of a side.
SceneObject& statBarTemplate(const char* name, const char* label, int rows, bool sliders,
                             Color fillColour) {
    SceneObject& bar = SceneObject::createTemplate(name);
    auto& rect = bar.addComponent<engine::RectTransform>();
    // Each row adds 26 to a base of 30. With two rows the bar is 82 high, so top is 41, the title
    // sits at y 27 and the rows at y 1 and y -25; with one row it is 56 high, the title at 14 and
    // the row at -12.
    rect.sizeDelta = {260, 30.0f + 26.0f * static_cast<float>(rows)};
    SceneObject& back = SceneObject::createTemplate("Background", &bar.transform());
    stretch(back);
    back.addComponent<engine::Image>().color = Color(0.06f, 0.08f, 0.1f, 0.85f);
    auto& info = bar.addComponent<turnBasedCombatChararcterUIInfoObject>();
    auto& record = info.mainTurnBasedCombatChararcterUIInfo;
    // The record points back at its own bar, and the rows below are added to the same record, so
    // the component carries all that is needed to fill the bar in.
    record.characterUIGameObject = &bar;
    const float top = rect.sizeDelta.y / 2;
    engine::Text& title = barText(bar, "Name", Vector2(10, top - 14), Vector2(240, 22));
    if (label)
        title.text = label;
    else
        record.characterNameText = &title;
    for (int i = 0; i < rows; ++i) {
        const float y = top - 40 - 26.0f * static_cast<float>(i);
        SceneObject& row = SceneObject::createTemplate("Stat Row", &bar.transform());
        auto& rowRect = row.addComponent<engine::RectTransform>();
        rowRect.sizeDelta = {250, 22};
        rowRect.anchoredPosition = {0, y};
        turnBasedCombatChararcterUIInfoObject::turnBasedCombatStatUIInfo stat;
        stat.statObject = &row;
        stat.useStatNameText = true;
        stat.statNameText = &barText(row, "Label", Vector2(-100, 0), Vector2(40, 22));
        stat.useStatAmountText = true;
        stat.statAmountText = &barText(row, "Amount", Vector2(100, 0), Vector2(46, 22));
        // Without sliders the row is complete here and its statSlider stays unset, which is also
        // how barReading() knows to leave out the maximum.
        if (!sliders) {
            record.turnBasedCombatStatUIInfoList.push_back(std::move(stat));
            continue;
        }
        SceneObject& sliderObject = SceneObject::createTemplate("Slider", &row.transform());
        auto& area = sliderObject.addComponent<engine::RectTransform>();
        area.sizeDelta = {130, 12};
        area.anchoredPosition = {-5, 0};
        auto& slider = sliderObject.addComponent<engine::Slider>();
        SceneObject& fill = SceneObject::createTemplate("Fill", &sliderObject.transform());
        // The slider shows its value through this rectangle, so the fill starts out stretched over
        // the whole slider area.
        slider.fillRect = &stretch(fill);
        fill.addComponent<engine::Image>().color = fillColour;
        stat.statSlider = &slider;
        record.turnBasedCombatStatUIInfoList.push_back(std::move(stat));
    }
    return bar;
}

// The combat menu's HUD: the Strike button, the two sides' stat bars (the player's at the
// bottom left, the duelist's at the top right) and the result panel with its Leave button.
void buildDuelHud(TurnDuelParts& p, turnBasedCombatUISystem& menu) {
    SceneObject& canvas = menuCanvas("Turn Duel HUD", 35);
    SceneObject& actions =
        menuPanel(canvas, "Turn Duel Actions", Vector2(260, 90), Color(0.08f, 0.1f, 0.14f, 0.9f));
    engine::Button& strike = menuButton(actions, "Duel Strike Button", "Strike", Vector2(0, 0));
    // Kept for two users: the strike command is bound to this object after the HUD is built, and
    // the station clicks it in the player's turn.
    p.strikeButton = &strike.sceneObject();
    // The button passes its own object along with the click, so the menu can tell which button was
    // pressed; addStrikeCommand is given the same object.
    strike.onClick.addPersistentListener(menu, &turnBasedCombatUISystem::checkButtonPressed,
                                         &strike.sceneObject());
    menu.mainActionButtonsPanel = actions.getComponent<engine::RectTransform>();
    // The panel starts hidden, and playerTurn() relies on that: it does not click Strike until the
    // button is active in the hierarchy.
    actions.setActive(false);

    // Makes an empty column for one side's bars. The layout group neither sizes nor stretches its
    // children, so the bars copied into it keep the size worked out in statBarTemplate(), and they
    // stack from the top with a gap of 6.
    const auto barsPanel = [&canvas](const char* name, Vector2 anchor, Vector2 at) {
        SceneObject& o = SceneObject::create(name, &canvas.transform());
        anchoredRect(o, anchor, at, Vector2(260, 200));
        auto& rows = o.addComponent<engine::VerticalLayoutGroup>();
        rows.spacing = 6;
        rows.childControlWidth = rows.childControlHeight = false;
        rows.childForceExpandWidth = rows.childForceExpandHeight = false;
        rows.childAlignment = engine::TextAnchor::UpperCenter;
        return o.getComponent<engine::RectTransform>();
    };
    menu.playerTeamHealthSliderParent =
        barsPanel("Turn Duel Player Bars", Vector2(0, 0), Vector2(150, 120));
    menu.eneyTeamHealthSliderParent =
        barsPanel("Turn Duel Duelist Bars", Vector2(1, 1), Vector2(-150, -120));
    // The player's health has no maximum among his stats: his bar shows the amount alone.
    menu.playerTeamStatsUIPrefab =
        &statBarTemplate("Player Stat Bar", "You", 1, false, Color(0.2f, 0.8f, 0.3f, 1));
    menu.enemyTeamStatsUIPrefab =
        &statBarTemplate("Duelist Stat Bar", nullptr, 2, true, Color(0.9f, 0.25f, 0.2f, 1));
    // The short labels are looked up by stat name, so a key here has to match the name under which
    // a participant lists the stat to show, as in characterStatsToShowList.
    menu.statNameLettersInfoList = {{"Current Health", "HP"}, {kFocus, "FP"}};

    SceneObject& exitPanel =
        menuPanel(canvas, "Turn Duel Result", Vector2(360, 160), Color(0.06f, 0.08f, 0.1f, 0.94f));
    menuLabel(exitPanel, "The duelist is beaten", Vector2(0, 40), 24);
    engine::Button& leave = menuButton(exitPanel, "Duel Leave Button", "Leave", Vector2(0, -30));
    p.leaveButton = &leave.sceneObject();
    leave.onClick.addPersistentListener(
        menu, &turnBasedCombatUISystem::exitFromCombatAfterWinningOrLoosing);
    menu.exitCombatAfterResultPanel = &exitPanel;
    exitPanel.setActive(false);
    // The HUD is the menu's panel: shown while the combat menu is open, hidden once the player
    // leaves it, so that its panels take no clicks meant for later menus.
    menu.menuPanelObject = &canvas;
    // Hidden last, once the panels, buttons and bar columns are in place under it.
    canvas.setActive(false);
}

// The text a participant's bar shows: its name, then each shown row's label and amount.
std::string barReading(const turnBasedCombatUISystem& menu, const SceneObject* owner) {
    // Finds the record by its owner, so one function reads either side. A duelist with 65 of 100
    // health and full focus would read "Turn Duelist, HP 65 of 100, FP 60 of 60"; an owner with no
    // bar yields "no bar".
    for (const auto& record : menu.turnBasedCombatChararcterUIInfoList) {
        if (record.characterUIOwner.get() != owner) continue;
        // The player's template has a fixed title and leaves characterNameText unset, hence the
        // same "You" as a fallback here.
        std::string line = record.characterNameText ? record.characterNameText->text : "You";
        for (const auto& row : record.turnBasedCombatStatUIInfoList) {
            // A row of the bar that has no stat assigned to it is left out of the line.
            if (!row.statAssigned) continue;
            line += std::string(", ") + (row.statNameText ? row.statNameText->text : "") + " " +
                    (row.statAmountText ? row.statAmountText->text : "");
            if (const engine::Slider* slider = row.statSlider.get())
                line += format(" of %.0f", slider->maxValue());
        }
        return line;
    }
    return "no bar";
}

// A command of the duelist: a named order that fires `shots` rounds of his pistol at his turn's
// target and stays in process `seconds`.
void addShotOrder(SceneObject& body, characterToReceiveOrders& orders, playerWeaponsManager* guns,
                  findObjectivesSystem& sense, const char* name, int shots, float seconds) {
    // Each call adds a further action component to the body, so the snap shot and the volley keep
    // their own round counts and durations.
    auto& shoot = body.addComponent<shootFireWeaponSimpleAIAction>();
    shoot.useUpdateSystemCoroutine = true;
    shoot.useAmountOfProjectilesToShoot = true;
    shoot.amountOfProjectilesToShoot = shots;
    // The action and the order that wraps it get the same length; with different values the order
    // would end before the shooting does, or outlast it.
    shoot.shootWeaponDuration = seconds;
    shoot.mainPlayerWeaponsManager = guns;
    shoot.mainFindObjectivesSystem = &sense;
    characterToReceiveOrders::characterOrderInfo order;
    // The name is how the brain's attack of the same name finds this order, so it has to be the
    // one used there.
    order.Name = name;
    order.useOrderActionDuration = true;
    order.orderActionDuration = seconds;
    order.useSimpleAIAction = true;
    order.mainSimpleAIAction = &shoot;
    orders.characterOrderInfoList.push_back(std::move(order));
}

// The duelist's power: one ray bolt from a pool of his own, aimed along his eyes; its command is
// a named order that fires one bolt at his turn's target and stays in process `seconds`.
otherPowers& addSparkOrder(SceneObject& body, characterToReceiveOrders& orders,
                           findObjectivesSystem& sense, float seconds) {
    SceneObject& bolt = SceneObject::createTemplate("Duelist Spark");
    bolt.addComponent<projectileSystem>();
    auto& powers = body.addComponent<otherPowers>();
    powers.usedByAI = true;
    otherPowers::Powers ray;
    ray.Name = kSpark;
    ray.projectile = &bolt;
    ray.numberKey = 1;
    ray.useRayCastShoot = true;
    ray.amountPowerNeeded = kSparkCost;
    ray.projectileDamage = 5;
    // The list stores a copy of the power, so a field set on the local variable after this line
    // would not reach it.
    powers.shootsettings.powersList = {ray};
    powers.shootsettings.powersSlotsAmount = 1;
    powers.shootsettings.powerAmount = powers.shootsettings.maxPowerAmount = kSparkEnergy;
    // The bolt starts from the same point the duelist looks from, and the aiming camera is that
    // point too, so sight and shot share one line.
    powers.shootsettings.shootZone = sense.rayCastPosition;
    powers.mainCameraTransform = sense.rayCastPosition;
    powers.layerToDamage = kPlayerShotLayers;
    powers.regeneratePower = false;
    powers.playerControllerManager = body.getComponent<playerController>();
    powers.playerCollider = body.getComponent<engine::Collider>();
    powers.setPowersModeState(true);
    auto& spark = body.addComponent<shootPowerSimpleAIAction>();
    spark.useUpdateSystemCoroutine = true;
    spark.useAmountOfProjectilesToShoot = true;
    spark.amountOfProjectilesToShoot = 1;
    spark.shootPowerDuration = seconds;
    spark.mainOtherPowers = &powers;
    spark.mainFindObjectivesSystem = &sense;
    characterToReceiveOrders::characterOrderInfo order;
    order.Name = kSpark;
    order.useOrderActionDuration = true;
    order.orderActionDuration = seconds;
    order.useSimpleAIAction = true;
    order.mainSimpleAIAction = &spark;
    orders.characterOrderInfoList.push_back(std::move(order));
    // Handed back so that the build can enter it in the character's registry and keep it in the
    // parts, where watchDuelist() reads the energy left.
    return powers;
}

// Plays the duel as a small state machine. begin() queues the walk and one long wait; watch()
// moves the fight from before to turns when the combat menu opens, and to over when the menu has
// closed and the combat is no longer active, which releases the wait.
class TurnDuelStation : public DuelGroundStation {
  public:
    TurnDuelStation() : DuelGroundStation("turn duel", kTurnDuelStart, kTurnDuelEnd) {}

  private:
    enum class Fight { before, turns, over };
    Fight fight = Fight::before;
    // duelistActing holds the last seen state of the duelist's attack, so that its start and end
    // are each noted once. targetConfirmed blocks a second Return for the same strike.
    bool duelistActing = false, targetConfirmed = false;
    // Each goes true once and stays so: one click on Leave, one note of the result.
    bool leaveClicked = false, resultNoted = false;
    std::string lastCommand;
    // nextMove is the level time before which playerTurn() does nothing.
    float playerHealth = 0, nextMove = 0;

    turnBasedCombatUISystem* menu() const { return duelParts().menu.get(); }
    float healthOfPlayer() const {
        auto* life = sceneObject().getComponent<health>();
        return life ? life->healthAmount : 0;
    }

    // The duelist at his post, awake, and the duel's manager and menu ready for the player.
    void setOut() override {
        TurnDuelParts& p = duelParts();
        // The manager is built switched off; this is where it is turned on and told who the player
        // is, which the build could not do because it gets no player.
        if (turnBasedCombatSystem* manager = p.manager.get()) {
            manager->turnBasedCombatEnabled = true;
            manager->setCurrentPlayer(&sceneObject());
        }
        if (auto* registry = sceneObject().getComponent<playerComponentsManager>()) {
            if (AIAroundManager* around = registry->getAIAroundManager()) {
                // Characters gathered around the player earlier are dropped, so that the duel is
                // not joined by someone met at another station.
                around->clearCharactersAround();
                // With the pilot playing, characters met go to the turn fight from here on; by
                // hand it starts off and keepUpByHand() decides by distance.
                around->sendInfoToTurnBasedCombatSystemEnabled = !playedByHand();
            }
            // The player's bar shows his health.
            if (auto* actions = registry->getTurnBasedCombatActionsSystem())
                actions->characterStatsToShowList = {"Current Health"};
        }
        if (turnBasedCombatUISystem* m = menu())
            m->pauseManager = sceneObject().getComponent<menuPause>();
        if (SceneObject* duelist = p.duelist.get()) duelist->setActive(true);
        if (SceneObject* agent = p.duelistAgent.get()) agent->setActive(true);
        // The sense comes on only after the body is active, the reverse of the build, which
        // disables the sense and then the body.
        if (auto* sense = p.duelist ? p.duelist->getComponent<findObjectivesSystem>() : nullptr)
            sense->setEnabled(true);
    }
    // Played by hand, the characters the player meets go to the turn fight only on the duel's
    // ground: elsewhere the proving ground's fights are fought in real time.
    void keepUpByHand() override {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        AIAroundManager* around = registry ? registry->getAIAroundManager() : nullptr;
        if (!around) return;
        // Height is dropped so that only the distance over the ground counts. At the approach
        // point (-64, 74) the offset from the post is 6 and -16, about 17.1, within the reach of
        // 20; at the walkway's north end (-53, 68) it is 17 and -22, about 27.8, so fights there
        // stay in real time.
        Vector3 off = transform().position() - kDuelistPost;
        off.y = 0;
        around->sendInfoToTurnBasedCombatSystemEnabled = off.magnitude() < kDuelGroundReach;
    }

    void begin() override {
        // The baseline that watch() compares with to tell a hit.
        playerHealth = healthOfPlayer();
        note("the duelist waits at the ground's north end" +
             format(", the player comes with health %.0f", playerHealth));
        walkOntoGround();
        walk(kApproach, "walk towards the duelist");
        walk(kSightSpot, "walk north into the duelist's sight");
        // Holds the queue for the whole fight: nothing in the queue itself ends it, only watch()
        // setting the state to over.
        actions.push_back({0, [this] { return fight == Fight::over; }});
        // Undoes what setOut() switched on, before the walk home, so that enemies met after the
        // duel do not start another fight in turns.
        actions.push_back({0.5f, [this] {
                               if (turnBasedCombatSystem* manager = duelParts().manager.get())
                                   manager->turnBasedCombatEnabled = false;
                               if (auto* registry =
                                       sceneObject().getComponent<playerComponentsManager>())
                                   if (AIAroundManager* around = registry->getAIAroundManager())
                                       around->sendInfoToTurnBasedCombatSystemEnabled = false;
                               return true;
                           }});
        walkHome();
    }

    void watch() override {
        turnBasedCombatUISystem* m = menu();
        // Once the fight is over this returns at once, so hits taken on the way home are not
        // noted.
        if (!m || fight == Fight::over) return;
        const float health = healthOfPlayer();
        // A drop of 0.01 or less is taken as rounding. The baseline follows the health both ways,
        // so after healing from 60 to 80 a fall to 75 still counts as a hit.
        if (health < playerHealth - 0.01f) note(format("the player is hit, health %.0f", health));
        playerHealth = health;
        // The call that sees the menu open only records the switch; watching the duelist and
        // taking turns begin with the next call.
        if (fight == Fight::before) {
            if (!m->menuOpened) return;
            fight = Fight::turns;
            note("the fight switches into turns");
            return;
        }
        // A closed menu alone does not end the fight. While the combat is still active this just
        // waits, and the fight is over only when both have ended.
        if (!m->menuOpened) {
            if (!m->combatActive) {
                note("the combat is over, the camera is back with the player");
                fight = Fight::over;
            }
            return;
        }
        // Comes before the check for a finished combat, so that an order of the duelist ending
        // together with the combat is still noted.
        watchDuelist(*m);
        if (m->combatFinished) {
            if (!resultNoted) {
                resultNoted = true;
                note(std::string(m->combatWinned ? "the combat is won" : "the combat is lost") +
                     ", the duelist's bar: " + barReading(*m, duelParts().duelist.get()));
            }
            // If the click does not succeed it is tried again on the next call. After it has, this
            // branch only returns until the menu closes and the check above ends the fight.
            if (!leaveClicked &&
                click(duelParts().leaveButton.get(), "click Leave on the result panel"))
                leaveClicked = true;
            return;
        }
        // The player may act only when the characters are in place, the turn is his team's, and no
        // command is running or about to run.
        if (m->checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel ||
            !m->currentTurnForPlayerTeam || m->playingCommandActive ||
            m->delayToActivateCommandActive)
            return;
        playerTurn(*m);
    }

    // What the duelist's brain does in his turn, and the bars as it ends.
    void watchDuelist(turnBasedCombatUISystem& m) {
        AITurnBasedCombatSystemBrain* brain = duelParts().brain.get();
        if (!brain) return;
        // Compared with the last seen state, this gives two moments: false to true is a command
        // starting, true to false is one ending.
        const bool acting = brain->currentAttackInProcess;
        if (acting && !duelistActing) {
            note("the duelist's brain picks " + brain->currentCommandName +
                 (brain->currentCommandName == lastCommand ? ", the same as before"
                                                           : std::string()));
            // Updated only after the note above has compared the new command with the previous
            // one; set earlier, each command would read as the same as before.
            lastCommand = brain->currentCommandName;
            note("the duelist's bar: " + barReading(m, duelParts().duelist.get()));
        }
        if (!acting && duelistActing) {
            // The energy is read after the order has ended, so a spark already fired shows in it:
            // 25 of the 50 after the first.
            const otherPowers* powers = duelParts().powers.get();
            note("the duelist's order is over, the turn goes on: the player's bar: " +
                 barReading(m, &sceneObject()) +
                 format("; his energy %.0f", powers ? powers->shootsettings.powerAmount : 0));
        }
        duelistActing = acting;
    }

    // The player's turn: Strike on the HUD, then Return to strike the target it picked.
    void playerTurn(turnBasedCombatUISystem& m) {
        // A move at a time: the menu takes a frame or two to answer a click or a key.
        if (levelTime() < nextMove) return;
        // A strike takes two moves on separate calls. The click on Strike brings the menu to
        // target selection, and this branch then confirms the target the menu holds.
        if (m.selectingTargetForCommandActive) {
            // Selection can still be active for a while after the key is pressed; without this a
            // second Return would follow.
            if (targetConfirmed) return;
            SceneObject* target = m.currentCharacterTargetInfo.mainGameObject.get();
            if (tap(engine::KeyCode::Return,
                    "press Return, strike " + (target ? target->name() : std::string("nobody"))))
                targetConfirmed = true;
            // Set whether or not the key went through, so a failed press is repeated half a second
            // later and not on the next call.
            nextMove = levelTime() + 0.5f;
            return;
        }
        SceneObject* strike = duelParts().strikeButton.get();
        // The button has to be active and the menu's flag for the panel's initial position set
        // before a click is tried.
        if (!strike || !strike->activeInHierarchy() ||
            !m.initialPositionMainActionButtonsPanelAdjusted)
            return;
        // A new strike starts here, so the Return for its target is allowed again.
        targetConfirmed = false;
        if (click(strike, "click Strike on the combat HUD")) nextMove = levelTime() + 0.5f;
    }
};

}  // namespace

void buildTurnDuelStation(std::vector<std::string>& journal) {
    TurnDuelParts& p = duelParts();
    // The static parts may still hold an earlier build's objects and positions; clearing them
    // keeps the station from acting on those.
    p = {};
    provingDuelGround();

    aiCharacterParts parts = buildAICharacter("Turn Duelist", kBanditFaction, 1, kDuelistPost, 180);

    // Down, he stays down after a load.

    if (parts.life) makeCharacterPersistent(*parts.life);
    SceneObject& body = *parts.body;
    findObjectivesSystem& sense = *parts.core;
    // The player's last spot (-69, 81) is about 9.1 from the post at (-70, 90), inside this radius
    // of 12, while the approach point is about 17.1 away and outside it. The fight is therefore
    // meant to start on the last leg of the walk, not before.
    sense.fovRadius = 12;
    sense.canHearNoises = false;
    sense.alertFactionOnSpotted = false;
    // He fights in turns only: his pistol stays quiet until his brain runs a command.
    if (parts.brain) parts.brain->attackEnabled = false;
    auto* registry = body.getComponent<playerComponentsManager>();
    auto* guns = body.getComponent<playerWeaponsManager>();
    p.weapons = guns;

    // His stats: health (its maximum the health's own) and the focus his volley costs.
    auto& stats = body.addComponent<playerStatsSystem>();
    health& life = *parts.life;
    // Both names are set alike, so he is called the same whether he is shown as friend or foe.
    life.settings.allyName = life.settings.enemyName = "Turn Duelist";
    // Returns the new stat's index and not a reference, because a later push_back can move the
    // list's storage and leave a reference dangling.
    const auto stat = [&stats](const std::string& name, float value) {
        playerStatsSystem::statInfo s;
        s.Name = name;
        s.currentValue = value;
        stats.statInfoList.push_back(std::move(s));
        return stats.statInfoList.size() - 1;
    };
    // When the health gives no maximum above zero, its present amount serves as the maximum, so
    // the bar has a range to show.
    stat(life.maxHealthStatName,
         life.maxHealthAmount > 0 ? life.maxHealthAmount : life.healthAmount);
    const size_t current = stat(life.healthStatName, life.healthAmount);
    const size_t focus = stat(kFocus, kDuelistFocus);
    // The two stats are limited in different ways: health takes its maximum from another stat,
    // looked up by name, while focus has the fixed limit of 60.
    stats.statInfoList[current].useMaxAmount = true;
    stats.statInfoList[current].useOtherStatAsMaxAmount = true;
    stats.statInfoList[current].otherStatAsMaxAmountName = life.maxHealthStatName;
    stats.statInfoList[focus].useMaxAmount = true;
    stats.statInfoList[focus].maxAmount = kDuelistFocus;
    life.playerStatsManager = &stats;

    // His part in turn fights: his own team, which takes the first turn.
    auto& actions = body.addComponent<turnBasedCombatActionsSystem>();
    actions.mainTransform = &body.transform();
    actions.movementSpeed = 4;
    // The order of this list is the order of the two rows in his bar, health first and then focus.
    actions.characterStatsToShowList = {life.healthStatName, kFocus};
    auto& team = body.addComponent<turnBasedCombatTeamInfo>();
    team.addCharacterToTeamList(&body);
    team.isTeamLeader = true;
    team.thisTeamAlwaysSelectFirst = true;
    team.useTeamPositionDataName = true;
    // Has to equal the name given to the position record further down; the name is the only thing
    // here that ties the team to its line.
    team.teamPositionDataName = "Duelist Line";

    // His commands, as orders that fire his pistol.
    auto& orders = body.addComponent<characterToReceiveOrders>();
    // The last two values are rounds and seconds: one round in an order of 2 seconds, then three
    // rounds in one of 3 seconds.
    addShotOrder(body, orders, guns, sense, kSnapShot, 1, 2);
    addShotOrder(body, orders, guns, sense, kVolley, 3, 3);
    otherPowers& powers = addSparkOrder(body, orders, sense, 2);
    // Replaces whatever power system the registry held, so code that goes through the registry
    // reaches the one his spark order fires.
    if (registry) registry->mainOtherPowers = &powers;
    p.powers = &powers;

    // His brain: two categories, his shots (the volley costs focus and comes after a breath) and
    // his power.
    auto& brain = body.addComponent<AITurnBasedCombatSystemBrain>();
    brain.attackEnabled = true;
    brain.minWaitToActivateAttack = 0.8f;
    // An attack here holds only a name and its conditions. The firing is done by the order of the
    // same name in the characterToReceiveOrders linked below, so an attack without a matching
    // order would have nothing to run.
    AITurnBasedCombatSystemBrain::turnBasedCombatAttackCategoryInfo shots;
    shots.Name = "Shots";
    AITurnBasedCombatSystemBrain::turnBasedCombatAttackInfo snap;
    snap.Name = kSnapShot;
    AITurnBasedCombatSystemBrain::turnBasedCombatAttackInfo volley;
    volley.Name = kVolley;
    volley.useDelayToActivateAttack = true;
    volley.delayToActivateAttack = 0.8f;
    // Ties the volley to the focus stat: 30 a time from 60 leaves 0 after two, short of the amount
    // a third would need. The snap shot sets no such condition.
    volley.useStatToUseAction = true;
    volley.statNameToUseAction = kFocus;
    volley.statAmountToUseAction = kVolleyCost;
    // The list copies both attacks, so their fields have to be filled in before this line; the
    // same goes for the two categories put into the brain below.
    shots.turnBasedCombatAttackInfoList = {snap, volley};
    AITurnBasedCombatSystemBrain::turnBasedCombatAttackCategoryInfo sparks;
    sparks.Name = "Powers";
    AITurnBasedCombatSystemBrain::turnBasedCombatAttackInfo spark;
    spark.Name = kSpark;
    sparks.turnBasedCombatAttackInfoList = {spark};
    brain.turnBasedCombatAttackCategoryInfoList = {shots, sparks};
    brain.mainFindObjectivesSystem = &sense;
    brain.mainAINavmeshManager = parts.nav;
    brain.mainPlayerController = body.getComponent<playerController>();
    brain.mainCharacterToReceiveOrders = &orders;
    brain.mainTurnBasedCombatActionsSystem = &actions;
    brain.mainPlayerStatsSystem = &stats;
    brain.mainHealth = &life;
    // Closes the chain of links: the sense reaches the behaviour, the behaviour the brain, and the
    // brain the orders and the actions system, which in turn points back at the brain and the
    // orders. A link left out breaks the path from spotting the player to firing a command.
    auto& behaviour = body.addComponent<turnBasedCombatAIBehavior>();
    behaviour.mainAITurnBasedCombatSystemBrain = &brain;
    sense.turnBasedCombatAIBehavior = &behaviour;
    actions.mainAITurnBasedCombatSystemBrain = &brain;
    actions.mainCharacterToReceiveOrders = &orders;
    p.brain = &brain;
    p.duelist = &body;
    // Other code finds a character's systems through this registry, as the station does for the
    // player, so the components added here are entered in it by hand.
    if (registry) {
        registry->mainTurnBasedCombatActionsSystem = &actions;
        registry->mainTurnBasedCombatTeamInfo = &team;
        registry->mainPlayerStatsSystem = &stats;
        registry->mainCharacterToReceiveOrders = &orders;
        // Health and sense may already be entered, so they are filled in only where the entry is
        // empty.
        if (!registry->mainHealth) registry->mainHealth = &life;
        if (!registry->mainFindObjectivesSystem) registry->mainFindObjectivesSystem = &sense;
    }
    // Spotting the player puts him among the characters around the player, which starts the
    // fight; a hit refreshes the bars.
    sense.useEventOnSpotted = true;
    // The references stay good because the listener belongs to the sense, which is itself a
    // component of this body. A target without the Player tag is ignored, and one without a
    // registry or an around manager starts nothing.
    sense.eventOnSpotted.addListener([&body, &sense] {
        SceneObject* target = sense.getCurrentTargetToAttack();
        if (!target || target->tag() != "Player") return;
        if (auto* r = target->getComponent<playerComponentsManager>())
            if (AIAroundManager* around = r->getAIAroundManager())
                around->addCharacterAround(&body.transform());
    });
    // Holds a Ref and not a plain pointer, so damage arriving after the actions system is gone
    // does nothing.
    life.eventOnDamage.addListener([own = engine::Ref<turnBasedCombatActionsSystem>(&actions)] {
        if (turnBasedCombatActionsSystem* a = own.get()) a->checkTurnBasedCombatOnDamageReceived();
    });
    sense.setEnabled(false);
    body.setActive(false);
    // The agent is a separate object, so switching the body off does not cover it; it is kept in
    // the parts for setOut() to wake along with him.
    p.duelistAgent = SceneObject::find("Turn Duelist Agent");
    if (SceneObject* agent = p.duelistAgent.get()) agent->setActive(false);

    // The duel's manager, off outside the window: his line facing the player's spot, and the
    // view above the player's right shoulder.
    p.duelistLine.Name = "Duelist Line";
    // One place for a team of one: 6 along z and turned 180 degrees, so that he looks back along
    // the line. A second duelist would need a second entry.
    p.duelistLine.turnBasedCombatCharacterPositionsInfoList = {
        {Vector3(0, 0, 6), Vector3(0, 180, 0)}};
    auto& manager =
        addTurnCombatManager(p.duelistLine, p.playerSpot, "Turn Duel View", Vector3(4, 4, -4));
    // Stays off until setOut(), so meeting enemies before this station does not start a fight in
    // turns here.
    manager.turnBasedCombatEnabled = false;
    p.manager = &manager;

    // The combat menu: the player's one command, a strike at the chosen target.
    auto& menu = addTurnCombatMenu("Turn Duel Menu", manager);
    p.menu = &menu;
    // Has to run before the strike command is added, because it creates the button that the
    // command is bound to; before it, p.strikeButton is empty.
    buildDuelHud(p, menu);
    // At 35 a strike, a health of 100 would take three: 35, 70, then 105.
    addStrikeCommand(menu, p.strikeButton, kStrikeDamage);
    journal.push_back(
        "proving: a duelist who fights in turns stands north of the bank's ground at z 90");
}

void playTurnDuelStation(LevelPlayer& player) {
    // The station writes to the player's own journal through a pointer, so the player's record has
    // to outlive the component.
    player.object.addComponent<TurnDuelStation>().journal = &player.journal;
}

}  // namespace content
