#include "content/levels/course/demoMotor.h"

#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"

namespace content {

namespace {

using engine::Transform;
using engine::Vector3;

playerController* playerMotorOf(engine::Collider& other) {
    return other.sceneObject().compareTag("Player")
               ? other.sceneObject().getComponent<playerController>()
               : nullptr;
}

// The tunnel's zone: inside it the motor crouches by itself under the low roof; leaving it,
// the player stands up again where there is room. Either end works as the way in.
class CrouchTunnelZone : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void onTriggerEnter(engine::Collider& other) override {
        playerController* motor = playerMotorOf(other);
        if (!motor) return;
        // The look-ahead point of the automatic crouch, at knee height on the player.
        if (!motor->autoCrouchRayPosition) {
            engine::SceneObject& ray =
                engine::SceneObject::create("Auto Crouch Ray", &other.sceneObject().transform());
            ray.transform().setLocalPosition(Vector3(0, 0.6f, 0));
            motor->autoCrouchRayPosition = &ray.transform();
        }
        motor->useAutoCrouch = true;
    }

    void onTriggerExit(engine::Collider& other) override {
        playerController* motor = playerMotorOf(other);
        if (!motor) return;
        motor->useAutoCrouch = false;
        if (!motor->crouching) return;
        motor->setCrouchState(false);
        if (journal)
            journal->push_back(timeStamp() + (motor->crouching
                                                  ? "out of the tunnel, no room to stand"
                                                  : "out of the tunnel, standing up"));
    }
};

// The planet's gravity: inside the zone the player's gravity follows the surface it walks on;
// leaving it turns the player back to regular gravity.
class PlanetGravityZone : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void onTriggerEnter(engine::Collider& other) override {
        gravitySystem* gravity = gravityOf(other);
        if (!gravity) return;
        gravity->circumnavigateCurrentSurfaceActive = true;
        if (journal) journal->push_back(timeStamp() + "entered the planet's gravity");
    }

    void onTriggerExit(engine::Collider& other) override {
        gravitySystem* gravity = gravityOf(other);
        if (!gravity) return;
        gravity->setCircumnavigateSurfaceState(false);
        gravity->checkRotateToSurface(gravity->regularGravity,
                                      gravity->rotateToRegularGravitySpeed);
        if (journal) journal->push_back(timeStamp() + "left the planet's gravity");
    }

  private:
    static gravitySystem* gravityOf(engine::Collider& other) {
        return other.sceneObject().compareTag("Player")
                   ? other.sceneObject().getComponent<gravitySystem>()
                   : nullptr;
    }
};

engine::SceneObject& triggerBox(const char* name, Vector3 centre, Vector3 size) {
    engine::SceneObject& t = engine::SceneObject::create(name);
    t.setLayer(kTriggerVolumeLayer);
    t.transform().setPosition(centre);
    t.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    return t;
}

}  // namespace

void buildMotorArea(std::vector<std::string>& journal) {
    // The run and sprint stretch: the strip south of the course, its west end marked by a post.
    box("Stretch Post", Vector3(-4.5f, 0.5f, -4.3f), Vector3(0.3f, 1, 0.3f));

    // Crouch tunnel across the strip at x = -6.5 .. -8: walls 1.3 m high, a roof from 1.2 m up.
    box("Tunnel Wall North", Vector3(-7.25f, 0.65f, -1.1f), Vector3(1.5f, 1.3f, 0.4f));
    box("Tunnel Wall South", Vector3(-7.25f, 0.65f, -3.9f), Vector3(1.5f, 1.3f, 0.4f));
    box("Tunnel Roof", Vector3(-7.25f, 1.45f, -2.5f), Vector3(1.5f, 0.5f, 3.2f));
    // The zone reaches 0.8 m beyond the roof at the east end, so that a running player is
    // crouched before the roof, and ends 0.3 m beyond it at the west end.
    triggerBox("Crouch Tunnel Zone", Vector3(-7, 1, -2.5f), Vector3(2.6f, 2, 2.4f))
        .addComponent<CrouchTunnelZone>()
        .journal = &journal;

    // The planet, walked over while inside its gravity zone.
    engine::SceneObject& planet = engine::SceneObject::create("Planet");
    planet.setTag("sphere");
    planet.transform().setPosition(kPlanetCentre);
    planet.addComponent<engine::SphereCollider>(kPlanetRadius);
    engine::SceneObject& zone = engine::SceneObject::create("Planet Gravity Zone");
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(kPlanetCentre);
    zone.addComponent<engine::SphereCollider>(kPlanetRadius + 0.3f).setIsTrigger(true);
    zone.addComponent<PlanetGravityZone>().journal = &journal;

    journal.push_back("Motor area built: run stretch, crouch tunnel, planet");
}

std::vector<DemoPilot::Step> motorAreaSteps() {
    const float t = kMotorAreaStart;
    const Vector3 west(-17, 0, -2.5f), besideTunnel(-5.8f, 0, -5.4f), strip(-5, 0, -2.5f);
    // A running walk holds the run button down, so the run starts as soon as the body moves.
    return {
        DemoPilot::walkToStep(t, "run to the strip", Vector3(12, 0, -2.5f), true),
        DemoPilot::walkToStep(t + 3, "sprint west, through the tunnel and over the planet", west,
                              true),
        DemoPilot::walkToStep(t + 13.5f, "run back over the planet, beside the tunnel",
                              besideTunnel, true),
        DemoPilot::walkToStep(t + 17, "run back to the strip", strip, true),
    };
}

}  // namespace content
