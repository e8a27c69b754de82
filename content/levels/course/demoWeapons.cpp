#include "content/levels/course/demoWeapons.h"

#include <algorithm>
#include <cmath>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kSpot(2, 0, -8);
const Vector3 kDummyHead(2, 1.65f, -14);
const Vector3 kDummyBody(2, 0.9f, -14);

// Plays the area as a player's fingers would: each press is a scripted key or mouse button, one
// at a time, each waiting for what the previous one started. Aiming moves the look input (the
// router's mouse values) until the camera's centre rests on the part of the dummy the player
// shoots at, as a hand on the mouse would.
class WeaponsArea : public AreaDriver {
  public:
    WeaponsArea() : AreaDriver("weapons") {}

    void start() override {
        // A level built again from a later load goes on after the area.
        if (LevelClock::resumedAt() >= kWeaponsAreaEnd) phase = Phase::done;
    }

    void update() override {
        const float now = levelTime();
        if (now < kWeaponsAreaStart || phase == Phase::done) return;
        if (!weapons) {
            SceneObject* player = SceneObject::findWithTag("Player");
            weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
            auto* router = player ? player->getComponent<playerInputManager>() : nullptr;
            if (!weapons || !router) {
                phase = Phase::done;
                return;
            }
            note(
                "the weapon actions are bound (G draw, mouse aim and fire, R reload, Q "
                "next)");
        }
        if (!engine::InputSystem::current()) return;
        // The look input eases toward the aimed point each frame while a target is set.
        const bool onTarget = steerLook();
        // A held button is let go in the next frame, as a quick click.
        if (holdsTaps()) {
            letGoOfTaps();
            return;
        }
        if (now < waitUntil) return;
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        const Vector3 at = weapons->sceneObject().transform().position();
        static constexpr PhaseStep steps[] = {
            &WeaponsArea::walking,    &WeaponsArea::drawing,    &WeaponsArea::shooting,
            &WeaponsArea::shot,       &WeaponsArea::reloading,  &WeaponsArea::changing,
            &WeaponsArea::rifleDrawn, &WeaponsArea::holstering, &WeaponsArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({onTarget, gun, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        bool onTarget;
        playerWeaponSystem* gun;
        Vector3 at;
    };
    using PhaseStep = void (WeaponsArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        if (Vector3::distance(Vector3(f.at.x, 0, f.at.z), kSpot) > 0.35f) return;
        tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
        next(Phase::drawing, 0.1f);
    }

    void drawing(const Frame&) {
        if (!weapons->isPlayerCarringWeapon()) return;
        aimAt(kDummyBody);
        mouseTap(1, "right mouse button, aim the pistol at the dummy");
        next(Phase::shooting, 0.6f);
    }

    void shooting(const Frame& f) {
        if (shots == 3 || f.gun->getProjectilesInMagazine() == 0) {
            tap(KeyCode::R, "press R, reload (" + f.gun->getCurrentAmmoText() + ")");
            next(Phase::reloading, 0.1f);
            return;
        }
        // The first shot f.at the body, the next ones f.at the head; the shot waits until
        // the look has come to rest on the point.
        aimAt(shots == 0 ? kDummyBody : kDummyHead);
        if (!f.onTarget || !steerLook()) return;
        mouseTap(
            0, "left mouse button, shoot the dummy's " + std::string(shots == 0 ? "body" : "head"));
        ++shots;
        next(Phase::shot, 0.05f);
    }

    void shot(const Frame& f) {
        note("" + f.gun->weaponSettings.Name + " " + f.gun->getCurrentAmmoText());
        next(Phase::shooting, 0.5f);
    }

    void reloading(const Frame& f) {
        lookTarget = false;
        if (f.gun->isWeaponReloading()) return;
        note("reloaded, " + f.gun->weaponSettings.Name + " " + f.gun->getCurrentAmmoText());
        tap(KeyCode::Q, "press Q, change to the next weapon");
        next(Phase::changing, 0.1f);
    }

    void changing(const Frame& f) {
        if (weapons->changingWeapon || !weapons->isPlayerCarringWeapon()) return;
        note("" + weapons->currentWeaponName + " drawn, " + f.gun->getCurrentAmmoText());
        // A moment with the rifle in the hands (and its ammunition on the HUD).
        next(Phase::rifleDrawn, 0.6f);
    }

    void rifleDrawn(const Frame&) {
        tap(KeyCode::G, "press G, holster the " + weapons->currentWeaponName);
        next(Phase::holstering, 0.1f);
    }

    void holstering(const Frame&) {
        if (weapons->isPlayerCarringWeapon() || weapons->currentWeaponIsMoving()) return;
        note("holstered");
        phase = Phase::done;
    }

    void done(const Frame&) {}

    enum class Phase {
        walking,
        drawing,
        shooting,
        shot,
        reloading,
        changing,
        rifleDrawn,
        holstering,
        done
    };
    Phase phase = Phase::walking;
    playerWeaponsManager* weapons = nullptr;
    float waitUntil = 0;
    int shots = 0;

    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    Vector3 lookPoint;
    bool lookTarget = false;
    void aimAt(const Vector3& point) {
        lookPoint = point;
        lookTarget = true;
    }
    // Turns the view toward the aimed point by the look input; whether the centre is on it.
    bool steerLook() {
        auto* router = weapons->playerInput.get();
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!router || !view) return false;
        if (!lookTarget) {
            releaseLook(*router);
            return false;
        }
        return steerLookToward(*router, *view, lookPoint);
    }
};

}  // namespace

void buildWeaponsArea(std::vector<std::string>& journal) {
    SceneObject::create("Weapons Area").addComponent<WeaponsArea>().journal = &journal;
    journal.push_back("Weapons area built: pistol and rifle on the player, aim spot at (2, 0, -8)");
}

std::vector<DemoPilot::Step> weaponsAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kWeaponsAreaStart, "run to the weapons area", Vector3(2, 0, -3.5f), true),
        S::walkToStep(kWeaponsAreaStart + 0.1f, "walk up facing the target dummy", kSpot),
        S::walkToStep(kWeaponsAreaEnd - 2.5f, "run back from the weapons area to the strip",
                      Vector3(2, 0, -2.5f), true),
    };
}

}  // namespace content
