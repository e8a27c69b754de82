#include "content/levels/proving/tower/provingWind.h"

#include <cmath>
#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/core/physics/addForceToObjectSystem.h"
#include "src/core/physics/windOnObjectState.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The zone spans x -8..6, z -35..-28; the fan stands at its west end, the backstop east of it.
const Vector3 kZoneCentre(-1, 1.55f, -31.5f);
const Vector3 kZoneSize(14, 3, 7);
const Vector3 kCrateStart(-2, 0.21f, -29.5f);
const Vector3 kPanelStand(-10, 0, -36.3f);
const Vector3 kWindStand(-3, 0, -32.5f);
const Vector3 kOutOfWind(-3, 0, -38.5f);
constexpr float kWestRoute = -17, kSouthRoute = -42.5f;

struct WindParts {
    engine::Ref<addForceToObjectSystem> wind;
    engine::Ref<SceneObject> crate;
};
WindParts& windParts() {
    static WindParts parts;
    return parts;
}

class WindZoneStation : public ProvingStation {
  public:
    WindZoneStation() : ProvingStation("wind zone", kWindZoneStart, kWindZoneEnd) {}

  private:
    float heldFrom = 0;

    // What the zone holds, counted and named.
    std::string holds() const {
        addForceToObjectSystem* wind = windParts().wind.get();
        if (!wind) return "?";
        std::string names;
        for (const addForceToObjectSystem::rigidbodyInfo& entry : wind->rigidbodyInfoList) {
            if (!entry.mainObject) continue;
            names += names.empty() ? ": " : ", ";
            names += entry.isPlayer ? "the player" : entry.mainObject->name();
        }
        const size_t n = wind->rigidbodyInfoList.size();
        return "the zone holds " + std::to_string(n) + (n == 1 ? " object" : " objects") + names;
    }
    std::string crateWind() const {
        SceneObject* crate = windParts().crate.get();
        auto* state = crate ? crate->getComponent<windOnObjectState>() : nullptr;
        if (!state) return "?";
        if (!state->isWindDetected()) return "the crate's wind state says no wind";
        const Vector3 d = state->getwindDirection();
        return std::string("the crate's wind state says wind blowing ") +
               (d.x > 0.9f ? "east" : "elsewhere") + format(" at %.0f", state->getWindForce());
    }
    float crateX() const {
        SceneObject* crate = windParts().crate.get();
        return crate ? crate->transform().position().x : 0;
    }
    bool crateHeld() const {
        addForceToObjectSystem* wind = windParts().wind.get();
        if (!wind) return false;
        for (const addForceToObjectSystem::rigidbodyInfo& entry : wind->rigidbodyInfoList)
            if (entry.mainObject.get() == windParts().crate.get()) return true;
        return false;
    }
    float playerX() const { return sceneObject().transform().position().x; }
    void standStill(const char* where) {
        actions.push_back({0.3f, [this] {
                               heldFrom = playerX();
                               return true;
                           }});
        actions.push_back({2, [this, where] {
                               const float moved = playerX() - heldFrom;
                               note(std::string("standing ") + where + " for 2 s, the player " +
                                    (moved > 0.05f ? format("drifts %.1f m east", moved)
                                                   : format("moves %.1f m", std::fabs(moved))) +
                                    "; " + holds());
                               return true;
                           }});
    }
    void begin() override {
        actions.push_back({0, [this] {
                               note("the fan is still: " + holds() + "; " + crateWind());
                               return true;
                           }});
        walk(Vector3(kWestRoute, 0, -4.5f), "walk west along the strip");
        // Round the south end of the gravity ramp, which stands between the route and the panel.
        walk(Vector3(kWestRoute, 0, kSouthRoute), "walk south past the wind tunnel");
        walk(Vector3(kPanelStand.x + 3, 0, kSouthRoute), "walk east south of the ramp");
        // The panel is used from its north side: up past its east, then west to it.
        walk(Vector3(kPanelStand.x + 3, 0, kPanelStand.z), "walk north past the panel");
        walk(kPanelStand, "walk to the fan's panel");
        actions.push_back({0.2f, [this] { return use("Wind Fan Panel"); }});
        actions.push_back({0.3f, [this] {
                               addForceToObjectSystem* wind = windParts().wind.get();
                               if (wind && !wind->pauseUpdateForces)
                                   note("the fan blows east through the zone");
                               return true;
                           }});
        // The crate slides until the zone lets go of it, and on to the backstop.
        actions.push_back({0, [this] { return !crateHeld() || levelTime() > start_ + 40; }});
        actions.push_back({1.5f, [this] {
                               note("the crate slides out of the wind to x " +
                                    format("%.1f", crateX()) + ": " + holds() + "; " + crateWind());
                               return true;
                           }});
        walk(kWindStand, "walk into the wind");
        standStill("in the wind");
        walk(kOutOfWind, "walk south out of the wind");
        standStill("out of the wind");
        walk(Vector3(kOutOfWind.x, 0, kSouthRoute), "walk south");
        walk(Vector3(kWestRoute, 0, kSouthRoute), "walk west south of the ramp");
        walk(Vector3(kWestRoute, 0, -4.5f), "walk north to the strip");
        walkBackToStrip(Vector3(2, 0, -2.5f));
    }
};

}  // namespace

void buildWindZoneStation(std::vector<std::string>& journal) {
    windParts() = {};
    const Color steel(0.45f, 0.5f, 0.55f, 1);
    provingBlock("Wind Fan", Vector3(-8.4f, 1.5f, kZoneCentre.z), Vector3(0.6f, 3, kZoneSize.z),
                 steel);
    provingBlock("Wind Tunnel Backstop", Vector3(9.2f, 0.5f, kZoneCentre.z),
                 Vector3(0.4f, 1, kZoneSize.z), Color(0.6f, 0.5f, 0.3f, 1));
    provingBlock("Wind Fan Panel Post", Vector3(kPanelStand.x, 0.6f, kPanelStand.z - 0.9f),
                 Vector3(0.3f, 1.2f, 0.3f), steel);

    // The zone: a trigger that hands what comes into it to the wind and what leaves to be let go.
    SceneObject& zone = SceneObject::create("Wind Zone");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(kZoneCentre);
    zone.addComponent<engine::BoxCollider>(kZoneSize).setIsTrigger(true);
    // The wind blows along the fan's axis, east.
    SceneObject& direction = SceneObject::create("Wind Zone Direction", &zone.transform());
    direction.transform().setRotation(Quaternion::euler(0, 90, 0));
    auto& wind = zone.addComponent<addForceToObjectSystem>();
    wind.forceDirection = &direction.transform();
    wind.windDirectionTransform = &direction.transform();
    wind.updateWindDirectionOnUpdate = true;
    // A character is carried along at a steady drift; loose things are pushed harder the
    // lighter they are.
    wind.forceAmountCharacters = 1.5f;
    wind.forceModeCharacters = engine::ForceMode::VelocityChange;
    wind.forceAmountRegularObjects = 16;
    wind.checkWindObjectStateEnabled = true;
    wind.windForce = 5;
    // The fan is still until its panel switches it on.
    wind.pauseUpdateForces = true;

    provingWindSensor(zone, wind);

    // The loose crate in the tunnel, with a wind state the zone keeps up to date.
    SceneObject& crate = SceneObject::create("Tunnel Crate");
    const Vector3 crateSize(0.6f, 0.4f, 0.6f);
    crate.transform().setPosition(kCrateStart);
    crate.addComponent<engine::BoxCollider>(crateSize);
    crate.addComponent<engine::Rigidbody>().setMass(2);
    crate.addComponent<windOnObjectState>();
    giveBoxLook(crate, crateSize);
    giveColourLook(crate, Color(0.55f, 0.35f, 0.15f, 1), "Tunnel Crate");

    electronicDevice& panel = provingDevice("Wind Fan Panel", kPanelStand + Vector3(0, 1, -0.3f),
                                            Vector3(1.4f, 2, 1.4f), "Start the fan");
    panel.functionToUseDevice.addPersistentListener(
        wind, &addForceToObjectSystem::setPauseUpdateForcesState, false);

    windParts() = {&wind, &crate};
    journal.push_back("proving: the wind tunnel runs east from x -8 to x 6 at z -31.5");
}

void playWindZoneStation(LevelPlayer& player) {
    player.object.addComponent<WindZoneStation>().journal = &player.journal;
}

}  // namespace content
