/*
 * Builds a target with a head and a body weak spot, plus a panel that switches the head to a
 * plated state with its own pool of health. The panel calls a named set, the set selects the
 * plate's state on the head spot, and that state's events hide the plate when the pool is empty
 * and count hits. The station shoots the head bare, has it plated and shoots it again, noting
 * health, pool and count after each shot. Names and the state's ID tie these pieces together and
 * must agree.
 */
#include "content/levels/proving/eastGround/provingPlatedTarget.h"

#include <string>

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "src/combat/health/setHealthCustomWeakSpotID.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The target is 2 tall, so it stands from y 0 to 2. The head point below is computed from this
// one, at y 1.75, and must stay after it to be initialised in time.
const Vector3 kTarget(133, 1, -10);
const Vector3 kHead = kTarget + Vector3(0, 0.75f, 0);
const Vector3 kStand(128.5f, 0, -10);
// Two metres along z from the shooting stand, so the pilot has to walk to the panel and back
// between the rounds.
const Vector3 kPanelStand(128.5f, 0, -8);
// The set, the panel's call and the loading of a save all use this one name; a set is looked up by
// it.
constexpr const char* kPlated = "Plated";
// The plate's state of the head spot, and its pool.
constexpr int kPlateID = 1;
constexpr float kPlatePool = 100;

// Shared by the build, the bell and the station. Assigning an empty value clears the references
// and also sets the count to 0.
struct PlatedParts {
    engine::Ref<health> life;
    engine::Ref<SceneObject> plate;
    engine::Ref<setHealthCustomWeakSpotID> sets;
    int rings = 0;
};
PlatedParts& platedParts() {
    static PlatedParts parts;
    return parts;
}

// Counts the plate's rings: the head spot's damage event, called under the plated set.
class PlateBell : public engine::Behaviour {
  public:
    // The count lives in the shared parts and not in this component, so the station can read it
    // without finding the bell.
    void ring() { ++platedParts().rings; }
};

class PlatedTargetStation : public WeaponHandsStation {
  public:
    PlatedTargetStation()
        : WeaponHandsStation("plated target", kPlatedTargetStart, kPlatedTargetEnd) {}

  private:
    static std::string status() {
        const PlatedParts& p = platedParts();
        if (!p.life) return "?";
        const auto& spots = p.life->advancedSettings.weakSpots;
        // Stays -1 if no head spot or no state with the plate's ID is found, which sets a missing
        // pool apart from one shot down to 0.
        float pool = -1;
        for (const auto& spot : spots)
            if (spot.name == "Head")
                for (const auto& state : spot.customStateHealthAmountOnSpotInfoList)
                    if (state.ID == kPlateID) pool = state.healhtAmountOnSpot;
        return format("health %.0f", p.life->getCurrentHealthAmount()) +
               format(", the plate's pool %.0f", pool) + ", rung " + std::to_string(p.rings) +
               (p.plate && p.plate->activeSelf() ? ", the plate on" : ", the plate off");
    }
    // Queues aim, shot and note. The text is copied into the last step, which runs long after the
    // caller's string has gone.
    void shoot(const std::string& what) {
        // Holds the shot until the aim is on the target, so that a miss through early firing
        // doesn't spoil the figures.
        actions.push_back({0.6f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, shoot"); }});
        // The half second lets the hit take effect before the figures are read. The text compared
        // here must match the one the loop in begin() makes for its third shot.
        actions.push_back({0.5f, [this, what] {
                               if (what == "plated shot 3")
                                   frameKeyMoment(Vector3(130, 2, -13), kHead);
                               note(what + ": " + status());
                               return true;
                           }});
    }
    void begin() override {
        walkWay(EastWay::there());
        walk(kStand, "walk to the target's stand");
        actions.push_back({0, [this] {
                               note("the target stands with " + status());
                               return true;
                           }});
        // The bare shot comes first, to give a figure for the unplated head against which the
        // plated shots can be read.
        takeUp(kPistolWeapon.name, kHead);
        shoot("the bare head shot");
        // The pistol is put away before the walk to the panel and taken up again at the stand.
        putAway();
        walk(kPanelStand, "walk to the plating panel");
        actions.push_back({0.3f, [this] { return use("Plating Panel"); }});
        actions.push_back({0.5f, [this] {
                               note("the head plated: " + status());
                               return true;
                           }});
        walk(kStand, "walk back to the stand");
        takeUp(kPistolWeapon.name, kHead);
        // The count goes into each label, giving "plated shot 1" to "plated shot 3".
        for (int shot = 1; shot <= 3; ++shot) shoot("plated shot " + std::to_string(shot));
        putAway();
        walkBackToStrip(EastWay::home());
    }
};

}  // namespace

void buildPlatedTargetStation(std::vector<std::string>& journal) {
    // Resets the count as well as the references, so each build starts from zero.
    platedParts() = {};
    provingEastGround();
    SceneObject& target =
        provingBlock("Plated Target", kTarget, Vector3(0.8f, 2, 0.8f), Color(0.5f, 0.5f, 0.55f, 1));
    SceneObject& headPoint = SceneObject::create("Plated Target Head", &target.transform());
    // A world position, although the point is a child of the target; the body point below ends up
    // at y 0.7.
    headPoint.transform().setPosition(kHead);
    SceneObject& bodyPoint = SceneObject::create("Plated Target Body", &target.transform());
    bodyPoint.transform().setPosition(kTarget - Vector3(0, 0.3f, 0));
    // The plate on the head's face toward the stand; it has no collider of its own.
    SceneObject& plate = SceneObject::create("Head Plate");
    // The target's near face is at x 132.6 and the plate's middle at 132.58, so with a thickness
    // of 0.05 it lies against the face and shows on the stand's side.
    plate.transform().setPosition(kHead + Vector3(-0.42f, 0, 0));
    giveBoxLook(plate, Vector3(0.05f, 0.4f, 0.5f));
    giveColourLook(plate, Color(0.75f, 0.7f, 0.2f, 1), "Head Plate");

    health& life = provingTarget(target, 300);
    life.advancedSettings.useWeakSpots = true;
    life.advancedSettings.notHuman = false;
    // The head must be added first: the lines below and the save code take the front spot to be
    // the head.
    life.addWeakSpot(&headPoint.transform(), "Head", 2, false, 10);
    life.addWeakSpot(&bodyPoint.transform(), "Body", 1, false, 7);
    // A reference into the list of spots; adding another spot while it is in use could leave it
    // dangling.
    auto& head = life.advancedSettings.weakSpots.front();
    customStateHealthAmountOnSpotInfo plating;
    plating.name = "Plate";
    plating.ID = kPlateID;
    plating.healhtAmountOnSpot = kPlatePool;
    // When the pool runs out the plate object is switched off, which status() then reports as the
    // plate being off.
    plating.eventOnEmtpyHealthAmountOnSpot.addPersistentListener(plate, &SceneObject::setActive,
                                                                 false);
    // The list takes a copy, so the state has to be complete, listener included, by this point.
    head.customStateHealthAmountOnSpotInfoList = {plating};
    auto& bell = target.addComponent<PlateBell>();
    // The bell hangs on the spot's own damage event, not on the plate's state.
    head.damageFunction.addPersistentListener(bell, &PlateBell::ring);

    // The named sets: "Plated" puts the head's plate state on, its own pool and its ring.
    auto& sets = target.addComponent<setHealthCustomWeakSpotID>();
    // The set acts on this health component, the same one that holds the head spot.
    sets.mainHealth = &life;
    setHealthCustomWeakSpotID::customStateInfo plated;
    plated.Name = kPlated;
    setHealthCustomWeakSpotID::healthCustomWeakSpotInfo onHead;
    // The name and the ID must match the weak spot and the plate state made above, or the set
    // would point at nothing.
    onHead.Name = "Head";
    onHead.ID = kPlateID;
    onHead.useCustomStateHealthAmountOnSpotEnabled = true;
    onHead.setUseHealthAmountOnSpot = true;
    onHead.useHealthAmountOnSpotState = true;
    onHead.setSendFunctionWhenDamageState = true;
    onHead.sendFunctionWhenDamageState = true;
    // Built from the inside out, because each level is copied into the next: the head entry into
    // the set, then the set into the list.
    plated.healthCustomWeakSpotInfoList = {onHead};
    sets.customStateInfoList = {plated};

    provingBlock("Plating Panel Post", kPanelStand + Vector3(0, 0.6f, 0.9f),
                 Vector3(0.3f, 1.2f, 0.3f), Color(0.45f, 0.5f, 0.55f, 1));
    // The trigger covers z -8.4 to -7.0, so the pilot's stand at -8 is inside it.
    electronicDevice& panel = provingDevice("Plating Panel", kPanelStand + Vector3(0, 1, 0.3f),
                                            Vector3(1.4f, 2, 1.4f), "Plate the head");
    panel.functionToUseDevice.addPersistentListener(
        sets, &setHealthCustomWeakSpotID::setHealthCustomWeakSpotIDByName, std::string(kPlated));

    // A save keeps whether the head is plated and what is left of the plate's pool: a plate shot
    // off stays off.
    engine::Ref<health> lifeRef(&life);
    engine::Ref<setHealthCustomWeakSpotID> setsRef(&sets);
    engine::Ref<SceneObject> plateRef(&plate);
    // Looks the plate's state up afresh on each call, so no pointer into the list is kept between
    // calls. Null means the health, its spots or its states are gone.
    auto pool = [lifeRef]() -> customStateHealthAmountOnSpotInfo* {
        if (!lifeRef || lifeRef->advancedSettings.weakSpots.empty()) return nullptr;
        auto& states =
            lifeRef->advancedSettings.weakSpots.front().customStateHealthAmountOnSpotInfoList;
        return states.empty() ? nullptr : &states.front();
    };
    makeLevelObjectPersistent(
        plate, "head plate",
        {yesNoStat(
             "Plated",
             [lifeRef] {
                 // Reads the flag on the head spot itself, so the saved answer reflects what the
                 // health component holds.
                 return lifeRef && !lifeRef->advancedSettings.weakSpots.empty() &&
                        lifeRef->advancedSettings.weakSpots.front()
                            .useCustomStateHealthAmountOnSpotEnabled;
             },
             [setsRef](bool plated) {
                 // A saved "no" changes nothing, since a newly built head is already bare; only
                 // "yes" applies the set.
                 if (plated && setsRef) setsRef->setHealthCustomWeakSpotIDByName(kPlated);
             }),
         amountStat(
             "Plate Left", [pool] { return pool() ? pool()->healhtAmountOnSpot : 0.0f; },
             [pool, plateRef](float left) {
                 // Writing the pool directly doesn't fire the event for an empty pool, so the
                 // empty flag and the hidden plate are set by hand. A saved 40 leaves the plate
                 // showing; a saved 0 marks it empty and hides it.
                 customStateHealthAmountOnSpotInfo* state = pool();
                 if (!state) return;
                 state->healhtAmountOnSpot = left;
                 state->healthAmountOnSpotEmpty = left <= 0;
                 if (left <= 0 && plateRef) plateRef->setActive(false);
             })});

    // Stored once everything is built; until then status() finds no health and returns "?".
    platedParts().life = &life;
    platedParts().plate = &plate;
    platedParts().sets = &sets;
    journal.push_back("proving: the plated target stands on the west lane, x 133");
}

void playPlatedTargetStation(LevelPlayer& player) {
    // Only the journal's address is kept, so the player's journal has to last as long as the
    // station.
    player.object.addComponent<PlatedTargetStation>().journal = &player.journal;
}

}  // namespace content
