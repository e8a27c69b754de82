/*
 * Sets out a rifle with a working scope and drives the pilot through using it. buildScopeStation()
 * lays the ground, the plate and its stand; playScopeStation() then arms the player, and
 * addScope() hangs a camera on the firearm that renders into a texture shown by a HUD picture.
 * ScopeCameraOptimizer is given the firearm and the weapon and switches the scope with the aim,
 * while CrossHairsWithPicture makes the hairs follow the picture. The static ScopeParts carries
 * the plate from build to play and lets ScopeStation report camera, picture and plate in the
 * journal.
 */
#include "content/levels/proving/farSouthGround/provingScope.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/mobile/settings/ScopeCameraOptimizer.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStand(24, 0, -90.5f);
const Vector3 kPlate(24, 1.4f, -105.5f);

// Serves both to give the player the weapon and as the name takeUp() asks for, so the two cannot
// differ.
const fireWeaponTable kScopedRifleWeapon{"Scoped Rifle", 3, 5, 10, false, 25, 0.8f, false, 1.8f, 0};

struct ScopeParts {
    engine::Ref<ScopeCameraOptimizer> optimizer;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RawImage> picture;
    engine::Ref<health> plate;
};
ScopeParts& scopeParts() {
    static ScopeParts parts;
    return parts;
}

// The scope's cross hairs show with its picture: while the rifle is aimed, not over the screen
// whenever the rifle is carried.
class CrossHairsWithPicture : public engine::Behaviour {
  public:
    // Sits on the picture's own object, where only the RawImage is disabled at first and the
    // object stays active, so this keeps running and can bring the hairs back.
    void lateUpdate() override {
        const auto* picture = getComponent<engine::RawImage>();
        const bool shown = picture && picture->enabled();
        for (engine::Transform* child : transform().children())
            if (child->sceneObject().activeSelf() != shown) child->sceneObject().setActive(shown);
    }
};

class ScopeStation : public FarSouthStation {
  public:
    ScopeStation() : FarSouthStation("scoped rifle", kScopeStart, kScopeEnd) {}

  private:
    // A missing camera or picture reads as off or hidden, so this also works when no weapon could
    // be added; a missing plate reads as -1.
    std::string status() const {
        const ScopeParts& p = scopeParts();
        char text[160];
        if (p.camera && p.camera->enabled())
            std::snprintf(text, sizeof text, "the scope's camera draws to %.0f m",
                          static_cast<double>(p.camera->farClipPlane));
        else
            std::snprintf(text, sizeof text, "the scope's camera is off");
        // Copied out here because the same buffer is filled again for the plate's figure below.
        std::string line = text;
        line +=
            p.picture && p.picture->enabled() ? ", its picture shows" : ", its picture is hidden";
        std::snprintf(text, sizeof text, ", the plate %.0f",
                      static_cast<double>(p.plate ? p.plate->getCurrentHealthAmount() : -1));
        return line + text;
    }
    // The first note is written at once, the rest is queued. The lambdas call status() themselves
    // so that it reads the state when their action runs, not when it is queued.
    void begin() override {
        note("before: " + status());
        goTo(kStand, "walk to the scoped rifle's stand");
        takeUp(kScopedRifleWeapon.name, kPlate);
        actions.push_back({0.3f, [this] {
                               note("aimed: " + status());
                               frameKeyMoment(Vector3(26, 2, -88.5f), Vector3(24, 1.4f, -95));
                               return true;
                           }});
        for (int shot = 1; shot <= 2; ++shot) {
            actions.push_back({0.9f, [this] { return mouseTap(0, "left mouse button, fire"); }});
        }
        actions.push_back({0.6f, [this] {
                               note("after two shots: " + status());
                               return true;
                           }});
        putAway();
        actions.push_back({0.2f, [this] {
                               note("put away: " + status());
                               return true;
                           }});
        backToTheStrip();
    }
};

// The scope: a narrow camera on the barrel drawing into its own picture, and the HUD's round of
// the screen that shows the picture; the optimizer on the rifle finds both by their names.
void addScope(IKWeaponSystem& weapon) {
    // The weapon must already have its firearm here, as it is dereferenced at once.
    playerWeaponSystem& firearm = *weapon.weaponSystemManager;
    SceneObject& lens = SceneObject::create("Scope Camera", &firearm.transform());
    lens.transform().setLocalPosition(Vector3(0, 0.08f, 0.1f));
    auto& camera = lens.addComponent<engine::Camera>();
    // The narrow angle is the magnification: from about 15 m the view is 2 * 15 * tan(4 degrees) =
    // 2.1 m high, so the 0.8 m plate fills over a third of it.
    camera.fieldOfView = 8;
    camera.farClipPlane = 400;
    // Square, like the 300 by 300 picture on the HUD, so the view is not stretched.
    auto& view = *engine::RenderTexture::create(256, 256, 24);
    view.setName("Scope View");
    camera.targetTexture = &view;

    SceneObject& canvas = menuCanvas("Scope HUD", 5);
    canvas.transform().setParent(&weapon.transform());
    SceneObject& picture = SceneObject::create("Scope Picture", &canvas.transform());
    anchoredRect(picture, {0.5f, 0.5f}, {0, 0}, {300, 300});
    auto& image = picture.addComponent<engine::RawImage>();
    image.texture = &view;
    // Hidden until the rifle is aimed: the optimizer shows it then.
    image.setEnabled(false);
    picture.addComponent<CrossHairsWithPicture>();
    // The cross hairs over the picture.
    for (const Vector3 size : {Vector3(300, 2, 0), Vector3(2, 300, 0)}) {
        // The sizes give a 300 by 2 level hair and a 2 by 300 upright one. They must be direct
        // children of the picture, since CrossHairsWithPicture switches just those.
        SceneObject& line = SceneObject::create("Scope Cross Hair", &picture.transform());
        anchoredRect(line, {0.5f, 0.5f}, {0, 0}, {size.x, size.y});
        line.addComponent<engine::Image>().color = Color(0, 0, 0, 0.8f);
        line.setActive(false);
    }

    // Added last, when the camera and the picture it looks for exist.
    auto& optimizer = weapon.sceneObject().addComponent<ScopeCameraOptimizer>();
    optimizer.weaponSystem = &firearm;
    optimizer.ikWeaponSystem = &weapon;
    scopeParts().optimizer = &optimizer;
    scopeParts().camera = &camera;
    scopeParts().picture = &image;
}

}  // namespace

void buildScopeStation(std::vector<std::string>& journal) {
    provingFarSouthGround();
    SceneObject& plate = provingBlock("Scope Target Plate", kPlate, Vector3(0.8f, 0.8f, 0.2f),
                                      Color(0.85f, 0.3f, 0.2f, 1));
    scopeParts().plate = &provingTarget(plate, 100);
    // The stand's centre is at y 1.4 - 0.95 = 0.45, so its top is at 0.45 + 0.55 = 1.0, just where
    // the plate's lower edge is (1.4 - 0.4).
    provingBlock("Scope Target Stand", kPlate - Vector3(0, 0.95f, 0), Vector3(0.15f, 1.1f, 0.15f),
                 Color(0.3f, 0.3f, 0.3f, 1));
    journal.push_back(
        "proving: the scoped rifle's plate stands at z -105.5 on the far south "
        "ground");
}

void playScopeStation(LevelPlayer& player) {
    // Without a weapon there is no scope, yet the station is still added and its journal lines say
    // the camera is off.
    if (IKWeaponSystem* weapon = addStationWeapon(player.object, kScopedRifleWeapon))
        addScope(*weapon);
    player.object.addComponent<ScopeStation>().journal = &player.journal;
}

}  // namespace content
