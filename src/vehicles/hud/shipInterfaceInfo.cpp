/*
 * Drives a vehicle's instrument panel from its transform, rigidbody, weapons and state hub. Start
 * decides once which sections are shown and hides the canvas; switching the interface on lets
 * update refresh the readings every frame. The landing and engine texts are pushed from outside
 * instead and change even while the panel is hidden. Without a vehicle no reading is refreshed.
 */
#include "src/vehicles/hud/shipInterfaceInfo.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace {
// Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string whole(float value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}
void show(SceneObject* group, bool state) {
    if (group && group->activeSelf() != state) group->setActive(state);
}
}  // namespace

void shipInterfaceInfo::start() {
    weaponsManagerLocated = static_cast<bool>(weaponManager);
    altitudeMarksLocated = static_cast<bool>(altitudeMarks);
    // A weapon system that is disabled at this moment counts as absent: `hasWeapons` stays false
    // and update never writes the weapon texts.
    if (vehicleWeaponSystem* weapons = weaponManager.get()) {
        if (weapons->enabled())
            hasWeapons = true;
        else
            show(weaponContent.get(), false);
    } else {
        show(weaponContent.get(), false);
    }
    if (vehicleHUDManager* hub = HUDManager.get()) {
        if (engine::Slider* bar = healthBar.get()) {
            // The hub's amount at this moment becomes the full length of the bar: a hub that
            // starts at 80 shows a full bar at 80.
            bar->setMaxValue(hub->healthAmount);
            bar->setValue(bar->maxValue());
        }
        if (engine::Slider* bar = energyBar.get()) {
            bar->setMaxValue(hub->boostAmount);
            bar->setValue(hub->boostAmount);
        }
        // Read once: changing the hub's infinite flags later, as the player HUD's debug actions
        // do, neither hides a bar nor brings it back.
        showHealth = !hub->invincible;
        if (!showHealth) show(healthContent.get(), false);
        showEnergy = !hub->infiniteBoost;
        if (!showEnergy) show(energyContet.get(), false);
        showFuel = hub->vehicleUseFuel && !hub->infiniteFuel;
        if (!showFuel) show(fuelContent.get(), false);
    }
    if (SceneObject* v = vehicle.get()) vehicleTransform = &v->transform();
    // Hidden until a driver gets on.
    show(interfaceCanvas.get(), false);
    interfaceActive = false;
}

void shipInterfaceInfo::enableOrDisableInterface(bool state) {
    if (!vehicleInterfaceEnabled) return;
    interfaceActive = state;
    show(interfaceCanvas.get(), state);
}

void shipInterfaceInfo::shipCanLand(bool state) {
    if (engine::Text* text = canLand.get()) text->text = state ? "YES" : "NO";
}

void shipInterfaceInfo::shipEnginesState(bool state) {
    if (engine::Text* text = enginesState.get()) text->text = state ? "ON" : "OFF";
}

// Marks move two units per degree and sit at x 0 when faced. At heading 90 north is at -180, east
// at 0, south at 180 and west at 360. North and east use the signed heading, so they change sides
// past 180: north goes from -360 at 180 to 358 at 181, where the signed value is -179. South and
// west use the unsigned one and change sides at the full turn instead.
void shipInterfaceInfo::updateCompass(int heading) {
    compassDirection = heading >= 361 ? heading % 360 : heading;
    compassDirectionAux = compassDirection >= 181 ? compassDirection - 360 : compassDirection;
    const auto place = [](engine::RectTransform* mark, float x) {
        if (mark) mark->anchoredPosition = Vector2(x, 0);
    };
    place(north.get(), static_cast<float>(-2 * compassDirectionAux));
    place(south.get(), static_cast<float>(360 - 2 * compassDirection));
    place(east.get(), static_cast<float>(180 - 2 * compassDirectionAux));
    place(west.get(), static_cast<float>(540 - 2 * compassDirection));
}

void shipInterfaceInfo::update() {
    const Transform* t = vehicleTransform.get();
    if (!interfaceActive || !t) return;
    if (const Rigidbody* body = mainRigidbody.get()) currentSpeed = body->velocity().magnitude();
    const Vector3 euler = t->eulerAngles();
    if (compassEnabled) {
        updateCompass(static_cast<int>(std::abs(euler.y)));
        if (vehicleGravityControl* gravity = gravityManager.get())
            normal = gravity->getCurrentNormal();
        if (engine::RectTransform* ladder = altitudeMarks.get()) {
            // A missing normal stays zero, which makes the cross product zero and sends the ladder
            // to 0. Otherwise, for a pure pitch, the product's x in the vehicle's own axes is the
            // sine of the angle: 0.5 gives 30 degrees. The clamp keeps rounding just past 1 from
            // making the arcsine NaN.
            const Vector3 n = normal.magnitude() > 0.00001f ? normal.normalized() : Vector3();
            const Vector3 c = t->inverseTransformDirection(Vector3::cross(n, t->up()));
            const float pitch = std::asin(Mathf::clamp(c.x, -1.0f, 1.0f)) * Mathf::rad2Deg;
            const Vector2 to(0, pitch);
            const Vector2 from = ladder->anchoredPosition;
            const Vector2 d = to - from;
            const float step = altitudeMarkSpeed * Time::deltaTime();
            // Moves at a steady speed and lands exactly on the target once it is within one step:
            // at speed 10 and a 0.02 s frame the step is 0.2. With a speed of 0 the ladder stays
            // where it is.
            ladder->anchoredPosition = d.magnitude() <= step ? to : from + d.normalized() * step;
        }
    }
    const Vector3 at = t->position();
    const auto write = [](engine::Text* text, const std::string& value) {
        if (text) text->text = value;
    };
    write(pitchValue.get(), whole(euler.x) + " º");
    write(yawValue.get(), whole(euler.y) + " º");
    write(rollValue.get(), whole(euler.z) + " º");
    write(altitudeValue.get(), whole(at.y) + " m");
    write(velocityValue.get(), whole(currentSpeed) + speedExtraString);
    write(coordinateXValue.get(), whole(at.x));
    write(coordinateYValue.get(), whole(at.y));
    write(coordinateZValue.get(), whole(at.z));
    if (engine::RectTransform* roll = level.get())
        roll->setLocalEulerAngles(Vector3(0, 0, euler.z));
    if (vehicleWeaponSystem* weapons = weaponManager.get(); hasWeapons && weapons) {
        write(weaponName.get(), weapons->getCurrentWeaponName());
        write(weaponAmmo.get(), std::to_string(weapons->getCurrentWeaponClipSize()) + "/" +
                                    std::to_string(weapons->getCurrentWeaponRemainAmmo()));
    }
    if (vehicleHUDManager* hub = HUDManager.get()) {
        if (engine::Slider* bar = healthBar.get(); bar && showHealth)
            bar->setValue(hub->healthAmount);
        if (engine::Slider* bar = energyBar.get(); bar && showEnergy)
            bar->setValue(hub->boostAmount);
        if (engine::Slider* bar = fuelBar.get(); bar && showFuel) bar->setValue(hub->fuelAmount);
    }
}
