/*
 * Sets up a dummy whose health and shield sit on one object, with a separate shell object round
 * it, and puts a scripted trial on the player that shoots it and journals the readings.
 * buildShieldStation fills the shared ShieldParts record and the station's status() reads it, so
 * the build has to run first for the readings to mean anything. The shield's two events switch the
 * shell, which is how a break shows in the status line. begin() queues the whole run at once as
 * timed steps.
 */
#include "content/levels/proving/strip/provingShield.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/health/health.h"
#include "src/combat/health/shieldSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kDummy(12, 1, -11.5f);
const Vector3 kStand(12, 0, -6.5f);
const Vector3 kStrip(12, 0, -2.5f);

// Links the build to the station, which is added to the player's object and is handed no pointer
// to the dummy.
struct ShieldParts {
    engine::Ref<health> life;
    engine::Ref<shieldSystem> shield;
    engine::Ref<SceneObject> shell;
};
ShieldParts& shieldParts() {
    static ShieldParts parts;
    return parts;
}

class ShieldStation : public WeaponHandsStation {
  public:
    ShieldStation() : WeaponHandsStation("shield", kShieldStart, kShieldEnd) {}

  private:
    std::string status() const {
        // A missing part reads as -1, so "shield -1, health -1" means there is no dummy to read,
        // not one that is shot to pieces.
        const ShieldParts& p = shieldParts();
        char text[96];
        std::snprintf(text, sizeof text, "shield %.0f, health %.0f, the shell %s",
                      static_cast<double>(p.shield ? p.shield->getCurrentShieldAmount() : -1),
                      static_cast<double>(p.life ? p.life->getCurrentHealthAmount() : -1),
                      p.shell && p.shell->activeSelf() ? "shows" : "is gone");
        return text;
    }
    void shoot(int shot) {
        actions.push_back({0.6f, [this] { return onTarget(); }});
        actions.push_back({0, [this] { return mouseTap(0, "left mouse button, shoot"); }});
        // The shot number is captured by value because the step runs after shoot() has returned.
        actions.push_back({0.4f, [this, shot] {
                               note("after shot " + std::to_string(shot) + ": " + status());
                               if (shot == 1)
                                   frameKeyMoment(Vector3(14.5f, 2.2f, -8), Vector3(12, 1, -11));
                               return true;
                           }});
    }
    void begin() override {
        note("the dummy stands with " + status());
        walk(kStand, "walk to the shielded dummy");
        takeUp(kPistolWeapon.name, kDummy);
        for (int shot = 1; shot <= 4; ++shot) shoot(shot);
        putAway();
        // The reading has to fall after the two-second pause or the shield would still be down. A
        // refill from empty takes another 50 / 25 = 2 s, so it is full about 4 s after the last
        // hit.
        actions.push_back({3.5f, [this] {
                               note("some seconds after the last shot: " + status());
                               return true;
                           }});
        walkBackToStrip(kStrip);
    }
};

}  // namespace

void buildShieldStation(std::vector<std::string>& journal) {
    SceneObject& dummy =
        provingBlock("Shielded Dummy", kDummy, Vector3(0.9f, 2, 0.9f), Color(0.5f, 0.5f, 0.55f, 1));
    // The shell: a see-through blue box round the dummy, shown while the shield holds.
    SceneObject& shell = SceneObject::create("Shield Shell");
    shell.transform().setPosition(kDummy);
    // The box is larger than the dummy by 0.4 on each axis, leaving a gap of 0.2 on every side so
    // the faces do not coincide.
    giveBoxLook(shell, Vector3(1.3f, 2.4f, 1.3f));
    giveColourLook(shell, Color(0.3f, 0.6f, 1, 0.35f), "Shield Shell");
    // Drawn with the transparent queue, so its colour's alpha lets the dummy show through.
    if (auto* renderer = shell.getComponent<engine::MeshRenderer>())
        if (engine::Material* look = renderer->sharedMaterial())
            look->setRenderQueue(engine::RenderQueue::Transparent);

    health& life = provingTarget(dummy, 100);
    auto& shield = dummy.addComponent<shieldSystem>();
    shield.useShield = true;
    shield.shieldAmount = shield.maxShieldAmount = 50;
    shield.useHealthBarManager = false;
    // Two seconds after the last hit it fills again, 25 a second.
    shield.regenerateShield = true;
    shield.constantShieldRegenerate = true;
    shield.regenerateShieldTime = 2;
    shield.regenerateShieldSpeed = 25;
    shield.mainHealth = &life;
    shield.eventOnShieldDestroyed.addPersistentListener(shell, &SceneObject::setActive, false);
    shield.eventOnStartRegenerateShield.addPersistentListener(shell, &SceneObject::setActive, true);
    // The link runs both ways: the shield points at the health it guards, and the health needs its
    // own flag and pointer back to the shield.
    life.useShield = true;
    life.mainShieldSystem = &shield;
    shieldParts() = {&life, &shield, &shell};
    journal.push_back("proving: the shielded dummy stands at x 12, south of the strip");
}

void playShieldStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, not a copy, so the journal must outlive
    // it.
    player.object.addComponent<ShieldStation>().journal = &player.journal;
}

}  // namespace content
