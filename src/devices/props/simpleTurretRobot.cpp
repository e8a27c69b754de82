/*
 * Toggles two independent animations, one per weapon, from a single button message. The direction
 * lies in the sign of each state's speed, so one clip per weapon serves both ways. A weapon
 * without an object, animation or named state is skipped and the other still moves.
 */
#include "src/devices/props/simpleTurretRobot.h"

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

namespace {
constexpr const char* kMachineGun = "activateMachineGun";
constexpr const char* kCannon = "activateCannon";
}  // namespace

void simpleTurretRobot::start() {
    if (!machineGunAnim && machineGun)
        machineGunAnim = machineGun->getComponent<engine::Animation>();
    if (!cannonAnim && cannon) cannonAnim = cannon->getComponent<engine::Animation>();
}

void simpleTurretRobot::raise(engine::Animation* anim, const char* name) {
    engine::AnimationState* state = anim ? anim->state(name) : nullptr;
    if (!state) return;
    // The time is left alone, while the speed is reset because an earlier lowering leaves it at
    // -1.
    state->speed = 1;
    anim->crossFade(name);
}

void simpleTurretRobot::lower(engine::Animation* anim, const char* name) {
    engine::AnimationState* state = anim ? anim->state(name) : nullptr;
    if (!state) return;
    state->speed = -1;
    // A clip still playing is turned round where it stands. One that has finished must first be
    // put at its end, since a backward run from time 0 has nothing left to play.
    if (anim->isPlaying(name)) {
        anim->crossFade(name);
    } else {
        state->time = state->length();
        anim->play(name);
    }
}

void simpleTurretRobot::pressButton() {
    activated = !activated;
    if (activated) {
        raise(machineGunAnim.get(), kMachineGun);
        raise(cannonAnim.get(), kCannon);
    } else {
        lower(machineGunAnim.get(), kMachineGun);
        lower(cannonAnim.get(), kCannon);
    }
}

// Leaves activated unchanged, so the next press still switches to the opposite state.
void simpleTurretRobot::stopAnimations() {
    if (engine::Animation* anim = machineGunAnim.get()) anim->stop(kMachineGun);
    if (engine::Animation* anim = cannonAnim.get()) anim->stop(kCannon);
}

const engine::MessageTable* simpleTurretRobot::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("pressButton", &simpleTurretRobot::pressButton)
            .add("stopAnimations", &simpleTurretRobot::stopAnimations);
    return &table;
}
