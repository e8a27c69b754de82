#include "content/levels/proving/deepSouthGround/provingBladeDrills.h"

#include <cstdio>
#include <string>
#include <tuple>

#include "content/items/demoItemIcons.h"
#include "content/levels/proving/deepSouthGround/provingDeepSouth.h"
#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/engine.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeWeaponAttackInfo.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;
using Weapon = grabPhysicalObjectMeleeAttackSystem;
using Runner = grabbedObjectMeleeAttackSystem;

constexpr const char* kSabre = "Drill Sabre";
constexpr const char* kStanceBlade = "Stance Blade";
constexpr const char* kSabreRack = "Drill Sabre Rack";
constexpr const char* kStanceRack = "Stance Blade Rack";
constexpr const char* kGroup = "Melee Drills";
// The sabre's extra actions, each the attack of that type.
constexpr const char* kThrust = "Thrust";
constexpr const char* kSweep = "Sweep";
// The stance blade's sets.
constexpr const char* kQuickSet = "Quick Stance";
constexpr const char* kHeavySet = "Heavy Stance";

// Each rack stands east of where the player takes its blade; its dummy is south of that spot.
const Vector3 kSabreRackAt(3.3f, 0, -150);
const Vector3 kSabreTake(2.4f, 0, -150);
const Vector3 kSabreStand(2.4f, 0, -152);
const Vector3 kSabreDummy(2.4f, 1, -153.4f);
const Vector3 kStanceRackAt(9.3f, 0, -150);
const Vector3 kStanceTake(8.4f, 0, -150);
const Vector3 kStanceStand(8.4f, 0, -152);
const Vector3 kStanceDummy(8.4f, 1, -153.4f);

struct DrillParts {
    engine::Ref<health> sabreDummy, stanceDummy;
    engine::Ref<SceneObject> icon;
    engine::Ref<engine::RawImage> iconImage;
};
DrillParts& drillParts() {
    static DrillParts parts;
    return parts;
}

// A swing of `type` and `damage`, played as the animator state `state`; its window opens at
// 0.3 and closes at 0.8 of the swing.
Weapon::attackInfo swing(const char* name, const char* type, const char* state, float damage) {
    Weapon::attackInfo a;
    a.Name = name;
    a.attackType = type;
    a.attackDamage = damage;
    a.attackDuration = 0.5f;
    a.useCustomAction = true;
    a.customActionName = state;
    Weapon::damageTriggerActiveInfo on;
    on.delayToActiveTrigger = 0.3f;
    Weapon::damageTriggerActiveInfo off;
    off.delayToActiveTrigger = 0.8f;
    off.activateDamageTrigger = false;
    a.damageTriggerActiveInfoList = {on, off};
    return a;
}

// The blade of `name`, the training sword's shape with a blade of `colour`, held with the
// profile of its own name.
SceneObject& bladeTemplate(const char* name, Color colour) {
    SceneObject& blade = createTrainingSwordTemplate(kTriggerVolumeLayer);
    blade.setName(name);
    SceneObject& edge =
        SceneObject::createTemplate(std::string(name) + " Edge", &blade.transform());
    edge.transform().setLocalPosition(Vector3(0, 0, 0.55f));
    giveBoxLook(edge, Vector3(0.07f, 0.03f, 0.82f));
    giveColourLook(edge, colour, (std::string(name) + " Edge").c_str());
    auto* weapon = blade.getComponent<Weapon>();
    weapon->weaponName = name;
    weapon->weaponInfoName = name;
    for (Weapon::attackInfo& a : weapon->attackInfoList) a.staminaUsedOnAttack = 0;
    return blade;
}

// The sabre: its regular swings, and a thrust and a sweep that only its extra actions start,
// each action with its icon.
SceneObject& sabreTemplate(Runner& runner) {
    SceneObject& blade = bladeTemplate(kSabre, Color(0.8f, 0.75f, 0.5f, 1));
    auto* weapon = blade.getComponent<Weapon>();
    weapon->attackInfoList.push_back(swing("Sabre Thrust", kThrust, "Melee Slash Right", 20));
    weapon->attackInfoList.push_back(swing("Sabre Sweep", kSweep, "Melee Chop", 30));
    weapon->useExtraActions = true;
    for (const char* type : {kThrust, kSweep}) {
        Weapon::extraActionMeleeWeaponInfo action;
        action.Name = type;
        action.useActionIcon = true;
        action.actionIcon = itemIcon(type);
        action.useEventOnActivateAction = true;
        action.eventOnActivateAction.addPersistentListener(
            runner, &Runner::activateGrabbedObjectMeleeAttack, std::string(type));
        weapon->extraActionMeleeWeaponInfoList.push_back(std::move(action));
    }
    return blade;
}

meleeWeaponAttackInfo& attackSet(const char* name, std::vector<Weapon::attackInfo> attacks) {
    auto& set = engine::Engine::current()->createAsset<meleeWeaponAttackInfo>();
    set.Name = name;
    set.mainMeleeWeaponInfo.mainAttackInfoList = std::move(attacks);
    return set;
}

// The HUD's extra action icon, low in the middle of the screen.
void addExtraActionIcon(Runner& runner) {
    SceneObject& canvas = menuCanvas("Extra Action HUD", 4);
    SceneObject& icon = SceneObject::create("Extra Action Icon", &canvas.transform());
    anchoredRect(icon, {0.5f, 0.16f}, {0, 0}, {40, 40});
    auto& image = icon.addComponent<engine::RawImage>();
    icon.setActive(false);
    runner.showExtraActionIconTexture = true;
    runner.extraActionIconGameObject = &icon;
    runner.extraActionRawImage = &image;
    drillParts().icon = &icon;
    drillParts().iconImage = &image;
}

// The player's side: both blades among the melee weapons the manager can make, their profiles
// (the sabre is not thrown: its extra actions take the throw's place while it is drawn; the
// stance blade starts with its quick set), the HUD's icon and the keys.
void addDrillBlades(SceneObject& player) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<Runner>();
    if (!manager || !runner) return;
    SceneObject& sabre = sabreTemplate(*runner);
    SceneObject& stance = bladeTemplate(kStanceBlade, Color(0.5f, 0.7f, 0.9f, 1));
    for (SceneObject* blade : {&sabre, &stance})
        manager->meleeWeaponPrefabInfoList.push_back(
            {blade->name(), blade, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});

    Runner::grabbedWeaponInfo sabreProfile;
    sabreProfile.Name = kSabre;
    sabreProfile.useEventsOnDamageDetected = true;
    sabreProfile.useEventsOnKeepOrDrawMeleeWeapon = true;
    sabreProfile.eventsOnDrawMeleeWeapon.addPersistentListener(
        *runner, &Runner::setThrowWeaponActionPausedState, true);
    sabreProfile.eventsOnKeepMeleeWeapon.addPersistentListener(
        *runner, &Runner::setThrowWeaponActionPausedState, false);
    runner->grabbedWeaponInfoList.push_back(std::move(sabreProfile));

    Runner::grabbedWeaponInfo stanceProfile;
    stanceProfile.Name = kStanceBlade;
    stanceProfile.useEventsOnDamageDetected = true;
    stanceProfile.useMeleeWeaponAttackInfoList = true;
    stanceProfile.setInitialWeaponAttackInfoList = true;
    stanceProfile.meleeWeaponAttackInfoList = {
        &attackSet(kQuickSet, {swing("Quick Cut", "Regular", "Melee Slash Right", 8),
                               swing("Quick Return", "Regular", "Melee Slash Left", 8)}),
        &attackSet(kHeavySet, {swing("Heavy Cleave", "Regular", "Melee Chop", 30)})};
    runner->grabbedWeaponInfoList.push_back(std::move(stanceProfile));
    addExtraActionIcon(*runner);

    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup,
                     {{"Next Extra Action", kNextMeleeActionKey, "Num Lock"},
                      {"Extra Action", kMeleeActionKey, "Mouse 5"},
                      {"Next Attack Set", kNextMeleeActionKey, "Num Lock"}},
                     {{"Next Extra Action", 0, press::getKeyDown},
                      {"Extra Action", 1, press::getKeyDown},
                      {"Next Attack Set", 2, press::getKeyDown}});
    router->bindInputHandler(kGroup, "Next Extra Action", *runner,
                             "inputSetNextExtraActionOnMeleeWeapon");
    router->bindInputHandler(kGroup, "Extra Action", *runner,
                             "inputActivateCurrentExtraActionOnMeleeWeapon");
    router->bindInputHandler(kGroup, "Next Attack Set", *runner,
                             "inputSetNextMeleeWeaponAttackInfoTemplate");
    // On touch, each blade's buttons show while it is in hand.
    const auto inHand = [r = engine::Ref<Runner>(runner)](const char* blade) {
        return [r, blade] {
            return r && r->carryingObject && r->getCurrentMeleeWeaponName() == blade;
        };
    };
    addUseTouchButton(player, kGroup, "Next Action Button", kGroup, "Next Extra Action",
                      inHand(kSabre));
    addUseTouchButton(player, kGroup, "Strike Button", kGroup, "Extra Action", inHand(kSabre));
    addUseTouchButton(player, kGroup, "Next Set Button", kGroup, "Next Attack Set",
                      inHand(kStanceBlade));
}

class BladeDrillsStation : public DeepSouthStation {
  public:
    BladeDrillsStation() : DeepSouthStation("blade drills", kBladeDrillsStart, kBladeDrillsEnd) {}

  private:
    Runner* runner() const { return sceneObject().getComponent<Runner>(); }
    static std::string healthOf(const engine::Ref<health>& life) {
        char text[16];
        std::snprintf(text, sizeof text, "%.0f",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1));
        return text;
    }
    // What the HUD's extra action icon shows.
    static std::string icon() {
        const DrillParts& p = drillParts();
        if (!p.icon || !p.icon->activeInHierarchy() || !p.iconImage) return "no icon";
        for (const char* type : {kThrust, kSweep})
            if (p.iconImage->texture == itemIcon(type)) return std::string("the ") + type + " icon";
        return "another icon";
    }
    std::string sabreStatus() const {
        return "the HUD shows " + icon() + ", the dummy's health " +
               healthOf(drillParts().sabreDummy);
    }
    std::string stanceStatus() const {
        const Runner* r = runner();
        const Weapon* w = r ? r->currentMeleeWeapon.get() : nullptr;
        std::string set = "none";
        if (r && w && r->carryingObject) {
            const int at = r->currentAttackInfoTemplateIndex;
            set = at == 0 ? kQuickSet : at == 1 ? kHeavySet : "?";
            set += " (" + std::to_string(w->getAttackListCount()) + " attacks)";
        }
        return "the set " + set + ", the dummy's health " + healthOf(drillParts().stanceDummy);
    }
    // Actions: walk to the rack at `take` (noting `walkTo`), take `blade` from it, step to
    // `stand` and look at `dummy`.
    void takeBlade(const char* walkTo, const char* rack, const char* blade, Vector3 take,
                   Vector3 stand, Vector3 dummy) {
        walk(take, walkTo);
        actions.push_back({0.2f, [this, rack] { return use(rack); }});
        actions.push_back({0.3f, [this, blade] {
                               Runner* r = runner();
                               if (!r || !r->carryingObject ||
                                   r->getCurrentMeleeWeaponName() != blade)
                                   return false;
                               note(std::string("the ") + blade + " is in hand");
                               return true;
                           }});
        walk(stand, "step south, clear of the rack");
        actions.push_back({0.2f, [this, dummy] {
                               lookAt(dummy);
                               return true;
                           }});
        actions.push_back({0.8f, [this] { return onTarget(); }});
    }
    void sheathe(const char* blade) {
        actions.push_back({0.3f, [this, blade] {
                               stopLooking();
                               return tap(KeyCode::V, std::string("press V, sheathe the ") + blade);
                           }});
        actions.push_back({0.3f, [this] {
                               Runner* r = runner();
                               return r && !r->carryingObject;
                           }});
    }
    void begin() override {
        goTo(kSabreTake + Vector3(-1, 0, 0), "walk to the blade drills");
        takeBlade("walk to the drill sabre's rack", kSabreRack, kSabre, kSabreTake, kSabreStand,
                  kSabreDummy);
        actions.push_back({0.2f, [this] {
                               note("drawn: " + sabreStatus());
                               return tap(kMeleeActionKey, "press Mouse 5: the extra action");
                           }});
        actions.push_back({1.4f, [this] {
                               note("after the thrust: " + sabreStatus());
                               return tap(kNextMeleeActionKey, "press Num Lock: the next action");
                           }});
        actions.push_back({0.3f, [this] {
                               note("the next action: " + sabreStatus());
                               frameKeyMoment(Vector3(0, 2, -150.5f), Vector3(2.4f, 1, -153));
                               return tap(kMeleeActionKey, "press Mouse 5: the extra action");
                           }});
        actions.push_back({1.4f, [this] {
                               note("after the sweep: " + sabreStatus());
                               return true;
                           }});
        sheathe(kSabre);
        actions.push_back({0.3f, [this] {
                               note("sheathed: " + sabreStatus());
                               return tap(kMeleeActionKey, "press Mouse 5 with no blade drawn");
                           }});
        actions.push_back({1.0f, [this] {
                               note("after Mouse 5 with no blade: " + sabreStatus());
                               return true;
                           }});

        takeBlade("walk to the stance blade's rack", kStanceRack, kStanceBlade, kStanceTake,
                  kStanceStand, kStanceDummy);
        actions.push_back({0.2f, [this] {
                               note("drawn: " + stanceStatus());
                               return mouseTap(0, "left mouse button, attack");
                           }});
        actions.push_back({1.4f, [this] {
                               note("after the quick cut: " + stanceStatus());
                               return tap(kNextMeleeActionKey, "press Num Lock: the next set");
                           }});
        actions.push_back({0.3f, [this] {
                               note("the next set: " + stanceStatus());
                               return mouseTap(0, "left mouse button, attack");
                           }});
        actions.push_back({1.4f, [this] {
                               note("after the heavy cleave: " + stanceStatus());
                               return true;
                           }});
        sheathe(kStanceBlade);
        backToTheStrip();
    }
};

}  // namespace

void buildBladeDrillsStation(std::vector<std::string>& journal) {
    drillParts() = {};
    provingDeepSouthGround();
    for (auto [name, at, life] :
         {std::tuple{"Drill Sabre Dummy", kSabreDummy, &drillParts().sabreDummy},
          std::tuple{"Stance Blade Dummy", kStanceDummy, &drillParts().stanceDummy}}) {
        SceneObject& dummy =
            provingBlock(name, at, Vector3(1.2f, 2, 0.6f), Color(0.6f, 0.5f, 0.4f, 1));
        *life = &provingTarget(dummy, 100);
    }
    journal.push_back(
        "proving: the blade drills' two racks stand at x 3 and x 9 on the deep "
        "south ground, a dummy before each");
}

void playBladeDrillsStation(LevelPlayer& player) {
    addDrillBlades(player.object);
    provingBladeRack(kSabreRack, kSabreRackAt, player.object, kSabre);
    provingBladeRack(kStanceRack, kStanceRackAt, player.object, kStanceBlade);
    player.object.addComponent<BladeDrillsStation>().journal = &player.journal;
}

}  // namespace content
