#include "content/levels/proving/tower/provingGravityRamp.h"

#include <cmath>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/gravity/updateCharacterGravityTriggerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr float kRampX = -13;
constexpr float kTilt = 20;  // degrees
constexpr float kRampLength = 5;
constexpr float kFootZ = -27;  // the way up starts here and climbs south
const float kRise = kRampLength * std::sin(kTilt * 3.14159265f / 180);
const float kRun = kRampLength * std::cos(kTilt * 3.14159265f / 180);
constexpr float kPlatformDepth = 3;
const float kPlatformNearZ = kFootZ - kRun;
const float kPlatformFarZ = kPlatformNearZ - kPlatformDepth;
const Vector3 kBeforeRamp(kRampX, 0, kFootZ + 1.2f);
const Vector3 kOnPlatform(kRampX, 0, kPlatformNearZ - kPlatformDepth * 0.5f);
const Vector3 kBeyondRamp(kRampX, 0, kPlatformFarZ - kRun - 1.5f);
constexpr float kWestRoute = -17;

class GravityRampStation : public ProvingStation {
  public:
    GravityRampStation() : ProvingStation("gravity ramp", kGravityRampStart, kGravityRampEnd) {}

  private:
    float steepest = 0;

    gravitySystem* gravity() const { return sceneObject().getComponent<gravitySystem>(); }
    float lean() const {
        gravitySystem* g = gravity();
        return g ? Vector3::angle(g->getCurrentNormal(), Vector3::up()) : -1;
    }
    std::string up() const { return format("the player's up leans %.0f degrees", lean()); }
    void begin() override {
        walk(Vector3(kWestRoute, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kWestRoute, 0, kBeforeRamp.z), "walk south");
        walk(kBeforeRamp, "walk to the foot of the ramp");
        actions.push_back({0.2f, [this] {
                               note("at the foot of the ramp, " + up());
                               steepest = 0;
                               walkTo(kOnPlatform, "walk up the ramp");
                               return true;
                           }});
        // Up the ramp: his up follows the ramp's while he is over it.
        actions.push_back({0, [this] {
                               steepest = std::max(steepest, lean());
                               return standsAt(kOnPlatform, 0.5f);
                           }});
        actions.push_back({0.5f, [this] {
                               note(format("up the ramp, the player's up leaned up to %.0f "
                                           "degrees",
                                           steepest) +
                                    format("; on the platform at %.1f m, ",
                                           sceneObject().transform().position().y) +
                                    up());
                               return true;
                           }});
        walk(kBeyondRamp, "walk down the far side");
        actions.push_back({0.3f, [this] {
                               note("down on the ground beyond, " + up());
                               return true;
                           }});
        walk(Vector3(kWestRoute, 0, kBeyondRamp.z), "walk west");
        walk(Vector3(kWestRoute, 0, -4.5f), "walk north to the strip");
        walkBackToStrip(Vector3(-4, 0, -2.5f));
    }
};

// A volume whose up is the player's while he is in it: the given transform's, or its own.
SceneObject& gravityVolume(const char* name, Vector3 centre, Vector3 size, Quaternion turn,
                           engine::Transform* up) {
    SceneObject& v = SceneObject::create(name);
    v.setLayer(kTriggerVolumeLayer);
    v.transform().setPosition(centre);
    v.transform().setRotation(turn);
    v.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    auto& trigger = v.addComponent<updateCharacterGravityTriggerSystem>();
    trigger.gravityDirectionTransform = up;
    return v;
}

}  // namespace

void buildGravityRampStation(std::vector<std::string>& journal) {
    const Color stone(0.5f, 0.48f, 0.45f, 1);
    // The way up: a slab tilted about x, its near end on the ground, rising south.
    const Quaternion upTurn = Quaternion::euler(kTilt, 0, 0);
    const Vector3 upCentre(kRampX, kRise * 0.5f - 0.1f, kFootZ - kRun * 0.5f);
    SceneObject& wayUp = provingBlock("Gravity Ramp Way Up", upCentre,
                                      Vector3(2.4f, 0.2f, kRampLength + 0.2f), stone);
    wayUp.transform().setRotation(upTurn);
    provingBlock("Gravity Ramp Platform",
                 Vector3(kRampX, kRise * 0.5f, (kPlatformNearZ + kPlatformFarZ) * 0.5f),
                 Vector3(2.4f, kRise, kPlatformDepth), Color(0.45f, 0.43f, 0.4f, 1));
    SceneObject& wayDown = provingBlock(
        "Gravity Ramp Way Down", Vector3(kRampX, kRise * 0.5f - 0.1f, kPlatformFarZ - kRun * 0.5f),
        Vector3(2.4f, 0.2f, kRampLength + 0.2f), stone);
    wayDown.transform().setRotation(Quaternion::euler(-kTilt, 0, 0));

    // Over the way up, the ramp's own up; on the platform, the upright again.
    gravityVolume("Gravity Ramp Volume", upCentre + upTurn * Vector3(0, 1.1f, 0),
                  Vector3(2.4f, 2, kRampLength - 0.4f), upTurn, &wayUp.transform());
    gravityVolume("Gravity Ramp Platform Volume",
                  Vector3(kRampX, kRise + 1, (kPlatformNearZ + kPlatformFarZ) * 0.5f),
                  Vector3(2.4f, 2, kPlatformDepth - 0.6f), Quaternion::identity(), nullptr);
    journal.push_back("proving: a gravity ramp climbs south at x -13");
}

void playGravityRampStation(LevelPlayer& player) {
    player.object.addComponent<GravityRampStation>().journal = &player.journal;
}

}  // namespace content
