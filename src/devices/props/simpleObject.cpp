/*
 * Polls one animation each frame and, when it is no longer playing, reverses its speed and starts
 * it again. The state's own speed is the record of direction: from 1, the next run gets -1, the
 * one after that 1.
 */
#include "src/devices/props/simpleObject.h"

#include "engine/animation/animation.h"
#include "engine/animation/animationState.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

void simpleObject::start() {
    if (!mainAnimation) mainAnimation = sceneObject().getComponent<engine::Animation>();
}

void simpleObject::update() {
    engine::Animation* anim = mainAnimation.get();
    // Clearing working lets a run already under way play out; it just keeps the next one from
    // starting.
    if (!working || !anim || anim->isPlaying(animationName)) return;
    engine::AnimationState* state = anim->state(animationName);
    if (!state) return;
    // Each finished run turns the piston round: backward from the end, then forward again.
    if (state->speed != -1) {
        state->speed = -1;
        state->time = state->length();
    } else {
        state->speed = 1;
    }
    anim->play(animationName);
}

const engine::MessageTable* simpleObject::messageTable() const {
    // Built on the first call and shared by all instances, starting from the base class's entries.
    static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                  .add("activate", &simpleObject::activate)
                                                  .add("changeState", &simpleObject::changeState);
    return &table;
}
