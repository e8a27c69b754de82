/*
 * Puts a guard on watch near a patch of grass and has the player be seen, vanish by crouching in
 * the patch, and be seen again by standing up. The grass is two objects: a visible block that
 * stops nobody, and an unseen trigger that does the hiding. The station judges the outcome from
 * outside, asking the guard whom he targets and the player's controller whether he is crouching
 * and visible. The build function must run first, since it leaves the guard in the shared parts.
 */
#include "content/levels/proving/strip/provingGrass.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/provingKit.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/hiding/hideFromEnemiesSystem.h"
#include "src/character/controller/playerController.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kGuardPost(-26, 0, -15);
const Vector3 kInSight(-26, 0, -9);
// From the post the patch lies 5.5 west and 6 north, about 8.1 m away. That is within the guard's
// 9 m, so it is the grass and not the distance that hides the player.
const Vector3 kGrass(-31.5f, 0, -9);

struct GrassParts {
    engine::Ref<findObjectivesSystem> guard;
    engine::Ref<hideFromEnemiesSystem> grass;
};
GrassParts& grassParts() {
    static GrassParts parts;
    return parts;
}

class TallGrassStation : public ProvingStation {
  public:
    TallGrassStation() : ProvingStation("tall grass", kTallGrassStart, kTallGrassEnd) {}

  private:
    bool targetSeen = false;

    // The station is a component of the player, so its own scene object is the target to compare
    // with. Without a guard the answer is no.
    bool guardTargetsPlayer() const {
        findObjectivesSystem* guard = grassParts().guard.get();
        return guard && guard->getCurrentTargetToAttack() == &sceneObject();
    }
    playerController* motor() const { return sceneObject().getComponent<playerController>(); }
    // Without a controller this reads as standing and hidden.
    std::string state() const {
        playerController* m = motor();
        return std::string(m && m->isCrouching() ? "crouched" : "standing") + ", " +
               (m && m->isCharacterVisibleToAI() ? "visible" : "hidden") + " to the guard, who " +
               (guardTargetsPlayer() ? "targets him" : "targets nobody");
    }
    // Waits `seconds` of the level's clock at most for `done`; the step ends either way.
    void waitFor(float seconds, std::function<bool()> done) {
        // The start time is shared because the step is stored as a copyable function and must
        // remember it from one call to the next; -1 means the wait has not begun.
        auto since = std::make_shared<float>(-1);
        actions.push_back({0, [since, seconds, done = std::move(done)] {
                               // The clock starts when the step is first run, not when it is
                               // queued. First run at 960 with 8 seconds, it ends as soon as the
                               // condition holds, or once the time is past 968.
                               if (*since < 0) *since = levelTime();
                               return done() || levelTime() > *since + seconds;
                           }});
    }
    void begin() override {
        note("out of sight: " + state());
        walk(kInSight, "walk into the guard's sight");
        waitFor(8, [this] { return guardTargetsPlayer(); });
        actions.push_back({0, [this] {
                               note("in sight: " + state());
                               return true;
                           }});
        // Down before he goes in: the grass hides only a crouching man.
        actions.push_back({0.2f, [this] { return tap(kCrouchKey, "press Left Control, crouch"); }});
        walk(kGrass, "crouch into the tall grass");
        // The three seconds give the guard time to lose him before the state is noted.
        actions.push_back({3, [this] {
                               note("crouched in the grass for 3 s: " + state());
                               frameKeyMoment(kGrass + Vector3(-3.5f, 2.2f, 5),
                                              kGrass + Vector3(0, 0.6f, 0));
                               return true;
                           }});
        // The same key toggles the crouch, so this press only stands him up because he went in
        // crouched.
        actions.push_back(
            {0.2f, [this] { return tap(kCrouchKey, "press Left Control, stand up"); }});
        waitFor(8, [this] { return guardTargetsPlayer(); });
        actions.push_back({0, [this] {
                               note("standing up in the grass: " + state());
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
    void watch() override {
        const bool now = guardTargetsPlayer();
        if (now && !targetSeen) note("the guard spots the player");
        if (!now && targetSeen) note("the guard loses the player");
        // Kept for the next call, so that each change of target is noted once and not on every
        // call.
        targetSeen = now;
    }
};

}  // namespace

void buildTallGrassStation(std::vector<std::string>& journal) {
    // Drops what an earlier build left, so the station cannot read an old guard.
    grassParts() = {};
    // The guard on his post, looking north over the grass; he sees 9 m.
    aiCharacterParts guard = buildAICharacter("Grass Guard", kBanditFaction, 1, kGuardPost, 0);
    // Down, he stays down after a load.
    if (guard.life) makeCharacterPersistent(*guard.life);
    guard.core->fovRadius = 9;
    grassParts().guard = guard.core;

    // The grass: a patch a man crouching in is lost in, drawn as a low green mass that does
    // not stop him.
    SceneObject& look = provingBlock("Tall Grass Look", kGrass + Vector3(0, 0.55f, 0),
                                     Vector3(3.2f, 1.1f, 3.2f), Color(0.35f, 0.6f, 0.2f, 1));
    // The block comes with a collider; switched off, the player can walk into the grass.
    look.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& patch = SceneObject::create("Tall Grass");
    patch.setLayer(kTriggerVolumeLayer);
    patch.transform().setPosition(kGrass + Vector3(0, 1, 0));
    // The trigger covers the same 3.2 m square as the look but reaches from the ground to 2 m,
    // while the visible grass ends at 1.1 m. A standing player is therefore inside it too, and the
    // crouch alone makes the difference.
    patch.addComponent<engine::BoxCollider>(Vector3(3.2f, 2, 3.2f)).setIsTrigger(true);
    auto& hiding = patch.addComponent<hideFromEnemiesSystem>();
    // All bits set: characters on every layer count.
    hiding.layerToCharacters = LayerMask(~0);
    hiding.characterNeedToCrouch = true;
    hiding.loseTrackOfPlayerByAIOnTriggerEnterEnabled = true;
    grassParts().grass = &hiding;
    journal.push_back("proving: a bandit guard watches over the tall grass at x -31");
}

void playTallGrassStation(LevelPlayer& player) {
    player.object.addComponent<TallGrassStation>().journal = &player.journal;
}

}  // namespace content
