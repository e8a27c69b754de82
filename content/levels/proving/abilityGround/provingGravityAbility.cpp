/*
 * Hangs a canopy over the ability ground, gives the player an ability that flips his gravity, and
 * queues a scripted walk that tries it out and notes what happened. playGravityAbilityStation adds
 * the ability first, which fills the shared GravityParts, and then the station component, whose
 * steps read the gravity system from there. The station switches the gravity power on when it
 * begins and off in the step after the second press. Health is read before the first flip and
 * after the return, so the journal shows what the two falls cost.
 */
#include "content/levels/proving/abilityGround/provingGravityAbility.h"

#include <string>

#include "content/levels/proving/provingAbilityKit.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/powers/abilities/playerGravitySystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// One string serves as the ability's Name, the name its key is bound under and both names given to
// the touch button, so a change here keeps them in step.
constexpr const char* kAbility = "Gravity";
// The canopy: 6 m square, its underside 4 m over the ground.
const Vector3 kCanopy(-110, 4.25f, 16), kCanopySize(6, 0.5f, 6);
// Straight below the canopy's centre, which leaves 3 m of slab on each side of him as he falls up.
// He lands at y 4.0, the centre's 4.25 less half of the 0.5 thickness.
const Vector3 kUnder(-110, 0, 16);
// The way there from the strip, as the teleport's: round the spell circle along z 14.
const Vector3 kStripEnd(-5, 0, -2.5f), kWayWest(-7, 0, -5.4f), kLaneEast(-57, 0, -5.4f),
    kNorthEast(-57, 0, 14), kNorthWest(-100, 0, 14);

// Filled by addGravityAbility and read by the station's steps. The gravity ref is empty if the
// player had no gravity system, so each reader tests it first.
struct GravityParts {
    engine::Ref<playerGravitySystem> ability;
    engine::Ref<gravitySystem> gravity;
};
// The static is made on the first call and then shared, which is how the free function and the
// station component reach the same refs.
GravityParts& gravityParts() {
    static GravityParts parts;
    return parts;
}

// One decimal for each coordinate: kUnder reads "(-110.0, 0.0, 16.0)".
std::string vec(Vector3 p) {
    return format("(%.1f, ", p.x) + format("%.1f, ", p.y) + format("%.1f)", p.z);
}

class GravityAbilityStation : public ProvingStation {
  public:
    GravityAbilityStation()
        : ProvingStation("gravity ability", kGravityAbilityStart, kGravityAbilityEnd) {}

  private:
    // Set just before the first press; the closing note prints it beside the health after both
    // falls.
    float startHealth = 0;

    // The normal points away from the surface he stands on, so it is negated to show the way he is
    // pulled: a normal with y 1 is noted with y -1.0.
    std::string state() const {
        const gravitySystem* g = gravityParts().gravity.get();
        return "the player's feet at " + vec(transform().position()) + ", his up " +
               vec(transform().up()) + ", his gravity " +
               vec(g ? -g->getCurrentNormal() : Vector3());
    }
    // A missing health component gives -1, which keeps it apart from a player whose health is 0.
    float life() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        health* h = registry ? registry->getHealth() : nullptr;
        return h ? h->healthAmount : -1;
    }
    // Only the power switch takes effect at once. The walks and presses are queued, and their
    // lambdas read the player's state when they run.
    void begin() override {
        // The power the ability switches is the player's for the station only.
        if (gravitySystem* g = gravityParts().gravity.get()) g->gravityPowerEnabled = true;
        walk(kStripEnd, "walk to the strip's west end");
        walk(kWayWest, "walk south-west off the strip");
        walk(kLaneEast, "walk west to the spell ground's east side");
        walk(kNorthEast, "walk north past the spell circle");
        walk(kNorthWest, "walk west onto the ability ground");
        walk(kUnder, "walk under the canopy");
        // The health is read here and not at the top of begin, so that anything that happens to
        // him on the long walk is not counted against the flip.
        actions.push_back({0.3f, [this] {
                               startHealth = life();
                               note("under the canopy: " + state());
                               return tap(kGravityAbilityKey, "press F14: gravity upside down");
                           }});
        // The 2.5 s give him time to fall up and turn over before his position and up direction
        // are noted.
        actions.push_back({2.5f, [this] {
                               note("on the canopy's underside: " + state());
                               frameKeyMoment(Vector3(-102, 2.5f, 10), Vector3(-110, 3.5f, 16));
                               return true;
                           }});
        actions.push_back(
            {1.5f,
             [this] { return tap(kGravityAbilityKey, "press F14: the world's gravity back"); }});
        // The power goes off only now, after the press that brings him back, as the flip needs it.
        // The touch button's condition reads the same flag, so the button goes with it.
        actions.push_back({2.5f, [this] {
                               note("back on the ground: " + state() +
                                    format(", his health %.0f", life()) +
                                    format(" (%.0f before)", startHealth));
                               if (gravitySystem* g = gravityParts().gravity.get())
                                   g->gravityPowerEnabled = false;
                               return true;
                           }});
        walk(kNorthWest, "walk back east off the ability ground");
        walk(kNorthEast, "walk east past the spell circle");
        walk(kLaneEast, "walk south to the spell ground's east side");
        walk(kWayWest, "walk east toward the strip");
        walkBackToStrip(kStripEnd, "walk back onto the strip");
    }
};

// The ability on the player: its press raises its use callbacks, which switch his gravity
// between the world's and upside down.
void addGravityAbility(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    gravitySystem* gravity = registry ? registry->getGravitySystem() : nullptr;
    // Without a gravity system no ability, key or button is added. The station is still added by
    // the caller and copes with the empty ref.
    if (!gravity) return;
    auto& ability = player.addComponent<playerGravitySystem>();
    ability.Name = kAbility;
    ability.abilityDescription = "Turns the player's gravity upside down, and back";
    ability.abilityEnabled = true;
    // Only the press is asked for, where the teleport asks for the release too. One tap must give
    // one toggle, since a second would turn his gravity straight back.
    ability.useInputOnPressDown = true;
    ability.mainGravitySystem = gravity;
    ability.useEventOnUseAbility = true;
    ability.eventOnUseAbility.addPersistentListener(*gravity,
                                                    &gravitySystem::inputToggleReverseGravity);
    bindAbilityKey(player, ability, kAbility, kGravityAbilityKey);
    // On touch, its button shows while the power it switches is the player's.
    addUseTouchButton(
        player, "Abilities", "Gravity Button", kAbility, kAbility,
        [a = engine::Ref<playerGravitySystem>(&ability), g = engine::Ref<gravitySystem>(gravity)] {
            return a && a->abilityEnabled && g && g->gravityPowerEnabled;
        });
    gravityParts() = {&ability, gravity};
}

}  // namespace

void buildGravityAbilityStation(std::vector<std::string>& journal) {
    provingAbilityGround();
    provingBlock("Gravity Canopy", kCanopy, kCanopySize, Color(0.4f, 0.55f, 0.75f, 1));
    journal.push_back(
        "proving: a canopy 4 m over the ability ground at x -110, z 16, its underside to stand "
        "on");
}

// The ability comes before the station so that GravityParts is filled by the time the station
// begins. The station keeps a pointer to the player's journal, which must outlive it.
void playGravityAbilityStation(LevelPlayer& player) {
    addGravityAbility(player.object);
    player.object.addComponent<GravityAbilityStation>().journal = &player.journal;
}

}  // namespace content
