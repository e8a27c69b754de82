/*
 * Fires the player's weapon automatically while the camera looks at an enemy within reach. awake
 * gathers the components and per-weapon settings, and onEnable then starts one coroutine that
 * drives the rest. Each active pass refreshes the weapon's range, re-checks the target when due,
 * and shoots when the shot timer allows. The target check decides the firing state: it raises the
 * weapon, starts or stops fire and colours the crosshair.
 */
#include "src/mobile/autofire/QRNAutoFire.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rawImage.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/mobile/autofire/SettingsManager.h"

namespace AutoAimSystem {

namespace {

// %g drops trailing zeros: 12.5 gives "12.5" and 40 gives "40".
std::string number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

}  // namespace

void QRNAutoFire::Log(const std::string& message) const {
    if (debugMode) engine::Debug::log(message, this);
}

// ---- set-up ----

void QRNAutoFire::awake() {
    ignoreLayers = engine::LayerMask::getMask({"Ignore Raycast", "UI"});
    // Whatever is neither enemy nor ignored counts as an obstacle. With enemy bits 0100 and
    // ignored bits 0010, ~0110 leaves all other bits set.
    obstacleMask = ~(static_cast<int>(enemyLayer) | ignoreLayers);
    if (!ИнициализироватьКомпоненты()) {
        setEnabled(false);
        return;
    }
    friendlyTagsSet = {friendlyTags.begin(), friendlyTags.end()};
    for (const WeaponFireDistance& w : customWeaponDistances) {
        if (w.weaponName.empty()) continue;
        weaponDistanceCache[w.weaponName] = w.distance;
        // For a name listed twice the last entry wins in both caches; erase removes a delay that
        // an earlier entry may have left.
        if (w.useFirstShotDelay && w.firstShotDelay > 0)
            weaponFirstShotDelayCache[w.weaponName] = w.firstShotDelay;
        else
            weaponFirstShotDelayCache.erase(w.weaponName);
    }
    activeFireDistance = maxFireDistance;
    activeFirstShotDelay = 0;
    for (const Ref<engine::RawImage>& image : {crosshair, crosshair2, crosshair3, crosshair4})
        if (engine::RawImage* i = image.get()) {
            // The two vectors share an index, so they must grow together. Colours are saved before
            // the first recolouring.
            crosshairs.push_back(i);
            crosshairOriginalColors.push_back(i->color);
        }
    crosshairActiveState = false;
    ApplyCrosshairColor();
    nextFireTime = engine::Time::time();
    switchListener_ = SettingsManager::OnAutoFireChanged.addListener(
        [this](float v) { ОбновитьЗначениеАвтострельбы(v); });
    autoFireValue = settingsManager->GetAutoFireValue();
    // Set last: a failed set-up returns earlier, and onEnable then refuses to start the loop.
    ready_ = true;
}

bool QRNAutoFire::ИнициализироватьКомпоненты() {
    weaponsManager = sceneObject().getComponent<playerWeaponsManager>();
    if (!weaponsManager || !settingsManager || !crosshair) {
        engine::Debug::logError(
            "QRNAutoFire: Необходимые компоненты отсутствуют (weaponsManager / settingsManager / "
            "crosshair)!",
            this);
        return false;
    }
    mainCamera = weaponsManager->getMainCameraTransform();
    if (!mainCamera)
        if (engine::Camera* main = engine::Camera::main()) mainCamera = &main->transform();
    if (!mainCamera) {
        engine::Debug::logError("QRNAutoFire: Камера не найдена!", this);
        return false;
    }
    UpdateWeaponDrawnState();
    return true;
}

void QRNAutoFire::UpdateWeaponDrawnState() {
    const playerWeaponsManager* w = weaponsManager.get();
    isWeaponDrawn = w && (w->carryingWeaponInThirdPerson || w->carryingWeaponInFirstPerson);
}

void QRNAutoFire::ОбновитьЗначениеАвтострельбы(float value) {
    autoFireValue = std::clamp(value, 0.0f, 1.0f);
}

void QRNAutoFire::onEnable() {
    if (!ready_) return;
    stopTask(loop_);
    loop_ = startTask(FireCoroutine());
}

void QRNAutoFire::onDisable() {
    stopTask(loop_);
    // The stopped loop can no longer end a burst, so it is ended here.
    ОстановитьСтрельбу();
}

void QRNAutoFire::onDestroy() {
    // The listener captures this, and the static event can outlive this object.
    SettingsManager::OnAutoFireChanged.removeListener(switchListener_);
}

// ---- the loop ----

engine::Task QRNAutoFire::FireCoroutine() {
    const engine::WaitForSeconds waitActive{fireCheckInterval};
    // Idle passes are at least 0.4 s apart: an interval of 0.05 gives 4 * 0.1 = 0.4, and 0.25
    // gives 1. Both waits are fixed when the coroutine starts.
    const engine::WaitForSeconds waitIdle{4 * std::max(fireCheckInterval, 0.1f)};
    for (;;) {
        playerWeaponsManager* w = weaponsManager.get();
        if (!(autoFireValue > 0 && w && w->weaponsModeActive)) {
            // Switching auto-fire off or leaving weapons mode ends a burst here; repeated idle
            // calls return at once because isFiring is already false.
            ОстановитьСтрельбу();
            co_await waitIdle;
            continue;
        }
        UpdateWeaponDrawnState();
        RefreshFireDistanceIfWeaponChanged();
        ApplyCrosshairColor();
        const float now = engine::Time::time();
        if (now >= nextFireCheckTime) {
            nextFireCheckTime = now + fireCheckInterval;
            ОбновитьСостояниеСтрельбы();
        }
        // Shots are tested once per pass, so their spacing rounds up to whole passes: a fireRate
        // of 0.25 with passes 0.1 apart gives a shot about every 0.3 s.
        if (isFiring && isWeaponDrawn && now >= nextFireTime) {
            nextFireTime = now + fireRate;
            СтрелятьОружием();
        }
        co_await waitActive;
    }
}

void QRNAutoFire::RefreshFireDistanceIfWeaponChanged() {
    IKWeaponSystem* weapon = weaponsManager ? weaponsManager->currentIKWeapon.get() : nullptr;
    if (!weapon) {
        if (!lastWeaponName.empty()) {
            // Forgetting the name makes the same weapon count as new when it returns, so its own
            // range is looked up again.
            lastWeaponName.clear();
            activeFireDistance = maxFireDistance;
        }
        return;
    }
    const std::string name = weapon->getWeaponSystemName();
    if (name == lastWeaponName) return;
    lastWeaponName = name;
    const auto delay = weaponFirstShotDelayCache.find(name);
    activeFirstShotDelay = delay != weaponFirstShotDelayCache.end() ? delay->second : 0;
    const auto distance = weaponDistanceCache.find(name);
    const bool entry = distance != weaponDistanceCache.end();
    activeFireDistance = entry ? distance->second : maxFireDistance;
    Log("QRNAutoFire: '" + name + (entry ? "' → дистанция = " : "' → дистанция по умолчанию = ") +
        number(activeFireDistance) + ", задержка 1-го выстрела = " + number(activeFirstShotDelay));
}

// ---- targeting ----

const engine::RaycastHit* QRNAutoFire::ПрицелНаВраге() {
    // Finds the nearest enemy hit along the view ray, then casts again over just that distance to
    // look for something solid in between. The result points into enemyHits, so it holds until the
    // next call refills that buffer.
    const Vector3 origin = mainCamera->position();
    Vector3 direction = mainCamera->forward();
    const float length = direction.magnitude();
    direction = length > 1e-5f ? direction / length : Vector3::zero();
    const int count = engine::Physics::raycastNonAlloc(origin, direction, enemyHits,
                                                       activeFireDistance, enemyLayer);
    if (count == 0) {
        Log("QRNAutoFire: Враг не обнаружен.");
        return nullptr;
    }
    const engine::RaycastHit* nearest = nullptr;
    float best = 0;
    for (int i = 0; i < count; ++i) {
        // Squared distances order the hits the same way without a root for each; one root is taken
        // later for the obstacle ray's length.
        const float d = (enemyHits[static_cast<size_t>(i)].point - origin).sqrMagnitude();
        if (!nearest || d < best) {
            nearest = &enemyHits[static_cast<size_t>(i)];
            best = d;
        }
    }
    engine::Collider* target = nearest->collider.get();
    if (!target) return nullptr;
    // Just the nearest hit is judged, so a friendly in front shields an enemy behind.
    if (!friendlyTagsSet.empty() && friendlyTagsSet.count(target->sceneObject().tag())) {
        Log("QRNAutoFire: Союзник — игнорируем: " + target->sceneObject().name());
        return nullptr;
    }
    const int blocking =
        engine::Physics::raycastNonAlloc(origin, direction, obstacleHits, std::sqrt(best),
                                         obstacleMask, engine::QueryTriggerInteraction::Collide);
    for (int i = 0; i < blocking; ++i) {
        engine::Collider* c = obstacleHits[static_cast<size_t>(i)].collider.get();
        // The query reports triggers too, but only solid colliders block the shot.
        if (c && !c->isTrigger()) {
            Log("QRNAutoFire: Препятствие: " + c->sceneObject().name());
            return nullptr;
        }
    }
    Log("QRNAutoFire: Попадание: " + target->sceneObject().name());
    return nearest;
}

void QRNAutoFire::ОбновитьСостояниеСтрельбы() {
    const engine::RaycastHit* hit = ПрицелНаВраге();
    // The ray is measured from the camera, the reach from this object, and both limits apply. With
    // a range of 20, a hit 19 from a camera that sits 3 ahead of this object is 22 away: 484 >
    // 400, too far.
    const float reach = activeFireDistance * activeFireDistance;
    if (hit && (hit->point - transform().position()).sqrMagnitude() <= reach) {
        const std::string name = hit->collider ? hit->collider->sceneObject().name() : "";
        if (!isWeaponDrawn) {
            ПоднятьОружие();
        } else if (!isFiring) {
            // Runs once per burst. Later checks on a held target leave nextFireTime to the loop,
            // so the first-shot delay is not restarted; losing the target ends the burst, and the
            // next one waits again.
            isFiring = true;
            const float now = engine::Time::time();
            if (activeFirstShotDelay > 0) {
                nextFireTime = now + activeFirstShotDelay;
                Log("QRNAutoFire: Цель захвачена. Задержка первого выстрела " +
                    number(activeFirstShotDelay) + "с. Цель: " + name);
            } else {
                nextFireTime = now;
                СтрелятьОружием();
                Log("QRNAutoFire: Стрельба начата. Цель: " + name);
            }
        }
        crosshairActiveState = true;
        ApplyCrosshairColor();
        return;
    }
    const char* reason =
        hit ? "QRNAutoFire: Цель слишком далеко." : "QRNAutoFire: Нет цели или есть препятствие.";
    if (isFiring) {
        ОстановитьСтрельбу();
        Log(reason);
    }
    crosshairActiveState = false;
    ApplyCrosshairColor();
}

// ---- the weapon ----

void QRNAutoFire::ПоднятьОружие() {
    playerWeaponsManager* w = weaponsManager.get();
    if (!w || !w->anyWeaponAvailable || !w->currentIKWeapon) return;
    // No command is sent while the weapon is moving or changing; the next target check tries
    // again.
    if (w->currentWeaponIsMoving() || w->changingWeapon || w->keepingWeapon) return;
    if (w->usingDualWeapon && (!w->currentRightIKWeapon || !w->currentLeftIkWeapon ||
                               w->currentRightIKWeapon->moving || w->currentLeftIkWeapon->moving))
        return;
    if (w->carryingWeaponInThirdPerson || w->carryingWeaponInFirstPerson) {
        isWeaponDrawn = true;
        return;
    }
    w->drawOrKeepWeapon(true);
    // Counts the weapon as drawn at once; without this option the loop learns it from the carrying
    // flags.
    if (использоватьБыстрыйПодъёмОружия) isWeaponDrawn = true;
    Log("QRNAutoFire: Команда подъёма оружия отправлена.");
}

void QRNAutoFire::СтрелятьОружием() {
    playerWeaponsManager* w = weaponsManager.get();
    if (!w) return;
    if (!w->usingDualWeapon) {
        w->shootWeapon(true);
        return;
    }
    w->shootDualWeapon(true, true, false);
    w->shootDualWeapon(true, false, false);
}

void QRNAutoFire::ОстановитьСтрельбу() {
    if (!isFiring) return;
    // The calls mirror those in СтрелятьОружием, with false as the first argument. If the manager
    // is gone, the local firing state is still cleared.
    if (playerWeaponsManager* w = weaponsManager.get()) {
        if (!w->usingDualWeapon) {
            w->shootWeapon(false);
        } else {
            w->shootDualWeapon(false, true, false);
            w->shootDualWeapon(false, false, false);
        }
    }
    isFiring = false;
    crosshairActiveState = false;
    ApplyCrosshairColor();
}

void QRNAutoFire::ApplyCrosshairColor() {
    for (std::size_t i = 0; i < crosshairs.size(); ++i) {
        engine::RawImage* image = crosshairs[i].get();
        if (!image) continue;
        const Color want = crosshairActiveState ? activeColor : crosshairOriginalColors[i];
        // Runs on every active pass, so it writes only on a difference; a colour changed from
        // outside is put back.
        if (image->color != want) image->color = want;
    }
}

}  // namespace AutoAimSystem
