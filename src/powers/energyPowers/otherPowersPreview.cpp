// The throw preview of a launched power: shown from the shoot point while the power is aimed in
// a view whose preview flag is set, hidden otherwise.
#include "engine/core/transform.h"
#include "src/combat/projectiles/launchTrayectory.h"
#include "src/powers/energyPowers/otherPowers.h"

void otherPowers::checkParableTrayectory(bool parableState) {
    const Powers* power = getCurrentPower();
    const bool show = power && parableState && power->launchProjectile &&
                      ((power->activateLaunchParableThirdPerson && aimingInThirdPerson) ||
                       (power->activateLaunchParableFirstPerson && aimingInFirstPerson));
    launchTrayectory* preview = parable.get();
    if (!preview) return;
    engine::Transform* shootPoint = shootsettings.shootZone.get();
    if (show && shootPoint) {
        preview->transform().setPosition(shootPoint->position());
        preview->shootPosition = shootPoint;
        preview->changeParableState(true);
    } else {
        preview->changeParableState(false);
    }
}
