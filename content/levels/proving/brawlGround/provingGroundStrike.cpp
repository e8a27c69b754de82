/*
 * Lays a stone and a wooden patch on the ground, gives the player a blade whose slash searches the
 * surface below him, and drives the pilot to strike both. The build half makes the log, the
 * patches and the blade's template, kept in strikeBlade; the play half adds the template to the
 * player's weapon lists and puts up the rack. A slash's damage window calls the player's surface
 * search, and the patch it finds reports to the log. The build half must run first, or the player
 * has no blade to take.
 */
#include "content/levels/proving/brawlGround/provingGroundStrike.h"

#include <string>

#include "content/levels/proving/brawlGround/provingBrawlKit.h"
#include "content/levels/proving/provingBladeRack.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/layerMask.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/attacks/searchMeleeSurfaceSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The template, the player's weapon list, his weapon profile, the rack and the pilot's check are
// tied together by this one name.
constexpr const char* kStrikeBlade = "Strike Blade";
constexpr const char* kRack = "Strike Blade Rack";
// South of the ring and its partner's reach, east to the rack; the slab and the deck beside it.
const Vector3 kEast(105, 0, 18.5f);
const Vector3 kRackAt(107, 0, 16.5f), kRackStand(106.1f, 0, 16.5f);
const Vector3 kSlab(106, 0, 21), kDeck(109.5f, 0, 21);
const Vector3 kCorner(87, 0, 19);

engine::Ref<SceneObject>& strikeBlade() {
    static engine::Ref<SceneObject> blade;
    return blade;
}

// The journal lines of the surfaces struck.
class StrikeLog : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    void stone() { line("the strike meets the stone slab"); }
    void wood() { line("the strike meets the wooden deck"); }

  private:
    int strikes = 0;
    void line(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "ground strikes: " + what);
        // The count goes up with every strike, but only the first is framed. The points are fixed
        // on the slab at (106, 21), which the route strikes before the deck.
        if (strikes++ == 0) frameKeyMoment(Vector3(103.5f, 1.8f, 19), Vector3(106, 0.3f, 21));
    }
};

class GroundStrikeStation : public BrawlStation {
  public:
    GroundStrikeStation() : BrawlStation("ground strikes", kGroundStrikeStart, kGroundStrikeEnd) {}

  private:
    std::string inHand() const {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        return runner && runner->carryingObject ? runner->getCurrentMeleeWeaponName()
                                                : std::string("nothing");
    }
    void strike(Vector3 spot, const char* what) {
        walk(spot, what);
        actions.push_back({0.4f, [this] { return mouseTap(0, "left mouse button, strike"); }});
        // Does nothing itself; it leaves the slash time to play before the next walk.
        actions.push_back({1.0f, [] { return true; }});
    }
    void begin() override {
        walkOut();
        // The half metre south brings him to z 18.5, the same line as kEast, so the next walk runs
        // straight east.
        walk(kCorner + Vector3(0, 0, -0.5f), "walk along the ground's south edge");
        walk(kEast, "walk east, south of the ring");
        walk(kRackStand, "walk to the strike blade's rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back({0.3f, [this] {
                               // inHand gives "nothing" while he carries no object, so this step
                               // answers false until the strike blade itself is in his hand.
                               if (inHand() != kStrikeBlade) return false;
                               note("the strike blade is in hand");
                               return true;
                           }});
        strike(kSlab, "walk onto the stone slab");
        strike(kDeck, "walk onto the wooden deck");
        actions.push_back({0.3f, [this] { return tap(KeyCode::V, "press V, sheathe the blade"); }});
        walk(kEast, "walk back west, south of the ring");
        walk(kCorner, "walk to the ground's corner");
        walkBack();
    }
};

// The blade: the training sword's shape whose slash looks for the surface at the striker's feet
// as its damage window opens.
SceneObject& strikeBladeTemplate() {
    SceneObject& blade = createNamedSwordTemplate(kTriggerVolumeLayer, kStrikeBlade);
    auto* weapon = blade.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    weapon->attackInfoList.front().Name = "Ground Strike";
    weapon->attackInfoList.front().staminaUsedOnAttack = 0;
    // Dropping the other attacks leaves only the renamed one that costs no stamina, so every slash
    // is the one addGroundStrike wires to the search. The template has to come with at least one
    // attack.
    weapon->attackInfoList.resize(1);
    return blade;
}

// A patch of the ground, flush with it, whose strikes are named and reported.
void strikeSurface(const char* name, const char* surface, Vector3 at, Vector3 size, Color colour,
                   StrikeLog& log, void (StrikeLog::*report)()) {
    SceneObject& patch = provingBlock(name, at + Vector3(0, 0.005f, 0), size, colour);
    auto& info = patch.addComponent<meleeAttackSurfaceInfo>();
    info.surfaceName = surface;
    info.useEventOnSurfaceDetected = true;
    info.eventOnSurfaceDeteceted.addPersistentListener(log, report);
}

// The player's side: the blade and its profile, and the surface search the slash starts.
void addGroundStrike(SceneObject& player, SceneObject& bladeTemplate) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!manager || !runner) return;
    auto& search = player.addComponent<searchMeleeSurfaceSystem>();
    search.playerTransform = &player.transform();
    search.mainGrabbedObjectMeleeAttackSystem = runner;
    // Every layer but two: the trigger volumes and the player's own, either of which could be met
    // before the ground. With layers 3 and 8, for example, the bits 8 and 256 are cleared and the
    // rest stay set.
    search.layerToCheck = ~((1 << kTriggerVolumeLayer) | (1 << player.layer()));
    auto* weapon = bladeTemplate.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    // Only the first window that turns the damage trigger on is bound, so that one slash starts
    // one search; windows that leave it off are passed over.
    for (auto& window : weapon->attackInfoList.front().damageTriggerActiveInfoList)
        if (window.activateDamageTrigger) {
            window.useEventOnAttack = true;
            window.eventOnAtatck.addPersistentListener(search,
                                                       &searchMeleeSurfaceSystem::checkSurfaceDown);
            break;
        }
    // The last field is the size before the push, which is the new entry's own index: 3 in a list
    // that held three. The cast is there because braces do not allow narrowing to int.
    manager->meleeWeaponPrefabInfoList.push_back(
        {kStrikeBlade, &bladeTemplate,
         static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
    grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
    profile.Name = kStrikeBlade;
    runner->grabbedWeaponInfoList.push_back(std::move(profile));
}

}  // namespace

void buildGroundStrikeStation(std::vector<std::string>& journal) {
    provingBrawlGround();
    auto& log = SceneObject::create("Ground Strike Log").addComponent<StrikeLog>();
    log.journal = &journal;
    strikeSurface("Strike Stone Slab", "Stone", kSlab, Vector3(2, 0.01f, 2),
                  Color(0.55f, 0.55f, 0.58f, 1), log, &StrikeLog::stone);
    strikeSurface("Strike Wooden Deck", "Wood", kDeck, Vector3(2, 0.01f, 2),
                  Color(0.55f, 0.4f, 0.25f, 1), log, &StrikeLog::wood);
    strikeBlade() = &strikeBladeTemplate();
    journal.push_back("proving: a strike blade's rack, a stone slab and a wooden deck south-east");
}

void playGroundStrikeStation(LevelPlayer& player) {
    // Done before the rack goes up, so that the player's lists already hold the blade the rack
    // names. With no template he is left unwired, but the rack and the station are still added.
    if (SceneObject* bladeTemplate = strikeBlade().get())
        addGroundStrike(player.object, *bladeTemplate);
    provingBladeRack(kRack, kRackAt, player.object, kStrikeBlade);
    player.object.addComponent<GroundStrikeStation>().journal = &player.journal;
}

}  // namespace content
