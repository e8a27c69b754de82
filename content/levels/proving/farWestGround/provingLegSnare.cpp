/*
 * Sets out a snare that hampers the player and a post that cures him, and measures his jumps
 * before, during and after. buildLegSnareStation() makes the trigger and the post and keeps them
 * in the static SnareParts; playLegSnareStation() must come after it, as it connects both to a
 * playerGroundSpeedModifier on the player. LegSnareStation queues the walk and the jumps in
 * begin(), while watch() follows the modifier and the jump's height and sets the flags that the
 * queued actions wait for.
 */
#include "content/levels/proving/farWestGround/provingLegSnare.h"

#include <algorithm>
#include <string>

#include "content/levels/proving/farWestGround/provingFarWestGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/mobile/scene/playerGroundSpeedModifier.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kSnareName = "Leg Snare";
constexpr const char* kPostName = "First Aid Post";
// The walk from the ground's edge: south along its east side, then west along z -10, where the
// plate lies across the way, clear of the severing blade's bandit (z -6..2).
const Vector3 kEastSide(-166, 0, -10), kSnare(-171, 0, -10), kPastSnare(-175, 0, -10);
const Vector3 kPost(-175, 0, -14.5f), kPostStand(-175, 0, -13);
// The way back keeps south of the plate.
const Vector3 kPostEast(-166, 0, -13);
// Round kSnare this covers x -172..-170 and z -11.2..-8.8. The walk west along z -10 must cross
// it, while the way back along z -13 passes 1.8 m south of its edge.
const Vector3 kSnareSize(2, 0.06f, 2.4f);

struct SnareParts {
    Ref<eventTriggerSystem> snare;
    Ref<electronicDevice> post;
};
SnareParts& snareParts() {
    static SnareParts parts;
    return parts;
}

class LegSnareStation : public FarWestStation {
  public:
    LegSnareStation() : FarWestStation("leg snare", kLegSnareStart, kLegSnareEnd) {}

  private:
    // The modifier's state as watch() last saw it, kept to notice a change and to let begin() wait
    // for the cure.
    bool wasInjured = false;
    // The jump being measured: the ground's height it left and the highest point so far.
    bool measuring = false, leftGround = false;
    float groundY = 0, peakY = 0;

    playerGroundSpeedModifier* modifier() const {
        return getComponent<playerGroundSpeedModifier>();
    }
    // Null when the player has no controller, so callers check it.
    playerController* motor() const { return getComponent<playerController>(); }

    // Jumps on the spot and notes how high, once he is down again.
    void jump(const std::string& when) {
        // Start and peak both begin at his present height, so the rise counts from where he
        // stands, whatever the ground's height.
        actions.push_back({0.5f, [this] {
                               measuring = true;
                               leftGround = false;
                               groundY = peakY = transform().position().y;
                               return tap(KeyCode::Space, "press Space, jump");
                           }});
        // Returns false until watch() has seen him off the ground and he is down again. Without
        // leftGround the wait could end right after the key press, while he still stands, and note
        // a rise of nothing.
        actions.push_back({0, [this, when] {
                               playerController* m = motor();
                               if (!m || !leftGround || !m->isPlayerOnGround()) return false;
                               measuring = false;
                               note(when + format(": his jump rises %.2f m", peakY - groundY) +
                                    format(" (jump power %.0f)", m->jumpPower));
                               return true;
                           }});
    }

    void begin() override {
        if (playerController* m = motor())
            note(format("before the snare: jump power %.0f", m->jumpPower) +
                 format(", sprint jump power %.0f", m->sprintJumpPower));
        walkToFarWest();
        walk(kEastSide, "walk south along the ground's east side");
        jump("before the snare");
        walk(kPastSnare, "walk west over the snare");
        jump("caught by the snare");
        walk(kPostStand, "walk to the first aid post");
        actions.push_back({0.2f, [this] { return use(kPostName); }});
        // Holds the last jump back until watch() has seen the modifier reset, so that it is
        // measured with the leg cured.
        actions.push_back({0.3f, [this] { return !wasInjured; }});
        jump("bandaged");
        walk(kPostEast, "walk back east, south of the snare");
        walkHomeFromFarWest("walk north to the ground's edge");
    }

    void watch() override {
        playerGroundSpeedModifier* m = modifier();
        const bool injured = m && m->isModified;
        // Only a change is noted, so a lasting injury gives one line in the journal and not one at
        // every call.
        if (injured != wasInjured) {
            playerController* c = motor();
            if (injured) {
                note("the snare bites: he moves as if injured" +
                     (c ? format(", jump power %.0f", c->jumpPower) : std::string()));
            } else {
                note("the leg bandaged: he moves as before" +
                     (c ? format(", jump power %.0f", c->jumpPower) : std::string()));
            }
            wasInjured = injured;
        }
        if (measuring) {
            const float y = transform().position().y;
            // The peak is the highest of the sampled heights: samples of 0.4, 1.1 and 0.9 over a
            // start of 0 give a rise of 1.10 m.
            peakY = std::max(peakY, y);
            if (playerController* c = motor(); c && !c->isPlayerOnGround()) leftGround = true;
        }
    }
};

}  // namespace

void buildLegSnareStation(std::vector<std::string>& journal) {
    provingFarWestGround();
    // The static parts outlive a build, so they are emptied first and play cannot pick up
    // references from an earlier one.
    snareParts() = {};
    // The snare: a dark plate on the way, its trigger over it; a player stepping on it is caught
    // each time he does.
    SceneObject& plate = provingBlock(kSnareName, kSnare + Vector3(0, kSnareSize.y / 2, 0),
                                      kSnareSize, Color(0.25f, 0.2f, 0.16f, 1));
    // The plate is only for show: with its collider off he walks over it unhindered, and the zone
    // below does the catching.
    if (auto* solid = plate.getComponent<engine::BoxCollider>()) solid->setEnabled(false);
    SceneObject& zone = SceneObject::create(std::string(kSnareName) + " Trigger");
    zone.transform().setPosition(kSnare + Vector3(0, 0.9f, 0));
    zone.setLayer(kTriggerVolumeLayer);
    // Centred at y 0.9 and 1.8 high, the zone reaches from the ground to y 1.8 over the plate's
    // exact outline.
    zone.addComponent<engine::BoxCollider>(Vector3(kSnareSize.x, 1.8f, kSnareSize.z))
        .setIsTrigger(true);
    // Kinematic, so that gravity and contacts do not move the zone off the plate.
    zone.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& trigger = zone.addComponent<eventTriggerSystem>();
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.dontUseDelay = true;
    trigger.callFunctionEveryTimeTriggered = true;
    snareParts().snare = &trigger;

    // The first aid post: a white post, its bandage used with the use key.
    provingBlock("First Aid Post Body", kPost + Vector3(0, 0.6f, 0), Vector3(0.5f, 1.2f, 0.5f),
                 Color(0.92f, 0.92f, 0.9f, 1));
    // The post's front face is at 0.25 from its centre; the cross, 0.02 thick at 0.26, starts
    // right on that face and stands out from it.
    provingBlock("First Aid Cross", kPost + Vector3(0, 1.0f, 0.26f), Vector3(0.3f, 0.3f, 0.02f),
                 Color(0.8f, 0.12f, 0.12f, 1));
    snareParts().post = &provingDevice(kPostName, kPostStand + Vector3(0, 1, -0.6f),
                                       Vector3(1.6f, 2, 1.6f), "Bandage");
    journal.push_back(
        "proving: a leg snare and a first aid post on the far west ground's south side");
}

void playLegSnareStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    SnareParts& p = snareParts();
    // Leaves before anything is added to the player, so without a built snare and post there is no
    // station either.
    if (!p.snare || !p.post) return;
    // The player's injury: the snare's trigger calls it, the post's bandage resets it.
    auto& modifier = body.addComponent<playerGroundSpeedModifier>();
    eventTriggerSystem::eventInfo bite;
    bite.name = "Catch the leg";
    bite.useEventFunction = true;
    // The 0.5 is bound to the listener here and passed on when the trigger fires.
    bite.eventFunction.addPersistentListener(
        modifier, &playerGroundSpeedModifier::setGroundSpeedMultiplier, 0.5f);
    p.snare->eventList.push_back(std::move(bite));
    // Connected here and not in the build function, because the modifier sits on the player, who
    // is only handed over now.
    p.post->functionToUseDevice.addPersistentListener(
        modifier, &playerGroundSpeedModifier::resetGroundSpeedMultiplier);
    body.addComponent<LegSnareStation>().journal = &player.journal;
}

}  // namespace content
