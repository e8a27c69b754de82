/*
 * Gathers the tagged objects once at start, then turns each about the sun every frame. Objects
 * tagged or attached later are not picked up, and without a sun nothing moves.
 */
#include "src/devices/props/solarSystem.h"

#include <functional>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void solarSystem::start() {
    // A std::function rather than a plain lambda, because it has to call itself by name to walk
    // the whole subtree, this object included.
    std::function<void(Transform&)> collect = [&](Transform& t) {
        if (t.sceneObject().tag() == "moving") planets.push_back(&t.sceneObject());
        for (int i = 0; i < t.childCount(); ++i) collect(*t.getChild(i));
    };
    collect(transform());
}

void solarSystem::update() {
    SceneObject* centre = sun.get();
    if (!centre) return;
    const Vector3 sunPosition = centre->transform().position();
    for (const Ref<SceneObject>& planet : planets) {
        SceneObject* p = planet.get();
        if (!p) continue;
        Transform& t = p->transform();
        float rate = speed;
        // A planet 20 m out turns at `speed`, one 40 m out at half of it.
        if (useDistance) {
            const float distance = Vector3::distance(t.position(), sunPosition);
            // A planet exactly at the sun's position would make the division below divide by zero.
            if (distance <= 0) continue;
            rate = speed / (distance / 20);
        }
        t.rotateAround(sunPosition, t.up(), rate * Time::deltaTime());
    }
}
