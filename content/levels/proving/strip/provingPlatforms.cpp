/*
 * Builds three things that move or let through a player, a one-way ledge, a turntable and a hoist,
 * and scripts a pilot's ride on each. The build functions set up colliders and platform components
 * and store a Ref to the component of interest; the play functions add the matching station to the
 * player's object. In a station, begin queues walks and waiting actions in advance, and watch
 * follows the platform's state. For the turntable the two are tied closely, since queued actions
 * wait on fields that watch updates. Platform tops, trigger boxes and walking targets share the
 * constants here, so moving one means checking the others.
 */
#include "content/levels/proving/strip/provingPlatforms.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/devices/platforms/oneWayPlatformSystem.h"
#include "src/devices/platforms/rotatingPlatform.h"
#include "src/devices/platforms/waypointPlatform.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The world height to one decimal, as text for the journal: a player standing at 2.4 gives "2.4".
std::string heightOf(const engine::Transform& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", t.position().y);
    return text;
}

// ---- the one-way ledge ----

// The ledge hangs over the player's head. Its zone starts just below it, so that a player
// standing under it is outside, and one who dropped through falls out of it and finds the ground
// again: the ledge pauses his ground check while he is inside after a drop.
const Vector3 kLedge(26, 0, 8);
// The walking surface. The slab is 0.1 thick and centred at 2.35, so its underside is at 2.3.
constexpr float kLedgeTop = 2.4f;
constexpr float kLedgeZoneBottom = 2.0f, kLedgeZoneTop = 4.6f;
// Outside the ledge's zone, whose south face is at z 6.7.
const Vector3 kBesideLedge(26, 0, 5.5f);
const Vector3 kStripEast(14, 0, -2.5f);

// Returned by reference so that buildOneWayLedgeStation can store into it; the station tests it
// for null each time it looks.
engine::Ref<oneWayPlatformSystem>& oneWayLedge() {
    static engine::Ref<oneWayPlatformSystem> ledge;
    return ledge;
}

class OneWayLedgeStation : public ProvingStation {
  public:
    OneWayLedgeStation() : ProvingStation("one-way ledge", kOneWayLedgeStart, kOneWayLedgeEnd) {}

  private:
    // What watch saw last time, kept so that it can note the changes alone.
    bool fromBelow = false, fromAbove = false;

    void begin() override {
        walk(Vector3(kLedge.x, 0, 0), "walk east along the strip's north edge");
        walk(kLedge, "walk in under the one-way ledge");
        // Until the pilot has let go of the stick: a walk still steering would carry the jump on.
        actions.push_back({0, [this] { return standsAt(kLedge, 0.3f); }});
        actions.push_back({0.3f, [this] {
                               note("under the ledge at height " + heightOf(transform()));
                               return tap(KeyCode::Space, "press Space: jump");
                           }});
        // The pause gives him time to rise through the ledge and land before his height is read.
        actions.push_back({2.0f, [this] {
                               note("after the jump he stands at height " + heightOf(transform()) +
                                    ", on the ledge");
                               frameKeyMoment(Vector3(29.5f, 3.5f, 3.5f), Vector3(26, 2.4f, 8));
                               return true;
                           }});
        // The stick pulled back for a moment, as a thumb on the touch stick does.
        actions.push_back(
            {0.3f, [this] {
                 auto* pilot = sceneObject().getComponent<DemoPilot>();
                 if (!pilot) return false;
                 const float now = levelTime();
                 // Two steps timed from the present moment: the stick goes back at once and is
                 // centred 0.15 s later, so the pull is brief and does not turn into a walk. The
                 // ledge is set to take downward move input alone as the wish to drop.
                 pilot->addSteps(
                     {{now, "pull the stick back at the ledge", 0, -1, false, false},
                      {now + 0.15f, "let go of the stick at the ledge", 0, 0, false, false}});
                 return true;
             }});
        actions.push_back({1.5f, [this] {
                               note("after the drop he stands at height " + heightOf(transform()));
                               return true;
                           }});
        walk(kBesideLedge, "walk out from under the ledge");
        walk(Vector3(kLedge.x, 0, 0), "walk back south");
        walkBackToStrip(kStripEast);
    }
    void watch() override {
        oneWayPlatformSystem* ledge = oneWayLedge().get();
        if (!ledge) return;
        bool below = false, above = false;
        // One flagged passenger is enough. An empty list leaves both flags false, so a passenger
        // taken off the list also ends a passage.
        for (const auto& p : ledge->passengersInfoList) {
            below = below || p.ignoringPlayerColliderFromBottom;
            above = above || p.ignoringPlayerColliderFromTop;
        }
        // Each flag gives a note as it rises and another as it falls, so a jump up and a drop down
        // leave four lines in the journal.
        if (below && !fromBelow)
            note("the ledge lets him through from below at height " + heightOf(transform()));
        if (!below && fromBelow) note("above the ledge at height " + heightOf(transform()));
        if (above && !fromAbove) note("the ledge lets him drop through");
        if (!above && fromAbove) note("out of the ledge's zone at height " + heightOf(transform()));
        // Stored last, because the four tests above compare against the previous values.
        fromBelow = below;
        fromAbove = above;
    }
};

// ---- the turntable ----

// A square deck that turns a quarter round about its middle and pauses; the rider list of a
// platform without waypoints, on the same object, makes whoever stands on it ride the turn.
const Vector3 kTurntablePivot(31, 0, 7);
// Half the deck's side. As it turns, its corners reach 1.6 * 1.414, about 2.26, from the middle.
constexpr float kTurntableHalf = 1.6f;
// 3 from the pivot, so the corners sweep past without touching him.
const Vector3 kBeforeTurntable(31, 0, 4);
// 1 from the pivot: well on the deck, yet off its middle, so that a quarter turn carries him to
// another place.
const Vector3 kOnTurntable(31, 0, 6);

engine::Ref<rotatingPlatform>& turntable() {
    static engine::Ref<rotatingPlatform> deck;
    return deck;
}

// watch turns the deck's rotation into two facts, `turning` and `restSince`, and the actions
// queued by begin wait on them. The pilot thus keeps time with the deck itself and not with a
// clock.
class TurntableStation : public ProvingStation {
  public:
    TurntableStation() : ProvingStation("turntable", kTurntableStart, kTurntableEnd) {}

  private:
    engine::Quaternion lastTurn = engine::Quaternion::identity();
    bool turning = false;
    // Level time at which the last turn ended; negative until watch has seen one end.
    float restSince = -1;
    // Worked out in one action and read by the next, so it has to outlive both.
    engine::Vector3 offAt;

    engine::Quaternion turn() const {
        rotatingPlatform* deck = turntable().get();
        return deck ? deck->transform().rotation() : engine::Quaternion::identity();
    }
    std::string place() const {
        char text[48];
        const Vector3 at = transform().position();
        std::snprintf(text, sizeof text, "x %.1f, z %.1f", at.x, at.z);
        return text;
    }
    void begin() override {
        // Taken before the first comparison, so that a deck already turned from the identity is
        // not mistaken for one in motion.
        lastTurn = turn();
        walk(Vector3(kBeforeTurntable.x, 0, 0), "walk east along the strip's north edge");
        walk(kBeforeTurntable, "walk up to the turntable");
        // Just after a turn has ended: time to step on before the next one.
        actions.push_back({0, [this] { return restSince >= 0 && levelTime() - restSince < 0.5f; }});
        walk(kOnTurntable, "step onto the turntable");
        actions.push_back({0, [this] {
                               note("on the turntable at " + place());
                               return true;
                           }});
        // Waiting for the start and then for the end makes sure he rides a turn through; the
        // second wait alone would pass at once while the deck rests.
        actions.push_back({0, [this] { return turning; }});
        actions.push_back({0, [this] { return !turning; }});
        actions.push_back({0.3f, [this] {
                               note("after a quarter turn he stands at " + place());
                               frameKeyMoment(Vector3(35.5f, 3, 3), Vector3(31, 0.5f, 7));
                               // Off the deck's edge the way he faces out from its middle.
                               const Vector3 out = transform().position() - kTurntablePivot;
                               // Pushes his offset from the pivot out to 2.2 times its length and
                               // drops its height. He boards 1 south of the pivot, so a quarter
                               // turn leaves him 1 to its side, and the target lies 2.2 out, past
                               // the edge at 1.6.
                               offAt = kTurntablePivot + Vector3(out.x, 0, out.z) * 2.2f;
                               // Started from inside the action, because the target is known only
                               // after the turn; the walks queued by begin have theirs fixed
                               // beforehand. The next action waits until he gets there.
                               return walkTo(offAt, "step off the turntable");
                           }});
        actions.push_back({0, [this] { return standsAt(offAt, 0.5f); }});
        actions.push_back({0.3f, [this] {
                               // Having a parent is taken as the sign of being carried, so this
                               // tells whether the platform has let go of him.
                               note(std::string("off the turntable at ") + place() + ", " +
                                    (transform().parent() ? "still carried" : "carried no more"));
                               return true;
                           }});
        walk(Vector3(34.4f, 0, 3.5f), "walk round the turntable");
        walk(Vector3(34.4f, 0, 0), "walk back south");
        walkBackToStrip(kStripEast);
    }
    void watch() override {
        // Back on the strip, the turns are none of his business.
        if (actionsLeft() == 0) return;
        const engine::Quaternion now = turn();
        // Compares with the previous look, not with a rest position, so it works from whichever
        // quarter the deck stands in.
        const bool moved = engine::Quaternion::angle(now, lastTurn) > 0.01f;
        if (moved && !turning) note("the turntable turns");
        // The end of a turn is stamped here, before `turning` is overwritten; the action that lets
        // him board reads it.
        if (!moved && turning) restSince = levelTime();
        turning = moved;
        lastTurn = now;
    }
};

// ---- the hoist ----

const Vector3 kHoistFoot(37, 0, 8);
constexpr float kHoistTop = 3;
// On the ledge, 1.8 beyond its edge at z 9. That puts him clear of the hoist's trigger, which ends
// at the same edge.
const Vector3 kHighLedge(37, kHoistTop, 10.8f);

engine::Ref<waypointPlatform>& hoist() {
    static engine::Ref<waypointPlatform> platform;
    return platform;
}

// The hoist travels only with the player on it, so begin alternates boarding with waits for it to
// stop, once for the way up and once for the way down.
class HoistStation : public ProvingStation {
  public:
    HoistStation() : ProvingStation("hoist", kHoistStart, kHoistEnd) {}

  private:
    bool wasMoving = false;

    // False as well when there is no hoist, so an action waiting on it does not take absence for
    // arrival.
    bool atRest() const { return hoist() && !hoist()->isMoving(); }
    void begin() override {
        walk(Vector3(kHoistFoot.x, 0, 0), "walk east along the strip's north edge");
        walk(kHoistFoot + Vector3(0, 0, -2.5f), "walk up to the hoist");
        actions.push_back({0, [this] {
                               note(std::string("the hoist waits at height ") +
                                    heightOf(hoist()->transform()));
                               return true;
                           }});
        walk(kHoistFoot, "step onto the hoist");
        // The second's pause lets the hoist get under way, past its 0.5 s wait at a waypoint.
        // Asked at once, it might still be standing at the foot and pass for arrived.
        actions.push_back({1.0f, [this] { return atRest(); }});
        actions.push_back({0, [this] {
                               note("the hoist stops at the top; he stands at height " +
                                    heightOf(transform()));
                               frameKeyMoment(Vector3(41, 4.5f, 4), Vector3(37, kHoistTop, 9));
                               return true;
                           }});
        walk(kHighLedge, "step off onto the high ledge");
        // With him off the plate the hoist should wait at the top; the journal records which it
        // does, and he needs it there to step back on.
        actions.push_back({0.5f, [this] {
                               note("on the high ledge at height " + heightOf(transform()) +
                                    "; the hoist " + (hoist()->isMoving() ? "moves" : "waits"));
                               return true;
                           }});
        walk(kHoistFoot + Vector3(0, kHoistTop, 0), "step back onto the hoist");
        actions.push_back({1.0f, [this] { return atRest(); }});
        actions.push_back({0, [this] {
                               note("the hoist stops at the bottom; he stands at height " +
                                    heightOf(transform()));
                               return true;
                           }});
        walk(kHoistFoot + Vector3(0, 0, -2.5f), "step off the hoist");
        walk(Vector3(kHoistFoot.x, 0, 0), "walk back south");
        walkBackToStrip(kStripEast);
    }
    void watch() override {
        waypointPlatform* p = hoist().get();
        if (!p) return;
        // Notes departures only, one for each ride; the stops are reported by the actions in
        // begin.
        if (p->isMoving() && !wasMoving) note("the hoist moves with him on it");
        wasMoving = p->isMoving();
    }
};

}  // namespace

void buildOneWayLedgeStation(std::vector<std::string>& journal) {
    // Centred half its thickness below kLedgeTop, so that the top face lies exactly at that
    // height.
    SceneObject& slab = provingBlock("One-Way Ledge", kLedge + Vector3(0, kLedgeTop - 0.05f, 0),
                                     Vector3(2, 0.1f, 2), Color(0.3f, 0.75f, 0.8f, 1));
    // The posts end at 2.3, level with the slab's underside, and stand just outside its sides,
    // leaving the space beneath free for the jump.
    for (float x : {24.8f, 27.2f})
        provingBlock("One-Way Ledge Post", Vector3(x, (kLedgeTop - 0.1f) / 2, 9.2f),
                     Vector3(0.2f, kLedgeTop - 0.1f, 0.2f), Color(0.4f, 0.4f, 0.45f, 1));
    // The zone round the ledge watches who comes near it.
    SceneObject& zone = SceneObject::create("One-Way Ledge Zone");
    zone.setLayer(2);
    zone.transform().setPosition(kLedge + Vector3(0, (kLedgeZoneBottom + kLedgeZoneTop) / 2, 0));
    // A trigger apart from the slab, whose own collider stays solid. It is 2.6 wide against the
    // slab's 2, so it goes 0.3 past each side.
    zone.addComponent<engine::BoxCollider>(Vector3(2.6f, kLedgeZoneTop - kLedgeZoneBottom, 2.6f))
        .setIsTrigger(true);
    auto& ledge = zone.addComponent<oneWayPlatformSystem>();
    ledge.tagToCheck = {"Player"};
    ledge.ignoreCollisionOnBottom = true;
    ledge.ignoreCollisionOnTop = true;
    ledge.useOnlyMoveInputDownToIgnore = true;
    // The slab's collider is the one passengers are let through, so provingBlock must have given
    // it a BoxCollider.
    ledge.platformCollider = slab.getComponent<engine::BoxCollider>();
    ledge.platformTransform = &slab.transform();
    oneWayLedge() = &ledge;
    journal.push_back("proving: the one-way ledge stands at x 26, 2.4 m up");
}

// Like the other play functions here, leaves the station a pointer into the player, who must
// outlive it.
void playOneWayLedgeStation(LevelPlayer& player) {
    player.object.addComponent<OneWayLedgeStation>().journal = &player.journal;
}

void buildTurntableStation(std::vector<std::string>& journal) {
    SceneObject& deck = SceneObject::create("Turntable");
    deck.setLayer(2);
    deck.transform().setPosition(kTurntablePivot);
    // Spans y 0.1 to 2.1 over the deck, where a rider's body is. Being a trigger it bears no
    // weight; the plate below does that.
    deck.addComponent<engine::BoxCollider>(Vector3(2 * kTurntableHalf, 2, 2 * kTurntableHalf),
                                           Vector3(0, 1.1f, 0))
        .setIsTrigger(true);
    SceneObject& plate = SceneObject::create("Turntable Plate", &deck.transform());
    // Half the plate's thickness down, so its top is level with the ground and he walks on without
    // a step. As a child of the deck it turns with it.
    plate.transform().setLocalPosition(Vector3(0, -0.1f, 0));
    const Vector3 size(2 * kTurntableHalf, 0.2f, 2 * kTurntableHalf);
    plate.addComponent<engine::BoxCollider>(size);
    giveBoxLook(plate, size);
    giveColourLook(plate, Color(0.9f, 0.75f, 0.1f, 1), "Turntable Plate");
    // A stripe across the deck, so that its turn shows.
    SceneObject& stripe = SceneObject::create("Turntable Stripe", &deck.transform());
    stripe.transform().setLocalPosition(Vector3(0, 0.01f, 0));
    giveBoxLook(stripe, Vector3(2 * kTurntableHalf, 0.02f, 0.3f));
    giveColourLook(stripe, Color(0.2f, 0.2f, 0.25f, 1), "Turntable Stripe");
    auto& turn = deck.addComponent<rotatingPlatform>();
    turn.rotationSpeed = 2;
    // The 5 s in the journal line below is this 3 added to the 2 above; change either and the text
    // must change too.
    turn.rotationDelay = 3;
    turn.rotationAmount = 90;
    turn.rotationAxis = Vector3(0, 1, 0);
    // Its riders: a platform without waypoints never travels, but carries whoever stands on it.
    deck.addComponent<waypointPlatform>();
    turntable() = &turn;
    journal.push_back("proving: the turntable stands at x 31, a quarter turn every 5 s");
}

void playTurntableStation(LevelPlayer& player) {
    player.object.addComponent<TurntableStation>().journal = &player.journal;
}

void buildHoistStation(std::vector<std::string>& journal) {
    // The high ledge north of the hoist's shaft, on posts.
    provingBlock("High Ledge", Vector3(37, kHoistTop - 0.1f, 10.5f), Vector3(3, 0.2f, 3),
                 Color(0.55f, 0.5f, 0.45f, 1));
    for (float x : {35.7f, 38.3f})
        provingBlock("High Ledge Post", Vector3(x, (kHoistTop - 0.2f) / 2, 11.7f),
                     Vector3(0.3f, kHoistTop - 0.2f, 0.3f), Color(0.4f, 0.4f, 0.45f, 1));
    // The waypoints, at the foot and at the top.
    SceneObject& path = SceneObject::create("Hoist Waypoints");
    SceneObject& foot = SceneObject::create("Hoist Foot", &path.transform());
    foot.transform().setPosition(kHoistFoot);
    SceneObject& top = SceneObject::create("Hoist Top", &path.transform());
    top.transform().setPosition(kHoistFoot + Vector3(0, kHoistTop, 0));
    // The platform: its plate and, over it, the trigger that carries whoever stands on it.
    SceneObject& platform = SceneObject::create("Hoist");
    platform.setLayer(2);
    platform.transform().setPosition(kHoistFoot);
    platform.addComponent<engine::BoxCollider>(Vector3(2, 2, 2), Vector3(0, 1.1f, 0))
        .setIsTrigger(true);
    SceneObject& plate = SceneObject::create("Hoist Plate", &platform.transform());
    plate.transform().setLocalPosition(Vector3(0, -0.1f, 0));
    plate.addComponent<engine::BoxCollider>(Vector3(2, 0.2f, 2));
    giveBoxLook(plate, Vector3(2, 0.2f, 2));
    giveColourLook(plate, Color(0.8f, 0.35f, 0.6f, 1), "Hoist Plate");
    auto& travel = platform.addComponent<waypointPlatform>();
    travel.wayPoints = {&foot.transform(), &top.transform()};
    travel.waypointsParent = &path.transform();
    // Keeps the hoist at the top while he is on the high ledge, which the station's way back
    // relies on.
    travel.stopIfPlayerOutside = true;
    travel.movementSpeed = 1.5f;
    travel.waitTimeBetweenPoints = 0.5f;
    hoist() = &travel;
    journal.push_back("proving: the hoist stands at x 37, rising 3 m to a high ledge");
}

void playHoistStation(LevelPlayer& player) {
    player.object.addComponent<HoistStation>().journal = &player.journal;
}

}  // namespace content
