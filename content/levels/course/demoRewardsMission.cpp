/*
 * Offers a supplies mission on the board, pays for it through a Claim or Double button, and
 * scripts one run of it. The build step makes the mission and a switched-off drop and leaves
 * references in supplies(); a second step fits the complete panel with its buttons and adds the
 * driver to the player. When the window opens, the driver numbers the mission, lists it on the
 * board and switches the drop on. Walking into the drop completes the objective, the panel opens,
 * and a button there leads to the payment, which the driver measures as a wallet difference. The
 * build must have run before the window opens.
 */
#include "content/levels/course/demoRewardsMission.h"

#include <algorithm>

#include "content/levels/areaDriver.h"
#include "content/levels/course/demoProgression.h"
#include "content/missions/missionTexts.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/layerMask.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/vendors/currencySystem.h"
#include "src/mobile/ads/GameAdsController.h"
#include "src/mobile/rewards/MissionRewardMultiplier.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "src/progression/missions/setMissionSubObjectiveStateRemotelySystem.h"
#include "src/progression/objectiveManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The objective's key. It is stored in the objective and in the setter on the drop, and the two
// texts must match for the drop to complete the right objective.
constexpr const char* kReachDrop = "Reach the supply drop";
// The drop's trigger is centred here and measures 1.5 by 2 on the ground, so it spans x -2.75 to
// -1.25 and z -3.5 to -1.5; walking to this spot takes the player inside.
const Vector3 kDrop(-2, 0, -2.5f);
const Vector3 kBoard(kBoardX, 0, kBoardZ);

// The mission and the drop, kept while they wait for the window (the drop is switched off).
struct SuppliesObjects {
    engine::Ref<objectiveEventSystem> mission;
    engine::Ref<SceneObject> drop;
    engine::Ref<setMissionSubObjectiveStateRemotelySystem> setter;
};
SuppliesObjects& supplies() {
    // One set for the whole program, overwritten by each build. The users below check the
    // references for null before they touch them.
    static SuppliesObjects objects;
    return objects;
}

// The supply drop: the player walking in completes the mission's one objective by its key.
class SupplyDrop : public engine::Behaviour {
  public:
    engine::Ref<setMissionSubObjectiveStateRemotelySystem> setter;

    void onTriggerEnter(engine::Collider& other) override {
        // Other colliders that enter the volume are passed over, so nothing but the player can
        // finish the mission here.
        if (!other.sceneObject().compareTag("Player")) return;
        if (auto* s = setter.get()) s->addSubObjectiveCompleteRemotely();
    }
};

// Finds the board by its object name among the stations the objective manager lists, skipping
// empty entries. Gives null when there is no manager or no station of that name, and then no
// mission is offered.
objectiveStationSystem* missionBoard() {
    objectiveManager* manager = objectiveManager::Instance();
    if (!manager) return nullptr;
    for (const auto& station : manager->objectiveStationSystemList)
        if (station && station->sceneObject().name() == "Mission Board") return station.get();
    return nullptr;
}

// The board takes the mission when the window opens (so the board's own window lists only its
// first two), numbered after every mission of the level.
void offerOnTheBoard() {
    objectiveEventSystem* mission = supplies().mission.get();
    objectiveStationSystem* board = missionBoard();
    if (!mission || !board) return;
    // The board stands from its own window on; a level played from this window sets it up.
    if (!board->sceneObject().activeSelf()) board->sceneObject().setActive(true);
    // A mission already on the board is left as it is, number included, so calling this twice does
    // not list it twice.
    const auto& listed = board->objectiveInfoList;
    if (std::any_of(listed.begin(), listed.end(), [mission](const auto& entry) {
            return entry.mainObjectiveEventSystem.get() == mission;
        }))
        return;
    // One above the highest number of the other missions: with 0, 1 and 4 taken it becomes 5, with
    // no others it stays 0. The mission itself is left out, or its own old number would push the
    // result up.
    int next = 0;
    for (objectiveEventSystem* other : engine::findObjectsOfType<objectiveEventSystem>(true))
        if (other != mission) next = std::max(next, other->missionID + 1);
    mission->assignIDToMission(next);
    // The setter on the drop must carry the same number as the mission. It is reached through the
    // kept reference, because the drop is still switched off at this point.
    if (auto* setter = supplies().setter.get()) setter->missionID = next;
    // Added last, when the number is already in place.
    board->addMission(*mission);
}

// Coins as a whole number, cut and not rounded; a missing registry or currency system gives 0.
int walletOf(const SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    currencySystem* money = registry ? registry->getCurrencySystem() : nullptr;
    return money ? static_cast<int>(money->getCurrentMoneyAmount()) : 0;
}

// Opens the area once and then plays it step by step; in play by hand it opens the area and leaves
// the steps to the player.
class MissionRewardDriver : public AreaDriver {
  public:
    MissionRewardDriver() : AreaDriver("mission reward") {}
    engine::Ref<objectiveStationUISystem> menu;

    // The menu's pause hub, device user and log are added after the progression; the board's
    // own area wires them the same way, so the board works from either window.
    void start() override {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        objectiveStationUISystem* m = menu.get();
        if (!registry || !m) return;
        // Each link is filled just when it is empty, so whichever driver starts first sets it and
        // the other leaves it alone.
        if (!m->pauseManager) m->pauseManager = registry->getPauseManager();
        if (!m->usingDevicesManager) m->usingDevicesManager = registry->getUsingDevicesSystem();
        if (!m->mainObjectiveLogSystem)
            m->mainObjectiveLogSystem = registry->getObjectiveLogSystem();
    }

    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Outside the half-open window from kMissionRewardStart to kMissionRewardEnd nothing
        // happens, unless the game is played by hand, when the time is not looked at.
        if (!AreaDriver::playedByHand() && (now < kMissionRewardStart || now >= kMissionRewardEnd))
            return;
        if (!started) {
            started = true;
            offerOnTheBoard();
            // Switched on after the mission has its number, so the setter already holds that
            // number when the trigger can first fire.
            if (SceneObject* drop = supplies().drop.get()) drop->setActive(true);
            if (AreaDriver::playedByHand()) return;
            // The list of steps is filled before startActions sets it going.
            script();
            startActions(now);
        }
        stepActions(now);
    }

  private:
    bool started = false;
    int walletBefore = 0;

    objectiveStationUISystem* stationMenu() const { return menu.get(); }
    // The clickable object of the menu slot whose objective name matches. Null when the menu is
    // gone or does not list the mission, which the caller takes as not ready.
    SceneObject* entryOf(const std::string& name) const {
        if (objectiveStationUISystem* m = stationMenu())
            for (const auto& slot : m->objectiveSlotInfoList)
                if (slot.objectiveName == name) return slot.objectiveSlotGameObject.get();
        return nullptr;
    }
    // A missing object, one without a Button and a button that is greyed out all give false, so
    // the script then falls back to Claim.
    static bool interactable(const char* name) {
        SceneObject* o = SceneObject::find(name);
        auto* button = o ? o->getComponent<engine::Button>() : nullptr;
        return button && button->interactable();
    }

    // Fills the steps of the run. Each returns false while what it needs is not there yet, such as
    // an open menu or a closed panel, and true or the result of its click or walk otherwise.
    void script() {
        actions = {
            {0.2f, [this] { return walkTo(kBoard, "walk to the mission board"); }},
            {0.2f,
             [this] {
                 // The order of the two matters: the key is not pressed until the player stands
                 // within 0.7 of the board.
                 return standsAt(kBoard, 0.7f) &&
                        tap(engine::KeyCode::E, "press the use key at the mission board");
             }},
            {0.6f,
             [this] {
                 objectiveStationUISystem* m = stationMenu();
                 SceneObject* entry = entryOf(kSuppliesMission);
                 // The menu has to be open and list the mission before the click; the entry is
                 // looked up anew at each call.
                 if (!m || !m->menuOpened || !entry) return false;
                 return click(entry,
                              std::string("click the board entry \"") + kSuppliesMission + "\"");
             }},
            {0.5f,
             [this] {
                 return click(SceneObject::find("Accept Mission Button"),
                              std::string("click Accept on \"") + kSuppliesMission + "\"");
             }},
            {1.0f,
             [this] { return click(SceneObject::find("Close Board Button"), "click Close"); }},
            {0.3f,
             [this] {
                 objectiveStationUISystem* m = stationMenu();
                 if (!m || m->menuOpened) return false;
                 // Read after the mission is accepted and before the walk to the drop, so the
                 // later difference covers the payment and not what came earlier.
                 walletBefore = walletOf(sceneObject());
                 return walkTo(kDrop, "walk to the supply drop");
             }},
            {0.2f,
             [this] {
                 objectiveStationUISystem* m = stationMenu();
                 // The open panel is itself the sign that the drop worked, so the player's
                 // position is not tested here.
                 if (!m || !m->isMissionCompletePanelOpen()) return false;
                 note(std::string("the mission complete panel offers Claim and Double; Double ") +
                      (interactable("Double Reward Button") ? "can be clicked"
                                                            : "waits for a video"));
                 return true;
             }},
            {1.0f,
             [this] {
                 // The video when the stand-in can show one, else the reward once.
                 if (interactable("Double Reward Button"))
                     return click(SceneObject::find("Double Reward Button"),
                                  "click Double: a rewarded video of the ad stand-in");
                 return click(SceneObject::find("Claim Reward Button"), "click Claim");
             }},
            {1.5f,
             [this] {
                 objectiveStationUISystem* m = stationMenu();
                 // The wallet is not read until the panel has closed, since the button click alone
                 // does not show that a payment was made.
                 if (!m || m->isMissionCompletePanelOpen()) return false;
                 // With a reward of 40, a wallet going from 25 to 105 gained 80 and is noted as
                 // doubled, and one going to 65 gained 40 and is noted as once. Other amounts, 0
                 // included, are noted as not the reward.
                 const int gained = walletOf(sceneObject()) - walletBefore;
                 note("the panel closed; the wallet got " + std::to_string(gained) + " (" +
                      (gained == 2 * kSuppliesReward ? "the reward doubled"
                       : gained == kSuppliesReward   ? "the reward once"
                                                     : "not the reward") +
                      ")");
                 return true;
             }},
            {0.2f, [this] { return walkTo(Vector3(0, 0, -2.5f), "walk back along the strip"); }},
        };
    }
};

// The panel's reward doubler and its two buttons under the panel's texts.
void addRewardDoubler(objectiveStationUISystem& menu) {
    SceneObject* panel = menu.missionCompletePanel.get();
    // A panel that already has the doubler is left alone, so a second call adds no second pair of
    // buttons.
    if (!panel || panel->getComponent<MissionRewardMultiplier>()) return;
    // Resized to hold the row of buttons, whose centres lie 270 apart.
    if (auto* rect = panel->getComponent<engine::RectTransform>())
        rect->sizeDelta = Vector2(560, 300);
    SceneObject& group = SceneObject::create("Mission Reward Buttons", &panel->transform());
    group.addComponent<engine::RectTransform>().anchoredPosition = Vector2(0, -100);
    engine::Button& claim = menuButton(group, "Claim Reward Button", "Claim", Vector2(-135, 0));
    engine::Button& twice = menuButton(group, "Double Reward Button", "Double", Vector2(135, 0));
    // Added after the buttons because it is handed their objects; the clicks are then wired back
    // to its two claim methods.
    auto& doubler = panel->addComponent<MissionRewardMultiplier>();
    doubler.uiSystem = &menu;
    doubler.standardButton = &claim.sceneObject();
    doubler.doubleWithAdsButton = &twice.sceneObject();
    doubler.rewardGroupContainer = &group;
    claim.onClick.addPersistentListener(doubler, &MissionRewardMultiplier::ClaimStandard);
    twice.onClick.addPersistentListener(doubler, &MissionRewardMultiplier::ClaimDoubleWithAds);
}

}  // namespace

void buildMissionRewardArea(std::vector<std::string>& journal) {
    SceneObject& holder = SceneObject::create("Supplies Mission");
    auto& mission = holder.addComponent<objectiveEventSystem>();
    mission.generalObjectiveName = kSuppliesMission;
    mission.generalObjectiveDescription = "Fetch the supplies from the drop";
    mission.objectiveFullDescription = "Walk to the supply drop west on the strip.";
    mission.objectiveLocaltion = "The Strip";
    // The text is made from the same constant the payment uses, so what the panel promises and
    // what is paid stay equal.
    mission.objectiveRewards = std::to_string(kSuppliesReward) + " coins";
    mission.showMissionAcceptedPanel = true;
    // The reward waits for the complete panel's Claim or Double.
    mission.giveRewardOnObjectiveComplete = false;
    mission.showMissionCompletePanel = true;
    mission.useEventObjectiveCompleteReward = true;
    // Pays one reward each time the event is raised, to the player handed in. A null player, or
    // one without a registry or currency system, gets nothing. Doubling is not decided here but by
    // the button chosen on the panel.
    mission.eventObjectiveCompleteReward.addListener([](SceneObject* player) {
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        if (currencySystem* money = registry ? registry->getCurrencySystem() : nullptr)
            money->increaseTotalMoneyAmount(static_cast<float>(kSuppliesReward), 0);
    });
    objectiveEventSystem::objectiveInfo drop;
    drop.Name = drop.objectiveName = kReachDrop;
    drop.objectiveDescription = "Reach the supply drop";
    // The list is replaced by this single entry, so there is no other objective left to complete.
    mission.objectiveInfoList = {drop};
    showMissionTextsOnHud(mission);
    supplies().mission = &mission;

    SceneObject& place = SceneObject::create("Supply Drop");
    // Raised by 1 because the volume is 2 high and centred on its object: it reaches from the
    // ground up to 2.
    place.transform().setPosition(kDrop + Vector3(0, 1, 0));
    place.addComponent<engine::BoxCollider>(Vector3(1.5f, 2, 2)).setIsTrigger(true);
    place.setLayer(engine::LayerMask::nameToLayer("Ignore Raycast"));
    auto& setter = place.addComponent<setMissionSubObjectiveStateRemotelySystem>();
    setter.missionScene = -1;
    // The mission's number is not set here; offerOnTheBoard gives it when the window opens, once
    // the level's other missions have theirs.
    setter.subObjectiveName = kReachDrop;
    place.addComponent<SupplyDrop>().setter = &setter;
    supplies().drop = &place;
    supplies().setter = &setter;
    // Switched off after the references are stored; the driver uses them to reach the drop and its
    // setter later.
    place.setActive(false);
    journal.push_back(std::string("Mission reward built: \"") + kSuppliesMission +
                      "\" for the board, its supply drop");
}

void addMissionRewardDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* menu = player.getComponent<objectiveStationUISystem>();
    // A player without the station menu gets neither the buttons nor the driver, and the mission
    // is then not offered.
    if (!menu) return;
    addRewardDoubler(*menu);
    auto& driver = player.addComponent<MissionRewardDriver>();
    // Kept as a pointer, so the journal must live as long as the driver does.
    driver.journal = &journal;
    driver.menu = menu;
}

}  // namespace content
