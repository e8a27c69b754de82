#include "content/ui/weaponCursor.h"

#include <string>
#include <tuple>
#include <utility>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponHUD/dynamicReticleSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

// In pixels from the screen's centre: the marks' outer end, and a tick's length. The marks lie
// between the quick-access marker, up to 74 pixels out on a large screen, and a sniper sight's
// arms, from 90 pixels out.
constexpr float kReach = 86;
constexpr float kTickLength = 10;

engine::RectTransform& centred(SceneObject& object, Vector2 size, Vector2 at) {
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vector2(0.5f, 0.5f);
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    return rect;
}

// A light mark with a dark edge reads on the sky and on the ground alike; it takes no clicks.
void mark(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at) {
    SceneObject& edge = SceneObject::create(name + " Edge", &parent.transform());
    centred(edge, size + Vector2(2, 2), at);
    auto& dark = edge.addComponent<engine::Image>();
    dark.color = engine::Color(0, 0, 0, 0.6f);
    dark.raycastTarget = false;
    SceneObject& face = SceneObject::create(name, &edge.transform());
    centred(face, size, Vector2());
    auto& light = face.addComponent<engine::Image>();
    light.color = engine::Color(1, 1, 1, 0.9f);
    light.raycastTarget = false;
}

// The bloom: a square whose ticks sit on its edges' middles, so that they part as the square
// grows. At rest the ticks lie where the regular cursor's do.
void buildBloom(playerWeaponsManager& weapons, SceneObject& general) {
    SceneObject& bloom = SceneObject::create("Weapon Cursor Bloom", &general.transform());
    const float rest = kReach * 2;
    auto& square = centred(bloom, Vector2(rest, rest), Vector2());
    const Vector2 across(kTickLength, 2), along(2, kTickLength);
    const float in = kTickLength * 0.5f;
    for (auto [anchor, size, at] : {std::tuple{Vector2(0, 0.5f), across, Vector2(in, 0)},
                                    std::tuple{Vector2(1, 0.5f), across, Vector2(-in, 0)},
                                    std::tuple{Vector2(0.5f, 1), along, Vector2(0, -in)},
                                    std::tuple{Vector2(0.5f, 0), along, Vector2(0, in)}}) {
        SceneObject& holder = SceneObject::create("Weapon Cursor Bloom Tick", &bloom.transform());
        auto& rect = holder.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = anchor;
        rect.pivot = Vector2(0.5f, 0.5f);
        rect.sizeDelta = size + Vector2(2, 2);
        rect.anchoredPosition = at;
        mark(holder, "Weapon Cursor Bloom Mark", size, Vector2());
    }
    bloom.setActive(false);

    SceneObject& player = weapons.sceneObject();
    auto& reticles = player.addComponent<dynamicReticleSystem>();
    dynamicReticleSystem::dynamicReticleInfo info;
    info.Name = kBloomReticle;
    info.reticleMinDeltaSize = Vector2(rest, rest);
    info.reticleMaxDeltaSize = Vector2(rest + 120, rest + 120);
    info.reticleScaleSpeed = 6;
    info.addExtraDeltaSizeOnWalking = true;
    info.deltaSizeOnWalking = Vector2(30, 30);
    info.addExtraDeltaSizeOnRunning = true;
    info.deltaSizeOnRunning = Vector2(50, 50);
    info.addExtraDeltaSizeOnShooting = true;
    info.extraDeltaSizeOnShooting = Vector2(16, 16);
    info.addExtraDeltaSizeOnAir = true;
    info.extraDeltaSizeOnAir = Vector2(60, 60);
    info.reticleRectTransform = &square;
    info.reticleObject = &bloom;
    reticles.dynamicReticleInfoList.push_back(std::move(info));
    reticles.mainPlayerWeaponsManager = &weapons;
    reticles.mainPlayerController = player.getComponent<playerController>();
    if (auto* registry = player.getComponent<playerComponentsManager>())
        reticles.mainPlayerCamera = registry->getPlayerCamera();
    weapons.mainDynamicReticleSystem = &reticles;
}

}  // namespace

void buildWeaponCursor(playerWeaponsManager& weapons, SceneObject& canvas) {
    // The general cursor stays shown; the manager hides it while the weapon cannot fire (a
    // run, a reload) and picks the reticle under it.
    SceneObject& general = SceneObject::create("Weapon Cursor", &canvas.transform());
    weapons.weaponCursorRectTransform =
        &centred(general, Vector2(kReach * 2, kReach * 2), Vector2());
    weapons.weaponCursor = &general;

    // The marks keep clear of the screen's centre, where the quick-access marker and a
    // vehicle's own cursor show: the point aimed at stays in sight between them.
    SceneObject& regular = SceneObject::create("Weapon Cursor Regular", &general.transform());
    centred(regular, Vector2(kReach * 2, kReach * 2), Vector2());
    const float tick = kReach - kTickLength * 0.5f;
    mark(regular, "Weapon Cursor Tick", Vector2(kTickLength, 2), Vector2(-tick, 0));
    mark(regular, "Weapon Cursor Tick", Vector2(kTickLength, 2), Vector2(tick, 0));
    mark(regular, "Weapon Cursor Tick", Vector2(2, kTickLength), Vector2(0, tick));
    mark(regular, "Weapon Cursor Tick", Vector2(2, kTickLength), Vector2(0, -tick));
    regular.setActive(false);
    weapons.weaponCursorRegular = &regular;

    // Aimed in first person without a sight: four points where the ticks begin.
    SceneObject& aimed =
        SceneObject::create("Weapon Cursor Aiming First Person", &general.transform());
    centred(aimed, Vector2(kReach * 2, kReach * 2), Vector2());
    const float dot = kReach - kTickLength + 2;
    for (const Vector2 at : {Vector2(-dot, 0), Vector2(dot, 0), Vector2(0, dot), Vector2(0, -dot)})
        mark(aimed, "Weapon Cursor Point", Vector2(4, 4), at);
    aimed.setActive(false);
    weapons.weaponCursorAimingInFirstPerson = &aimed;

    buildBloom(weapons, general);
}

}  // namespace content
