/*
 * Reacts to a beam being reported as connected or lost. A colour match sets `connected`, which the
 * per-frame update reads to spin the first child, and both calls pass the new state on to the
 * target object by message.
 */
#include "src/devices/props/laserReceiver.h"

#include "engine/core/messageArgument.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void laserReceiver::start() {
    // With no child, `children` stays null and nothing is tinted or spun, but the messages to the
    // target still go out.
    if (transform().childCount() == 0) return;
    children = &transform().getChild(0)->sceneObject();
    if (auto* r = children->getComponent<engine::Renderer>())
        if (Material* m = r->material()) m->setColor(colorNeeded);
}

void laserReceiver::update() {
    if (!connected || !children) return;
    children->transform().rotate(Vector3::up() * 100 * Time::deltaTime());
}

bool laserReceiver::colorMatches(engine::Color color) const {
    const float dr = color.r - colorNeeded.r, dg = color.g - colorNeeded.g,
                db = color.b - colorNeeded.b, da = color.a - colorNeeded.a;
    // One channel off by 0.001 already gives 1e-6 and is refused, so only rounding noise passes.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void laserReceiver::laserConnected(engine::Color color) {
    // A beam of another colour changes no state and sends nothing.
    if (!colorMatches(color)) return;
    connected = true;
    if (SceneObject* target = objectToConnect.get())
        target->sendMessage(activeFunctionName, engine::MessageArgument(true),
                            engine::SendMessageOptions::RequireReceiver);
}

void laserReceiver::laserDisconnected() {
    connected = false;
    if (SceneObject* target = objectToConnect.get())
        target->sendMessage(activeFunctionName, engine::MessageArgument(false),
                            engine::SendMessageOptions::RequireReceiver);
}
