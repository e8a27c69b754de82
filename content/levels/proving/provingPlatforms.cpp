/*
 * Builds and plays three moving or passable platforms in a row at x 26, 31 and 37. For each, a
 * build function makes the scene objects and keeps the device's component in a function-local
 * static Ref, and a play function adds a station to the player. A station's begin() only queues
 * actions; their lambdas read the Ref, the player's place and the clock when they run, and one
 * that waits for a device returns false until it is ready. Building must come before playing,
 * since the Ref is the station's only link to its device.
 */
#include "content/levels/proving/provingPlatforms.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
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

// Rounds to one decimal, so small settling does not show: 0.57 and 0.64 both read 0.6. The return
// copies the text into a string, so the local buffer may go out of scope.
std::string heightOf(const engine::Transform& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", t.position().y);
    return text;
}

// ---- the one-way ledge ----

const Vector3 kLedge(26, 0, 8);
// Height of the slab's upper face. The slab is 0.1 thick and centred 0.05 lower, at 0.55, so it
// fills y 0.5..0.6.
constexpr float kLedgeTop = 0.6f;
// Outside the ledge's zone, whose south side is at z 6.7 (8 less half of 2.6).
const Vector3 kBesideLedge(26, 0, 5.5f);
const Vector3 kStripEast(14, 0, -2.5f);

// Set by the build function and read by the station; building again points it at the new ledge.
engine::Ref<oneWayPlatformSystem>& oneWayLedge() {
    static engine::Ref<oneWayPlatformSystem> ledge;
    return ledge;
}

class OneWayLedgeStation : public ProvingStation {
  public:
    OneWayLedgeStation() : ProvingStation("one-way ledge", kOneWayLedgeStart, kOneWayLedgeEnd) {}

  private:
    // Reads the first passenger only, and either direction's flag counts. An empty list gives
    // false, so the note then says that the ledge holds him.
    bool ignoring() const {
        oneWayPlatformSystem* ledge = oneWayLedge().get();
        if (!ledge || ledge->passengersInfoList.empty()) return false;
        const auto& p = ledge->passengersInfoList.front();
        return p.ignoringPlayerColliderFromBottom || p.ignoringPlayerColliderFromTop;
    }
    // The heights noted before the jump, after it and after the drop tell whether the ledge works:
    // about 0.0, 0.6 and 0.0 if he passes up through it, stands on it and falls through again.
    void begin() override {
        walk(Vector3(kLedge.x, 0, 0), "walk east along the strip's north edge");
        walk(kLedge, "walk in under the one-way ledge");
        actions.push_back({0.3f, [this] {
                               note(std::string("under the ledge at height ") +
                                    heightOf(transform()) + ", the ledge " +
                                    (ignoring() ? "lets him through" : "holds him"));
                               return tap(KeyCode::Space, "press Space: jump");
                           }});
        actions.push_back({1.5f, [this] {
                               note("after the jump he stands at height " + heightOf(transform()) +
                                    ", on the ledge");
                               frameKeyMoment(Vector3(29, 2, 4), Vector3(26, 0.8f, 8));
                               return true;
                           }});
        // The drop hangs on this key, as the ledge is built with useOnlyMoveInputDownToIgnore.
        actions.push_back({0.3f, [this] { return tapFor(KeyCode::S, "press S: drop", 6); }});
        actions.push_back({1.2f, [this] {
                               note("after the drop he stands at height " + heightOf(transform()));
                               return true;
                           }});
        walk(kBesideLedge, "walk out from under the ledge");
        walk(Vector3(kLedge.x, 0, 0), "walk back south");
        walk(kStripEast, "walk back to the strip");
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }
};

// ---- the turnstile ----

// The bar turns about its middle: across the way (along x) at 0 and 180 degrees, along it at 90
// and 270. The player waits clear of its sweep.
const Vector3 kTurnstilePivot(31, 0, 6);
// Half the bar's length: it reaches x 29.5..32.5 when across the way, and z 4.5..7.5 after a
// quarter turn.
constexpr float kTurnstileHalf = 1.5f;
// 1.2 along x and 2.4 along z from the pivot, about 2.7 m away, while the bar's ends reach 1.5 m.
// Yet x 32.2 lies inside the closed bar's end at 32.5, so the straight way north is barred until
// it turns.
const Vector3 kTurnstileWait(32.2f, 0, 3.6f);
const Vector3 kPastTurnstile(32.2f, 0, 8.6f);

engine::Ref<rotatingPlatform>& turnstile() {
    static engine::Ref<rotatingPlatform> bar;
    return bar;
}

class TurnstileStation : public ProvingStation {
  public:
    TurnstileStation() : ProvingStation("turnstile", kTurnstileStart, kTurnstileEnd) {}

  private:
    // Level time at which watch() first found the bar at rest; -1 while it turns.
    float restSince = -1;

    // The bar's turn about its middle, 0..180.
    float angle() const {
        rotatingPlatform* bar = turnstile().get();
        if (!bar) return -1;
        // Half a turn brings the bar back onto itself, so the angle is folded: 270 gives 90. fmod
        // keeps the sign of its input, so -90 stays -90 and the next line lifts it to 90 too.
        float a = std::fmod(bar->transform().eulerAngles().y, 180.0f);
        return a < 0 ? a + 180 : a;
    }
    bool atRest() const { return turnstile() && !turnstile()->isTurning(); }
    // Two ranges, because the fold puts this position at both ends: 179 is one degree short of it
    // and 1 is one past it. Without a bar angle() gives -1, which would pass the first test, but
    // atRest() is false then.
    bool across() const {
        const float a = angle();
        return atRest() && (a < 3 || a > 177);
    }
    // Within 3 degrees of a quarter turn, and at rest, so that a bar still sweeping past 90 does
    // not count.
    bool open() const {
        const float a = angle();
        return atRest() && a > 87 && a < 93;
    }
    // Tries the same walk twice, first against the closed bar and then through the open one, so
    // the journal shows both outcomes.
    void begin() override {
        walk(Vector3(kTurnstileWait.x, 0, 0), "walk east along the strip's north edge");
        walk(kTurnstileWait, "walk up to the turnstile");
        // Just after the bar has come to rest across the way: time to try it and step back.
        actions.push_back({0, [this] { return across() && levelTime() - restSince < 0.3f; }});
        // He is not expected to arrive: the next action notes how far he got and sends him back.
        actions.push_back(
            {0,
             [this] { return walkTo(kPastTurnstile, "walk on while the bar is across the way"); }});
        actions.push_back({1.0f, [this] {
                               char text[64];
                               std::snprintf(text, sizeof text, "the bar holds him at z %.1f",
                                             transform().position().z);
                               note(text);
                               return walkTo(kTurnstileWait, "step back clear of the bar");
                           }});
        // Holds him at the waiting place, out of the sweep, until the bar has stopped along the
        // way.
        actions.push_back({0, [this] { return open(); }});
        actions.push_back({0, [this] {
                               char text[64];
                               std::snprintf(text, sizeof text,
                                             "the bar has turned to %.0f degrees", angle());
                               note(text);
                               frameKeyMoment(Vector3(35.5f, 2.5f, 2.5f), Vector3(31, 0.8f, 6));
                               return walkTo(kPastTurnstile, "walk through");
                           }});
        // Keeps the later legs back until he is on the far side, so the next note is not made too
        // early.
        actions.push_back({0, [this] { return standsAt(kPastTurnstile, 0.6f); }});
        actions.push_back({0, [this] {
                               note("past the turnstile");
                               return true;
                           }});
        // x 34.2 is 1.7 m beyond the bar's farthest reach, so the way back needs no timing.
        walk(Vector3(34.2f, 0, 8.6f), "walk round the turnstile");
        walk(Vector3(34.2f, 0, 0), "walk back south");
        walk(kStripEast, "walk back to the strip");
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }
    // Stamps the start of a rest once and keeps it while the rest lasts. With 240.0 stored, the
    // try at the closed bar may begin until just before 240.3; a later arrival waits for the next
    // rest across the way. If the stamp is still -1, the difference is far above 0.3 and the try
    // also waits.
    void watch() override {
        if (!atRest())
            restSince = -1;
        else if (restSince < 0)
            restSince = levelTime();
    }
};

// ---- the hoist ----

const Vector3 kHoistFoot(37, 0, 8);
// Height of the ride and of the high ledge's upper face, so that plate and ledge meet level.
constexpr float kHoistTop = 3;
// 1.8 m in from the ledge's south edge at z 9, where the plate and the trigger over it end, so
// standing here he has left the hoist.
const Vector3 kHighLedge(37, kHoistTop, 10.8f);

engine::Ref<waypointPlatform>& hoist() {
    static engine::Ref<waypointPlatform> platform;
    return platform;
}

class HoistStation : public ProvingStation {
  public:
    HoistStation() : ProvingStation("hoist", kHoistStart, kHoistEnd) {}

  private:
    // What watch() saw last, to tell a start from a ride under way.
    bool wasMoving = false;

    // False without a hoist as well, so a missing one is not taken for one that has arrived.
    bool atRest() const { return hoist() && !hoist()->isMoving(); }
    // No key starts the ride; his standing on the hoist does. The steps walk him on, wait for the
    // hoist to rest and walk him off, once at the top and once at the bottom.
    void begin() override {
        walk(Vector3(kHoistFoot.x, 0, 0), "walk east along the strip's north edge");
        // z 5.5 is 1.5 m short of the plate, so the waiting height is noted before he can set the
        // hoist off.
        walk(kHoistFoot + Vector3(0, 0, -2.5f), "walk up to the hoist");
        actions.push_back({0, [this] {
                               note(std::string("the hoist waits at height ") +
                                    heightOf(hoist()->transform()));
                               return true;
                           }});
        walk(kHoistFoot, "step onto the hoist");
        actions.push_back({1.0f, [this] { return atRest(); }});
        actions.push_back({0, [this] {
                               note("the hoist stops at the top; he stands at height " +
                                    heightOf(transform()));
                               frameKeyMoment(Vector3(41, 4.5f, 4), Vector3(37, kHoistTop, 9));
                               return true;
                           }});
        walk(kHighLedge, "step off onto the high ledge");
        // Notes whether the hoist stays put once he has left it; either answer lets the sequence
        // go on.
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
        walk(kStripEast, "walk back to the strip");
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }
    // Notes only the change from rest to motion, so one ride gives one line however often this
    // runs. wasMoving must be updated after the test, or no start would be seen.
    void watch() override {
        waypointPlatform* p = hoist().get();
        if (!p) return;
        if (p->isMoving() && !wasMoving) note("the hoist moves with him on it");
        wasMoving = p->isMoving();
    }
};

}  // namespace

void buildOneWayLedgeStation(std::vector<std::string>& journal) {
    SceneObject& slab = provingBlock("One-Way Ledge", kLedge + Vector3(0, kLedgeTop - 0.05f, 0),
                                     Vector3(2, 0.1f, 2), Color(0.3f, 0.75f, 0.8f, 1));
    // The zone round the ledge, from the ground to above it, watches who comes near.
    SceneObject& zone = SceneObject::create("One-Way Ledge Zone");
    zone.setLayer(2);
    // The trigger spans y 0..2.5 and stands out 0.3 m beyond the slab on each side, so he is
    // inside it before he is under the slab.
    zone.transform().setPosition(kLedge + Vector3(0, 1.25f, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(2.6f, 2.5f, 2.6f)).setIsTrigger(true);
    auto& ledge = zone.addComponent<oneWayPlatformSystem>();
    ledge.tagToCheck = {"Player"};
    ledge.ignoreCollisionOnBottom = true;
    ledge.ignoreCollisionOnTop = true;
    ledge.useOnlyMoveInputDownToIgnore = true;
    // The component sits on the zone but acts on the slab, so it needs the slab's collider and
    // transform. This relies on provingBlock giving its block a BoxCollider.
    ledge.platformCollider = slab.getComponent<engine::BoxCollider>();
    ledge.platformTransform = &slab.transform();
    oneWayLedge() = &ledge;
    journal.push_back("proving: the one-way ledge stands at x 26, 0.6 m up");
}

// The station holds the journal's address, not a copy, so the player record must outlive it.
void playOneWayLedgeStation(LevelPlayer& player) {
    player.object.addComponent<OneWayLedgeStation>().journal = &player.journal;
}

void buildTurnstileStation(std::vector<std::string>& journal) {
    // The post, and the bar that turns about it at waist height, across the way at rest.
    provingBlock("Turnstile Post", kTurnstilePivot + Vector3(0, 0.4f, 0), Vector3(0.2f, 0.8f, 0.2f),
                 Color(0.4f, 0.4f, 0.45f, 1));
    SceneObject& bar = SceneObject::create("Turnstile");
    // The bar is 0.25 high and so spans y 0.775..1.025, starting just under the post's top at 0.8.
    bar.transform().setPosition(kTurnstilePivot + Vector3(0, 0.9f, 0));
    const Vector3 size(2 * kTurnstileHalf, 0.25f, 0.2f);
    bar.addComponent<engine::BoxCollider>(size);
    giveBoxLook(bar, size);
    giveColourLook(bar, Color(0.9f, 0.75f, 0.1f, 1), "Turnstile");
    auto& turn = bar.addComponent<rotatingPlatform>();
    turn.rotationSpeed = 1.5f;
    turn.rotationDelay = 3;
    // Quarter turns make the bar rest by turns across and along the way, the two positions
    // across() and open() look for. With another amount one of them might not come up, and the
    // station would wait on it.
    turn.rotationAmount = 90;
    turn.rotationAxis = Vector3(0, 1, 0);
    turnstile() = &turn;
    // Fixed text: it does not follow the pivot or the speed and delay set above.
    journal.push_back("proving: the turnstile stands at x 31, a quarter turn every 4.5 s");
}

void playTurnstileStation(LevelPlayer& player) {
    player.object.addComponent<TurnstileStation>().journal = &player.journal;
}

void buildHoistStation(std::vector<std::string>& journal) {
    // The high ledge north of the hoist's shaft, on posts.
    provingBlock("High Ledge", Vector3(37, kHoistTop - 0.1f, 10.5f), Vector3(3, 0.2f, 3),
                 Color(0.55f, 0.5f, 0.45f, 1));
    // The posts are 2.8 m high and end at the ledge's underside. At z 11.7 they stand clear of the
    // shaft, z 7..9.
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
    // Centred 1.1 up and 2 high, the trigger begins 0.1 above the plate and ends at 2.1, so it
    // meets a rider's body and not the plate.
    platform.addComponent<engine::BoxCollider>(Vector3(2, 2, 2), Vector3(0, 1.1f, 0))
        .setIsTrigger(true);
    SceneObject& plate = SceneObject::create("Hoist Plate", &platform.transform());
    // Sinks the 0.2 thick plate by half, so its upper face lies at the platform's origin and a
    // waypoint's height is the height he stands at.
    plate.transform().setLocalPosition(Vector3(0, -0.1f, 0));
    plate.addComponent<engine::BoxCollider>(Vector3(2, 0.2f, 2));
    giveBoxLook(plate, Vector3(2, 0.2f, 2));
    giveColourLook(plate, Color(0.8f, 0.35f, 0.6f, 1), "Hoist Plate");
    auto& travel = platform.addComponent<waypointPlatform>();
    // The foot comes first, where the platform already stands, then the top.
    travel.wayPoints = {&foot.transform(), &top.transform()};
    travel.waypointsParent = &path.transform();
    // Ties the ride to the rider: the station counts on the hoist waiting at the foot until he
    // comes and at the top while he is on the ledge.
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
