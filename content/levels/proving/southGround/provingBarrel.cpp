/*
 * Sets a shootable barrel between a dummy and a crate, and scripts a run that fires two shots at
 * it and notes what became of all three. The build wires the barrel's health to its explosion,
 * registers what a save keeps and stores references in a static set. The station added by the play
 * step reads that set for each journal line. Its steps are queued in begin() and run later, so the
 * references are looked up afresh each time.
 */
#include "content/levels/proving/southGround/provingBarrel.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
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
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/health.h"
#include "src/items/containers/explosiveBarrel.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kBarrel(-16, 0.6f, -58);
// About 1.7 m from the barrel, centre to centre, and the crate about 1.4 m on the other side: both
// well inside the blast's radius of 4.
const Vector3 kDummy(-14.4f, 1, -58.3f);
const Vector3 kCrate(-17.4f, 0.25f, -58);
// Five metres from the barrel, one more than the blast's radius, so the shooter stands clear of
// it. Keep that margin if the radius grows.
const Vector3 kStand(-16, 0, -53);

// The order matters to the braced assignment in the build: the two health references come first
// and have the same type, so swapping them would compile and exchange the readings.
struct BarrelParts {
    engine::Ref<health> barrelLife, dummyLife;
    engine::Ref<explosiveBarrel> barrel;
    engine::Ref<SceneObject> crate;
};
BarrelParts& barrelParts() {
    static BarrelParts parts;
    return parts;
}

// Rounds to a whole number, so 59.6 is written "60"; a missing dummy is passed in as -1.
std::string whole(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

class BarrelStation : public WeaponHandsStation {
  public:
    BarrelStation() : WeaponHandsStation("explosive barrel", kBarrelStart, kBarrelEnd) {}

  private:
    // Where the crate rests as the station begins: the world's gravity, turned aside by another
    // station, may have slid it from where it was set out.
    Vector3 crateAtStart_;

    std::string status() const {
        const BarrelParts& p = barrelParts();
        std::string text = "the barrel ";
        // A barrel that is gone is tested first, as the other branches read through the
        // references. Its health sits on the same drum, so it is there as long as the barrel is.
        if (!p.barrel)
            text += "is gone";
        else if (p.barrel->exploded)
            text += "has exploded";
        else
            text += "stands at " + whole(p.barrelLife->getCurrentHealthAmount()) + " health";
        text += ", the dummy " + whole(p.dummyLife ? p.dummyLife->getCurrentHealthAmount() : -1);
        // Measured from the crate's place at the start of the run. A crate that had slid two
        // metres before then still counts as in its place, and only a move of more than one metre
        // after it reads as thrown.
        const float moved =
            p.crate ? (p.crate->transform().position() - crateAtStart_).magnitude() : -1.0f;
        text += std::string(", the crate ") + (moved > 1 ? "thrown away" : "in its place");
        return text;
    }
    // Queues one shot as three steps: wait until on target, click, then note the outcome. The
    // number is captured by value, since the steps run after this call has returned.
    void shot(int number) {
        actions.push_back({0.6f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, shoot"); }});
        actions.push_back({0.5f, [this, number] {
                               note("after shot " + std::to_string(number) + ": " + status());
                               if (number == 2)
                                   frameKeyMoment(Vector3(-13, 2.2f, -54), Vector3(-16, 0.8f, -58));
                               return true;
                           }});
    }
    void begin() override {
        // Has to come before the first note, because status() measures the crate against this
        // position.
        if (SceneObject* crate = barrelParts().crate.get())
            crateAtStart_ = crate->transform().position();
        note("before: " + status());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(kStand, "walk to the barrel");
        takeUp(kPistolWeapon.name, kBarrel);
        shot(1);
        shot(2);
        putAway();
        // A second look after the pistol is away, as the crate may still have been moving when the
        // last shot was noted.
        actions.push_back({1.0f, [this] {
                               note("a moment later: " + status());
                               return true;
                           }});
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk off the south ground");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

}  // namespace

void buildBarrelStation(std::vector<std::string>& journal) {
    // Needed first, so that the barrel, the dummy and the crate have ground under them.
    provingSouthGround();
    // The barrel: a static drum, so that only its health running out sets it off.
    SceneObject& drum = provingBlock("Explosive Barrel", kBarrel, Vector3(0.7f, 1.2f, 0.7f),
                                     Color(0.75f, 0.15f, 0.1f, 1));
    health& life = drum.addComponent<health>();
    life.impactDecalIndex = -1;
    life.healthAmount = life.maxHealthAmount = 30;
    auto& barrel = drum.addComponent<explosiveBarrel>();
    barrel.explosionDamage = 40;
    barrel.damageRadius = 4;
    barrel.explosionForce = 600;
    barrel.explosionForceMode = engine::ForceMode::Impulse;
    // A hard knock would set it off too; nothing on the ground knocks it that hard.
    barrel.minVelocityToExplode = 6;
    barrel.fadeBrokenPieces = false;
    // Ties the two components together: when the drum's 30 health runs out, this event sets off
    // the explosion.
    life.deadFuncionCall.addPersistentListener(barrel, &explosiveBarrel::explodeBarrel);

    SceneObject& dummy =
        provingBlock("Barrel Dummy", kDummy, Vector3(0.9f, 2, 0.9f), Color(0.5f, 0.5f, 0.55f, 1));
    health& dummyLife = dummy.addComponent<health>();
    dummyLife.impactDecalIndex = -1;
    dummyLife.healthAmount = dummyLife.maxHealthAmount = 100;

    // Kept by a save under "crate", as the saves made before it was a kit's crate.
    SceneObject& crate = provingCrate("Barrel Crate", kCrate, Vector3(0.5f, 0.5f, 0.5f), 4,
                                      Color(0.55f, 0.35f, 0.15f, 1), "crate");

    // Replaces the whole set at once, so no reference from an earlier build is left among the new
    // ones.
    barrelParts() = {&life, &dummyLife, &barrel, &crate};
    // A save keeps the barrel blown (gone after a load, as a character down is), what the blast
    // left of the dummy and where it threw the crate.
    makeCharacterPersistent(life);
    makeHealthPersistent(dummyLife, "dummy");
    journal.push_back("proving: the explosive barrel stands at x -16 on the south ground");
}

// Adds the station and no weapon: the pistol that begin() takes up by name has to be among the
// player's weapons already. The journal is held by pointer and must outlive the station.
void playBarrelStation(LevelPlayer& player) {
    player.object.addComponent<BarrelStation>().journal = &player.journal;
}

}  // namespace content
