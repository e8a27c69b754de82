/*
 * Straps a shield on the player, raises its guard and lets a sparring arm strike until the shield
 * is worn through. The build function makes the shield and its grip as templates and sets up the
 * arm; the play function binds the keys, joins the blocking events to the shield's wear, adds the
 * HUD reading and gives the arm its target. The two functions and the station share one
 * ShieldParts, so build has to come first. The station then paces its notes by the arm's count of
 * blows and not by a clock.
 */
#include "content/levels/proving/southGround/provingWornShield.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/player/playerShield.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/durability/durabilityInfoOnMeleeShields.h"

namespace content {
namespace {

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// The shield is found by this text everywhere: in its durability component, when it is toggled or
// taken off, and when the HUD asks what is left of it. These uses have to stay the same.
constexpr const char* kShieldName = "Kite Shield";
// The invisible weapon armed to hold the shield when no weapon is in hand.
constexpr const char* kShieldGrip = "Kite Shield Grip";
// Each blocked blow uses 10, so the shield goes from 30 to 20 to 10 to 0 and lasts for three.
constexpr float kShieldDurability = 30;

const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kArmPost(26, 1, -58);
// 1.4 m from the post's centre, inside the arm's reach of 2.
const Vector3 kStand(26, 0, -56.6f);
// How near the sparring arm the shield's touch button shows.
constexpr float kShieldButtonReach = 9;

// The sparring arm: every `interval` seconds it strikes whoever stands within `reach` of its
// post, a blow that a raised guard can block.
class SparringArm : public engine::Behaviour {
  public:
    // Empty until the play function sets it, and until then the arm does nothing.
    Ref<SceneObject> target;
    float reach = 2;
    float interval = 1.5f;
    float blow = 20;
    // Counts the blows struck within reach, blocked or not, and is never set back. The station
    // waits on it.
    int blows = 0;

    void update() override {
        SceneObject* t = target.get();
        const float now = engine::Time::time();
        if (!t || now < next_) return;
        // The timer moves on before the distance is checked, so a target out of reach uses up the
        // turn too. Someone who steps in just after a check waits almost the full 1.5 s for the
        // first blow.
        next_ = now + interval;
        // The blow lands 1.2 m above the target's origin, not at its feet.
        const Vector3 at = t->transform().position() + Vector3(0, 1.2f, 0);
        const Vector3 from = transform().position();
        // The target's height is replaced by the post's, so reach is measured flat along the
        // ground. At the pilot's stand that gives 1.4, which is within 2.
        if (Vector3::distance(Vector3(at.x, from.y, at.z), from) > reach) return;
        ++blows;
        applyDamage::checkHealth(&sceneObject(), t, blow, (at - from).normalized(), at,
                                 &sceneObject(), false, false, false, false, true, false, -1, -1);
    }

  private:
    float next_ = 0;
};

// The player's keys for the shield: strap it on or take it off, raise and lower its guard.
class ShieldKeys : public engine::Behaviour {
  public:
    void toggleShield() { toggleWornShield(sceneObject(), kShieldName); }
    void raiseShield() { raiseShieldGuard(sceneObject()); }
    void lowerShield() { lowerShieldGuard(sceneObject()); }
    // The input router binds to these methods by name, so the names here must match the ones given
    // to bindInputHandler. The table starts as a copy of the base class's, which keeps the
    // inherited messages, and is built once for all instances.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("toggleShield", &ShieldKeys::toggleShield)
                .add("raiseShield", &ShieldKeys::raiseShield)
                .add("lowerShield", &ShieldKeys::lowerShield);
        return &table;
    }
};

// The shield's reading on the HUD: what is left of it while it is strapped on.
class ShieldReading : public engine::Behaviour {
  public:
    Ref<SceneObject> panel;
    Ref<engine::Text> number;

    // This sits on the player and not on the panel it hides, so it goes on running while the panel
    // is inactive and can show it again. It runs late in the frame, after the updates in which
    // blows are struck.
    void lateUpdate() override {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        auto* manager = getComponent<meleeWeaponsGrabbedManager>();
        const bool on = runner && runner->carryingShield;
        if (SceneObject* p = panel.get()) p->setActive(on);
        // The number is written only while the shield is on. Once it is off the old text stays in
        // place, hidden with the panel.
        if (engine::Text* t = number.get(); t && on && manager) {
            char text[16];
            std::snprintf(text, sizeof text, "%.0f",
                          static_cast<double>(
                              manager->getDurabilityAmountStateOnObjectShieldByName(kShieldName)));
            t->text = text;
        }
    }
};

// The build function fills in the shield, the grip and the arm; the play function adds the reading
// and its panel.
struct ShieldParts {
    Ref<SceneObject> shield, grip;
    Ref<SparringArm> arm;
    Ref<engine::Text> reading;
    Ref<SceneObject> readingPanel;
};
ShieldParts& shieldParts() {
    static ShieldParts parts;
    return parts;
}

class WornShieldStation : public ProvingStation {
  public:
    WornShieldStation() : ProvingStation("worn shield", kWornShieldStart, kWornShieldEnd) {}

  private:
    // The number is taken from the HUD's own text and not from the shield, so the note shows what
    // the player would see. With 20 left it ends in "the HUD reads Shield 20"; with the panel
    // hidden it says that no shield is shown.
    std::string status() const {
        const ShieldParts& p = shieldParts();
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        auto* life = sceneObject().getComponent<health>();
        char text[160];
        const bool shown = p.readingPanel && p.readingPanel->activeInHierarchy();
        std::snprintf(text, sizeof text, "health %.0f, the shield %s, the HUD %s%s",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1),
                      runner && runner->carryingShield ? "on his arm" : "off",
                      shown ? "reads Shield " : "shows no shield",
                      shown && p.reading ? p.reading->text.c_str() : "");
        return text;
    }
    void begin() override {
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk east along the edge");
        // The shield is strapped on and raised out at the edge, before the walk into reach, so
        // that the first blow already meets the guard.
        actions.push_back(
            {0.2f, [this] { return tap(kWornShieldKey, "press F8, strap on the shield"); }});
        actions.push_back({1.0f, [this] {
                               note("strapped on: " + status());
                               return hold(kWornShieldBlockKey, "hold F11, raise the shield");
                           }});
        walk(kStand, "step into the sparring arm's reach");
        // Each blow on the raised shield wears it by a third.
        // The fourth lands on the player with the shield gone.
        for (int blow = 1; blow <= 4; ++blow) {
            // Holds the queue until the arm has struck this many times. It asks for at least that
            // many, so a blow that lands while an earlier note is being written is not missed. The
            // number is captured by value because the loop is over when the action runs.
            actions.push_back({0, [blow] {
                                   SparringArm* arm = shieldParts().arm.get();
                                   return arm && arm->blows >= blow;
                               }});
            // With the guard up, the HUD should read 20 and then 10. The third blow uses up the
            // last 10 and takes the shield off, so from there on no shield is shown.
            actions.push_back({0.3f, [this, blow] {
                                   note("after blow " + std::to_string(blow) + ": " + status());
                                   if (blow == 1)
                                       frameKeyMoment(Vector3(28.5f, 2.2f, -54),
                                                      Vector3(26, 1, -57.5f));
                                   return true;
                               }});
        }
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "step back out of reach");
        // The shield is gone by now, but the key is still held from before the first blow and has
        // to be let go before the walk back.
        actions.push_back({0.2f, [this] { return letGo(kWornShieldBlockKey, "let go of F11"); }});
        actions.push_back({0.5f, [this] {
                               note("out of reach: " + status());
                               return true;
                           }});
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

}  // namespace

void buildWornShieldStation(std::vector<std::string>& journal) {
    provingSouthGround();
    SceneObject& shield = SceneObject::createTemplate(kShieldName);
    giveBoxLook(shield, Vector3(0.5f, 0.75f, 0.06f));
    giveColourLook(shield, Color(0.55f, 0.4f, 0.25f, 1), kShieldName);
    auto& guard = shield.addComponent<meleeShieldObjectSystem>();
    // Raised, it takes most of a blow from any side, and every blow it takes wears it.
    guard.blockDamageProtectionAmount = 0.8f;
    guard.useMaxBlockRangeAngle = false;
    guard.useObjectDurabilityOnBlock = true;
    guard.durabilityUsedOnBlock = 10;
    auto& wear = shield.addComponent<durabilityInfoOnMeleeShields>();
    // The HUD asks for the durability by this name, so it has to be the one the shield is strapped
    // on under.
    wear.objectName = kShieldName;
    // Both are set, so the shield starts out whole.
    wear.maxDurabilityAmount = wear.durabilityAmount = kShieldDurability;
    shieldParts().shield = &shield;
    shieldParts().grip = &makeShieldGrip(kShieldGrip);

    SceneObject& post = provingBlock("Sparring Post", kArmPost, Vector3(0.4f, 2, 0.4f),
                                     Color(0.45f, 0.3f, 0.2f, 1));
    // The arm is 0.9 long and set 0.45 forward, so it runs from the post's centre at z -58 to z
    // -57.1, towards the pilot's stand. It is there to be seen: the blow is decided by distance
    // and not by this block touching anyone.
    provingBlock("Sparring Arm", kArmPost + Vector3(0, 0.3f, 0.45f), Vector3(0.15f, 0.15f, 0.9f),
                 Color(0.45f, 0.3f, 0.2f, 1));
    // Added to the post, so the arm measures its reach from the post's centre.
    shieldParts().arm = &post.addComponent<SparringArm>();
    journal.push_back("proving: the sparring arm stands at x 26 on the south ground");
}

void playWornShieldStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* router = body.getComponent<playerInputManager>();
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* life = body.getComponent<health>();
    // All four are needed for the shield to work. If one is absent, the keys, the HUD reading and
    // the arm's target are left out together, and only the station is added.
    if (router && manager && runner && life) {
        auto& keys = body.addComponent<ShieldKeys>();
        using B = inputManager::buttonType;
        // The number in each action picks its key from the list before it: 0 is the shield's key
        // and 1 the guard's. Block and release share key 1, one on the press and the other on
        // letting go.
        addLevelKeyGroup(*router, "Worn Shield",
                         {{"Shield", kWornShieldKey}, {"Shield Block", kWornShieldBlockKey}},
                         {{"Shield", 0, B::getKeyDown},
                          {"Shield Block", 1, B::getKeyDown},
                          {"Shield Block Release", 1, B::getKeyUp}});
        router->bindInputHandler("Worn Shield", "Shield", keys, "toggleShield");
        router->bindInputHandler("Worn Shield", "Shield Block", keys, "raiseShield");
        router->bindInputHandler("Worn Shield", "Shield Block Release", keys, "lowerShield");

        // The shield and the grip come from what the build function left in the shared parts.
        strapShieldOn(body, *runner, *manager, "Kite Shield", kShieldName,
                      shieldParts().shield.get(), kShieldGrip, shieldParts().grip.get());

        // A blow the guard takes wears the shield; worn through, it comes off the arm.
        runner->checkDurabilityOnBlockEnabled = true;
        runner->useEventOnDurabilityEmptyOnBlock = true;
        // Taking the shield off goes through the manager by name, and the HUD panel hides by
        // itself once the runner no longer carries a shield.
        runner->eventOnDurabilityEmptyOnBlock.addListener(
            [m = Ref<meleeWeaponsGrabbedManager>(manager)] {
                if (m) m->unequipeShield(kShieldName);
            });
        // The wear starts here. A blocked blow raises this event, its listener has the runner
        // check the shield's durability, and when that finds nothing left, the listener above
        // takes the shield off. The amount blocked is passed in but not used.
        life->useEventsOnDamageBlocked = true;
        life->eventOnDamageBlocked.addListener(
            [r = Ref<grabbedObjectMeleeAttackSystem>(runner)](float) {
                if (r) r->checkDurabilityOnBlock();
            });

        // Its reading, under the HUD's other corner readings.
        SceneObject& canvas = menuCanvas("Shield HUD", 3);
        SceneObject& panel = SceneObject::create("Shield Panel", &canvas.transform());
        panel.addComponent<engine::RectTransform>();
        // Shown once the shield is strapped on.
        panel.setActive(false);
        engine::Text& number = hudCornerReading(panel, "Shield", -210);
        number.fontSize = 20;
        number.color = Color(0.95f, 0.95f, 0.9f, 1);
        auto& reading = body.addComponent<ShieldReading>();
        reading.panel = &panel;
        reading.number = &number;
        // The station reads this same text object, so its notes and the HUD cannot disagree.
        shieldParts().reading = &number;
        shieldParts().readingPanel = &panel;
        // Setting the target is what starts the arm, so it is done after the shield's events are
        // in place.
        if (SparringArm* sparring = shieldParts().arm.get()) sparring->target = &body;

        // On touch, the shield's button shows at the sparring arm or while it is strapped on,
        // its guard's while it is strapped on.
        const Ref<grabbedObjectMeleeAttackSystem> carrier(runner);
        const Ref<SceneObject> self(&body);
        addUseTouchButton(
            body, "Worn Shield", "Shield Button", "Worn Shield", "Shield", [carrier, self] {
                // Checked before the distance, so that a shield already strapped on can be taken
                // off anywhere on the level.
                if (carrier && carrier->carryingShield) return true;
                // Unlike the arm's reach, this distance includes height. From the stand, with the
                // feet at y 0 and the post's centre at y 1, it comes to about 1.7.
                return self && Vector3::distance(self->transform().position(), kArmPost) <
                                   kShieldButtonReach;
            });
        addUseTouchButton(body, "Worn Shield", "Guard Button", "Worn Shield", "Shield Block",
                          [carrier] { return carrier && carrier->carryingShield; });
    }
    player.object.addComponent<WornShieldStation>().journal = &player.journal;
}

}  // namespace content
