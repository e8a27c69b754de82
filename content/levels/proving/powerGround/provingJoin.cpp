/*
 * Sets out two crates and gives the player a power that marks one object per shot and draws the
 * marked pair together. buildJoinStation places the crates and playJoinStation adds the power and
 * the JoinStation component; the two sides meet in joinParts(). begin() queues three shots with a
 * note of the marks after the first two, and watch() follows the power's joinObjects flag to
 * report the pull and its end. Build must run before play, because it empties joinParts() and
 * would otherwise drop the handle to the power.
 */
#include "content/levels/proving/powerGround/provingJoin.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingPowerHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/powerEffects/joinObjectsPower.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kPowerName = "Join";
constexpr float kCrateSize = 0.7f;
// Half a crate's height, 0.35 m, puts its underside at y 0. The stand is level with the middle of
// the pair at z -7, about 6.7 m from either crate.
const Vector3 kNorthCrate(-46, kCrateSize / 2, -4);
const Vector3 kSouthCrate(-46, kCrateSize / 2, -10);
const Vector3 kStand(-40, 0, -7);

// The crates are filled in by the build step, the power by addJoin.
struct JoinParts {
    engine::Ref<SceneObject> north, south;
    engine::Ref<joinObjectsPower> join;
};
JoinParts& joinParts() {
    static JoinParts parts;
    return parts;
}

class JoinStation : public PowerHandsStation {
  public:
    JoinStation() : PowerHandsStation("joined crates", kJoinStart, kJoinEnd) {}

  private:
    bool wasJoined = false, letGo = false;

    // Names the objects in the power's two slots, with "none" for an empty one. "no power" means
    // addJoin gave up or the component is gone.
    static std::string marks() {
        joinObjectsPower* join = joinParts().join.get();
        if (!join) return "no power";
        const auto name = [](const engine::Ref<engine::Transform>& t) {
            return t ? std::string(t->sceneObject().name()) : std::string("none");
        };
        return "marked: " + name(join->joinObject1) + ", " + name(join->joinObject2);
    }
    // Measured between centres: 6.0 m at the start, and about 0.7 m, one crate's width, when the
    // crates touch face to face.
    static std::string gap() {
        JoinParts& p = joinParts();
        if (!p.north || !p.south) return "?";
        return format("%.1f m", Vector3::distance(p.north->transform().position(),
                                                  p.south->transform().position()));
    }
    // The marks are read when the action runs, not when it is queued, so the note shows the result
    // of the shot before it. The text is kept as a bare pointer and must live until then, as the
    // string literals passed here do.
    void noteMarks(const char* after) {
        actions.push_back({0.3f, [this, after] {
                               note(std::string(after) + ": " + marks());
                               return true;
                           }});
    }
    void begin() override {
        note("the crates stand " + gap() + " apart");
        walkOut(kStand);
        takeUpPower(kPowerName);
        fireAt(kNorthCrate, "the power at the north crate");
        noteMarks("after the first shot");
        // Aimed 0.2 m higher, at y 0.55, which is still below the crate's top at 0.7.
        fireAt(kNorthCrate + Vector3(0, 0.2f, 0), "the power at the north crate again");
        noteMarks("after the second shot");
        fireAt(kSouthCrate, "the power at the south crate");
        // Holds back the resting note until watch() has seen the join end.
        actions.push_back({0, [this] { return letGo; }});
        actions.push_back({0.5f, [this] {
                               note("the crates rest " + gap() + " apart");
                               return true;
                           }});
        putDownPower();
        walkBack();
    }
    void watch() override {
        PowerHandsStation::watch();
        joinObjectsPower* join = joinParts().join.get();
        const bool joined = join && join->joinObjects;
        if (joined && !wasJoined) note("the crates are pulled together, " + gap() + " apart");
        // Needs a join seen by an earlier call, so the unjoined state at the start does not count
        // as letting go.
        if (!joined && wasJoined) {
            letGo = true;
            note("the join lets go, the crates " + gap() + " apart");
            frameKeyMoment(Vector3(-42.5f, 2, -10.5f), Vector3(-46, 0.35f, -7));
        }
        wasJoined = joined;
    }
};

// The power on the player: its ray passes the player and the trigger zones; each marked
// object shows a small mark where the shot struck it.
void addJoin(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    // Checked before anything is made: without the registry or the camera's transform the player
    // gets no part of the power.
    if (!registry || !view) return;
    SceneObject& mark = SceneObject::createTemplate("Join Mark");
    giveBoxLook(mark, Vector3(0.15f, 0.15f, 0.15f));
    giveColourLook(mark, Color(0.4f, 0.9f, 1, 1), "Join Mark");
    auto& join = player.addComponent<joinObjectsPower>();
    join.layer = ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
    join.powersManager = registry->getOtherPowers();
    join.mainCameraTransform = view;
    join.impactParticles = &mark;
    join.playerGameObject = &player;
    joinParts().join = &join;

    otherPowers::Powers power = stationPower(kPowerName);
    // This power acts through its event: a shot calls activatePower on the component, and the
    // component does its own ray and marking.
    power.eventToCall.addPersistentListener(join, &joinObjectsPower::activatePower);
    addStationPower(player, power);
}

SceneObject& crate(const char* name, Vector3 at, Color colour) {
    return provingCrate(name, at, Vector3(kCrateSize, kCrateSize, kCrateSize), 4, colour);
}

}  // namespace

void buildJoinStation(std::vector<std::string>& journal) {
    JoinParts& p = joinParts();
    // Clears the handles of an earlier build, the power's included.
    p = {};
    p.north = &crate("Join Crate North", kNorthCrate, Color(0.85f, 0.45f, 0.2f, 1));
    p.south = &crate("Join Crate South", kSouthCrate, Color(0.3f, 0.5f, 0.85f, 1));
    journal.push_back("proving: two crates stand 6 m apart at x -46 on the power ground");
}

// The power goes on first, so its handle is in joinParts() before the station component exists.
void playJoinStation(LevelPlayer& player) {
    addJoin(player.object);
    player.object.addComponent<JoinStation>().journal = &player.journal;
}

}  // namespace content
