#include "content/levels/proving/powerGround/provingWorldGravity.h"

#include <algorithm>
#include <cmath>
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
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/powerEffects/changeGlobalGravityPower.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kPowerName = "World Gravity";
constexpr float kWallFace = -40.5f;
constexpr float kCrateSize = 0.6f;
// The crates stand a step west of the wall, whose face looks west: turned toward it, the
// world's gravity takes them there within half a second, and the floor's shot turns it back a
// moment later. Meanwhile the level's other loose bodies fall east, toward the middle of the
// ground, not off its west edge.
constexpr float kCrateX = kWallFace - 1.3f;
const float kCrateZ[] = {-15.5f, -17, -18.5f};
const Vector3 kWallAim(kWallFace, 1.6f, -17);
const Vector3 kFloorAim(kWallFace - 2.2f, 0, -16.25f);
const Vector3 kStand(-47, 0, -17);

struct WorldGravityParts {
    engine::Ref<SceneObject> crates[3];
};
WorldGravityParts& gravityParts() {
    static WorldGravityParts parts;
    return parts;
}

class WorldGravityStation : public PowerHandsStation {
  public:
    WorldGravityStation()
        : PowerHandsStation("world gravity", kWorldGravityStart, kWorldGravityEnd) {}

  private:
    // A value as the journal shows it: what rounds to nothing shows as 0.0, without a sign.
    static double shown(float v) { return std::fabs(v) < 0.05f ? 0.0 : v; }
    static std::string gravity() {
        const Vector3 g = engine::Physics::gravity();
        return format("gravity (%.1f", shown(g.x)) + format(", %.1f", shown(g.y)) +
               format(", %.1f)", shown(g.z));
    }
    // How far the crates stand from the wall, the nearest and the farthest.
    static std::string crates() {
        float nearest = 1e9f, farthest = 0;
        for (const engine::Ref<SceneObject>& crate : gravityParts().crates) {
            if (!crate) continue;
            const float gap = kWallFace - crate->transform().position().x - kCrateSize / 2;
            nearest = std::min(nearest, gap);
            farthest = std::max(farthest, gap);
        }
        return format("the crates %.1f", shown(nearest)) +
               format("..%.1f m from the wall", shown(farthest));
    }
    void noteAfter(const char* shot, float wait) {
        actions.push_back({wait, [this, shot] {
                               note(std::string("after the shot at ") + shot + ": " + gravity() +
                                    ", " + crates());
                               return true;
                           }});
    }
    bool againstWall() const {
        for (const engine::Ref<SceneObject>& crate : gravityParts().crates)
            if (crate && kWallFace - crate->transform().position().x - kCrateSize / 2 > 0.15f)
                return false;
        return true;
    }
    void begin() override {
        note(gravity() + ", " + crates());
        walkOut(kStand);
        takeUpPower(kPowerName);
        fireAt(Vector3(kCrateX, kCrateSize / 2, kCrateZ[1]), "the power at a crate");
        noteAfter("the crate", 0.6f);
        fireAt(kWallAim, "the power at the wall");
        actions.push_back({0, [this] {
                               wallShot = levelTime();
                               return true;
                           }});
        // However the crates fall, the floor's shot follows within two seconds.
        actions.push_back(
            {0, [this] {
                 if (!againstWall() && levelTime() < wallShot + 2) return false;
                 note("the crates fall against the wall: " + gravity() + ", " + crates());
                 frameKeyMoment(Vector3(-44.5f, 2.4f, -12.5f), Vector3(-41.5f, 0.6f, -17));
                 return true;
             }});
        fireAt(kFloorAim, "the power at the floor");
        noteAfter("the floor", 1);
        putDownPower();
        walkBack();
    }
    float wallShot = 0;
};

// The power on the player: its ray passes the player and the trigger zones, and only a solid
// surface without a body of its own turns the world's gravity.
void addWorldGravity(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* weapons = player.getComponent<playerWeaponsManager>();
    engine::Transform* view = weapons ? weapons->getMainCameraTransform() : nullptr;
    if (!registry || !view) return;
    auto& turn = player.addComponent<changeGlobalGravityPower>();
    turn.layer = ~((1 << engine::LayerMask::nameToLayer("Player")) | (1 << kTriggerVolumeLayer));
    turn.powersManager = registry->getOtherPowers();
    turn.mainCameraTransform = view;
    turn.gravityManager = registry->getGravitySystem();

    otherPowers::Powers power = stationPower(kPowerName);
    power.eventToCall.addPersistentListener(turn, &changeGlobalGravityPower::activatePower);
    addStationPower(player, power);
}

}  // namespace

void buildWorldGravityStation(std::vector<std::string>& journal) {
    WorldGravityParts& p = gravityParts();
    p = {};
    provingBlock("Gravity Wall", Vector3(kWallFace + 0.3f, 1.5f, -17), Vector3(0.6f, 3, 6),
                 Color(0.35f, 0.4f, 0.55f, 1));
    const char* names[] = {"Gravity Crate North", "Gravity Crate Middle", "Gravity Crate South"};
    for (int i = 0; i < 3; ++i) {
        p.crates[i] = &provingCrate(names[i], Vector3(kCrateX, kCrateSize / 2, kCrateZ[i]),
                                    Vector3(kCrateSize, kCrateSize, kCrateSize), 3,
                                    Color(0.7f, 0.3f, 0.6f, 1));
    }
    journal.push_back("proving: three crates stand before a wall at x -40 on the power ground");
}

void playWorldGravityStation(LevelPlayer& player) {
    addWorldGravity(player.object);
    player.object.addComponent<WorldGravityStation>().journal = &player.journal;
}

}  // namespace content
