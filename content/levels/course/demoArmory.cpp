#include "content/levels/course/demoArmory.h"

#include <cmath>
#include <map>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/levels/droppedWeapons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "content/weapons/sightOverlay.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/color.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/cameraStateInfo.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/decalManager.h"
#include "src/combat/damage/decalTypeInformation.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponHUD/simpleSniperSightSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickupKinds/weaponPickup.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kSpot(-10, 0, -9);
constexpr float kWallFace = -13.85f;
const Vector3 kHoles[3] = {
    {-10.5f, 1.7f, kWallFace}, {-10, 2.0f, kWallFace}, {-9.5f, 1.6f, kWallFace}};
const char* const kHoleName = "Armory Bullet Hole";
// A rifle lies on the way back to the strip; the one the player drops stays by the wall.
const Vector3 kRiflePickup(-7.5f, 0.15f, -6.9f);

// A round dark mark with a soft rim, on a transparent square.
engine::Texture2D& holeTexture() {
    constexpr int size = 32;
    auto& texture = engine::Engine::current()->createSceneAsset<engine::Texture2D>(size, size);
    texture.setName("Bullet Hole Texture");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float dx = (x + 0.5f) / size - 0.5f, dy = (y + 0.5f) / size - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2;
            const float alpha = r < 0.55f ? 1.0f : (r < 1 ? (1 - r) / 0.45f : 0.0f);
            const float shade = r < 0.45f ? 0.04f : 0.18f;
            texture.setPixel(x, y, Color(shade, shade, shade, alpha));
        }
    texture.apply();
    return texture;
}

// The plaster wall's impact entry: its mark is a projected decal 12 cm across.
int addPlasterSurface() {
    decalManager* manager = decalManager::Instance();
    if (!manager) manager = &SceneObject::create("Decal Manager").addComponent<decalManager>();
    SceneObject& hole = SceneObject::createTemplate(kHoleName);
    engine::Decal& decal = hole.addComponent<engine::Decal>();
    engine::Material* look = engine::Material::create(engine::Shader::find("Unlit/Transparent"));
    look->setTexture("_MainTex", &holeTexture());
    decal.material = look;
    decal.size = Vector3(0.12f, 0.12f, 0.1f);
    decal.pivot = Vector3(0, 0, 0.05f);
    decalManager::impactInfo entry;
    entry.name = entry.surfaceName = "Plaster";
    entry.scorch = &hole;
    manager->impactListInfo.push_back(entry);
    return int(manager->impactListInfo.size()) - 1;
}

// Plays the area as a player's fingers would: G draws and holsters, the right mouse button aims
// and leaves the aim, the left one fires; the look input turns the view onto each point of the
// wall before the shot.
class ArmoryArea : public AreaDriver {
  public:
    ArmoryArea() : AreaDriver("armory") {}

    Ref<SceneObject> panel;

    void update() override {
        keepDroppedWeapon();
        progress.keep(phase);
        const float now = levelTime();
        // Played by hand, the sniper sight and the drop key are fitted from the start, and the
        // player shoots the wall himself.
        if (AreaDriver::playedByHand()) {
            if (!fitted) fitted = setUp();
            return;
        }
        if (now < kArmoryStart || phase == Phase::done) return;
        if (!weapons && !setUp()) {
            phase = Phase::done;
            return;
        }
        if (!engine::InputSystem::current()) return;
        const bool onTarget = steerLook();
        if (holdsTaps()) {
            letGoOfTaps();
            return;
        }
        if (now < waitUntil) return;
        playerWeaponSystem* gun = weapons->getCurrentWeaponSystem();
        const Vector3 at = weapons->sceneObject().transform().position();
        static constexpr PhaseStep steps[] = {
            &ArmoryArea::walking,    &ArmoryArea::drawing,  &ArmoryArea::zoomed,
            &ArmoryArea::shooting,   &ArmoryArea::counting, &ArmoryArea::unaiming,
            &ArmoryArea::unaimed,    &ArmoryArea::dropping, &ArmoryArea::pickingUp,
            &ArmoryArea::holstering, &ArmoryArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, onTarget, gun, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        bool onTarget;
        playerWeaponSystem* gun;
        Vector3 at;
    };
    using PhaseStep = void (ArmoryArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        if (Vector3::distance(Vector3(f.at.x, 0, f.at.z), kSpot) > 0.35f) return;
        tap(KeyCode::G, "press G, draw the " + weapons->currentWeaponName);
        next(Phase::drawing, 0.1f);
    }

    void drawing(const Frame& f) {
        if (!weapons->isPlayerCarringWeapon() || !f.gun) return;
        f.gun->weaponSettings.sniperSightThirdPersonEnabled = true;
        lookAt(kHoles[0]);
        mouseTap(1, "right mouse button, aim through the sniper sight");
        next(Phase::zoomed, 0.6f);
    }

    void zoomed(const Frame&) {
        note("sniper sight on, field of view " + degrees());
        next(Phase::shooting, 0.3f);
    }

    void shooting(const Frame& f) {
        if (shots == 3) {
            // The last round is still in flight; the count waits for it to land.
            next(Phase::counting, 1.0f);
            return;
        }
        lookAt(kHoles[shots]);
        if (!f.onTarget || !steerLook()) return;
        mouseTap(0, "left mouse button, shoot the wall");
        ++shots;
        next(Phase::shooting, 0.7f);
    }

    void counting(const Frame&) {
        note("bullet holes on the wall: " + std::to_string(holesShown()));
        next(Phase::unaiming, 1.5f);
    }

    void unaiming(const Frame&) {
        looking = false;
        mouseTap(1, "right mouse button, leave the sight");
        next(Phase::unaimed, 0.5f);
    }

    void unaimed(const Frame& f) {
        note("sight off, field of view " + degrees());
        if (f.gun) f.gun->weaponSettings.sniperSightThirdPersonEnabled = false;
        rifleName = weapons->currentWeaponName;
        tap(KeyCode::Backspace, "press Backspace, drop the " + rifleName + " on the floor");
        next(Phase::dropping, 0.1f);
    }

    void dropping(const Frame& f) {
        if (weapons->checkIfWeaponIsAvailable(rifleName)) {
            if (f.now > waitUntil + 2) {
                note("the " + rifleName + " could not be dropped");
                next(Phase::holstering, 0);
            }
            return;
        }
        SceneObject* dropped = weapons->getLastWeaponDroppedObject();
        const Vector3 lies = dropped ? dropped->transform().position() : Vector3();
        note("the " + rifleName + " left the hands, " +
             std::to_string(weapons->getNumberOfWeaponsAvailable()) +
             " weapon owned; it lies at (" + format("%.1f", lies.x) + ", " +
             format("%.1f", lies.z) + ")");
        // The rifle on the way back is there to be taken only f.now.
        if (pickup) pickup->setActive(true);
        next(Phase::pickingUp, 0.2f);
    }

    void pickingUp(const Frame&) {
        if (!weapons->checkIfWeaponIsAvailable(rifleName)) return;
        note("walked over a " + rifleName + " on the floor: picked up, " +
             std::to_string(weapons->getNumberOfWeaponsAvailable()) + " weapons owned");
        next(Phase::holstering, 0.3f);
    }

    void holstering(const Frame&) {
        // Back as the area found it: nothing drawn, the rifle selected.
        if (weapons->currentWeaponIsMoving() || weapons->changingWeapon) return;
        if (weapons->isPlayerCarringWeapon()) {
            tap(KeyCode::G, "press G, holster the " + weapons->currentWeaponName);
            next(Phase::holstering, 0.3f);
            return;
        }
        if (weapons->currentWeaponName != rifleName) {
            tap(KeyCode::Q, "press Q, select the " + rifleName);
            next(Phase::holstering, 0.3f);
            return;
        }
        note("holstered, the " + rifleName + " selected");
        weapons->canDropWeapons = false;
        if (pickup) pickup->setActive(false);
        phase = Phase::done;
    }

    void done(const Frame&) {}

    enum class Phase {
        walking,
        drawing,
        zoomed,
        shooting,
        counting,
        unaiming,
        unaimed,
        dropping,
        pickingUp,
        holstering,
        done
    };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"armory"};
    bool fitted = false;
    playerWeaponsManager* weapons = nullptr;
    playerCamera* rig = nullptr;
    float waitUntil = 0;
    int shots = 0;
    Vector3 lookPoint;
    bool looking = false;
    std::string rifleName;

  public:
    Ref<SceneObject> pickup;

  private:
    // The player's sniper sight: the rig gets its sniper view (close over the shoulder), the
    // weapons manager the sight, which shows the crosshair panel.
    bool setUp() {
        SceneObject* player = SceneObject::findWithTag("Player");
        weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        rig = registry ? registry->getPlayerCamera() : nullptr;
        if (!weapons || !rig || !weapons->playerInput) return false;
        if (!weapons->mainSimpleSniperSightSystem) {
            for (const cameraStateInfo& state : rig->playerCameraStates)
                if (state.Name == "Aim Right") {
                    cameraStateInfo sniper = state;
                    sniper.Name = "Sniper Camera View Third Person";
                    sniper.camPositionOffset = Vector3(0.35f, 0.1f, -0.6f);
                    rig->playerCameraStates.push_back(sniper);
                    break;
                }
            auto& sight = player->addComponent<simpleSniperSightSystem>();
            sight.mainPlayerCamera = rig;
            sight.mainPlayerController = weapons->playerControllerManager;
            sight.mainPlayerWeaponsManager = weapons;
            sight.sniperSightPanel = panel;
            weapons->mainSimpleSniperSightSystem = &sight;
        }
        note("the sniper sight is fitted to the player's camera");
        // Backspace (the pad's lower cross button) drops the weapon in the hands; the rifle
        // falls as a plain model by the wall.
        if (auto* router = weapons->playerInput.get())
            for (playerInputManager::multiAxes& group : router->multiAxesList)
                if (group.axesName == "Weapon Drop")
                    for (playerInputManager::Axes& entry : group.axes)
                        entry.buttonEvent.addPersistentListener(
                            *weapons, &playerWeaponsManager::inputPressDownOrReleaseDropWeapon,
                            entry.Name == "Drop");
        weapons->canDropWeapons = true;
        for (const Ref<IKWeaponSystem>& w : weapons->weaponsList)
            if (w && !w->weaponPrefabModel)
                w->weaponPrefabModel = &droppedWeaponModel(w->getWeaponName());
        return true;
    }
    std::string degrees() const {
        const engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
        return lens ? std::to_string(int(std::lround(lens->fieldOfView))) : "?";
    }
    static int holesShown() {
        int shown = 0;
        for (engine::Transform* child : decalManager::getDecalParent()->children())
            if (child->sceneObject().name().rfind(kHoleName, 0) == 0 &&
                child->sceneObject().activeInHierarchy())
                ++shown;
        return shown;
    }
    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    // A weapon dropped lies in the level through the saves, where it fell.
    Ref<SceneObject> droppedKept;
    void keepDroppedWeapon() { keepLastDroppedWeapon(weapons, droppedKept); }
    void lookAt(const Vector3& point) {
        lookPoint = point;
        looking = true;
    }
    bool steerLook() {
        auto* router = weapons->playerInput.get();
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!router || !view) return false;
        if (!looking) {
            releaseLook(*router);
            return false;
        }
        return steerLookToward(*router, *view, lookPoint);
    }
};

}  // namespace

void buildArmoryArea(std::vector<std::string>& journal) {
    // A weapon dropped lies as a copy of its box, which a load lays out again from a template
    // of it, with the body a drop gives it.
    addDroppedWeaponTemplates({kPistolWeapon.name, kRifleWeapon.name});
    const int plaster = addPlasterSurface();
    SceneObject& wall =
        box("Armory Wall", Vector3(-10, 1.5f, kWallFace - 0.15f), Vector3(4, 3, 0.3f));
    wall.addComponent<decalTypeInformation>().impactDecalIndex = plaster;
    auto& area = SceneObject::create("Armory Area").addComponent<ArmoryArea>();
    area.journal = &journal;
    area.panel = &sightOverlay("Sniper");
    // The rifle on the way back to the strip: a pickup taken by walking over it, there only
    // while the area plays.
    SceneObject& rifle = box("Armory Rifle Pickup", kRiflePickup, Vector3(0.12f, 0.1f, 0.8f));
    if (auto* solid = rifle.getComponent<engine::BoxCollider>()) solid->setIsTrigger(true);
    rifle.addComponent<engine::SphereCollider>(0.7f).setIsTrigger(true);
    auto& take = rifle.addComponent<pickUpObject>();
    take.staticPickUp = true;
    auto& kind = rifle.addComponent<weaponPickup>();
    kind.weaponName = kRifleWeapon.name;
    kind.useCustomPickupMessage = false;
    rifle.setActive(false);
    area.pickup = &rifle;
    journal.push_back("Armory area built: a plastered wall at (-10, 0, -14), spot at (-10, 0, -9)");
}

std::vector<DemoPilot::Step> armoryAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kArmoryStart, "run to the armory wall", Vector3(-7, 0, -6), true),
        S::walkToStep(kArmoryStart + 0.1f, "walk up facing the armory wall", kSpot),
        S::walkToStep(kArmoryEnd - 3.0f, "run back from the armory to the strip",
                      Vector3(-3, 0, -2.5f), true),
    };
}

}  // namespace content
