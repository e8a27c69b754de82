/*
 * Tints the cube's material with its configured colour at start, and does nothing without a
 * renderer or material.
 */
#include "src/devices/props/refractionCube.h"

#include "engine/core/sceneObject.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

void refractionCube::start() {
    if (auto* r = sceneObject().getComponent<engine::Renderer>())
        if (Material* m = r->material()) m->setColor(refractionCubeColor);
}
