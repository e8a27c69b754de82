/*
 * Turns an intact object into loose, fadable pieces through static steps that keep no state of
 * their own. The caller places the broken copy, walks its mesh renderers, gathers their materials
 * in its own list, and then passes that list to the fade step after step until it reports the end.
 */
#include "src/items/containers/brokenPieces.h"

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"

void brokenPieces::hideIntact(SceneObject& intact) {
    if (auto* collider = intact.getComponent<engine::Collider>()) collider->setEnabled(false);
    if (auto* renderer = intact.getComponent<engine::MeshRenderer>()) renderer->setEnabled(false);
}

SceneObject* brokenPieces::placeBroken(SceneObject& intact, SceneObject* brokenTemplate) {
    hideIntact(intact);
    // The object is already hidden here, so without a template it vanishes and leaves no pieces.
    if (!brokenTemplate) return nullptr;
    Transform& pose = intact.transform();
    SceneObject& broken =
        engine::instantiate(*brokenTemplate, pose.position(), pose.rotation(), &pose);
    broken.transform().setLocalScale(pose.localScale());
    broken.setActive(true);
    return &broken;
}

std::vector<engine::MeshRenderer*> brokenPieces::parts(SceneObject& broken) {
    return broken.getComponentsInChildren<engine::MeshRenderer>(true);
}

void brokenPieces::makeFadable(engine::MeshRenderer& part, engine::Shader* shader,
                               std::vector<Ref<engine::Material>>& listed) {
    for (const Ref<engine::Material>& material : part.materials())
        if (material) {
            // A null shader leaves the material's own in place, and the material is still listed.
            if (shader) material->setShader(shader);
            listed.push_back(material);
        }
}

bool brokenPieces::fade(std::vector<Ref<engine::Material>>& listed, float step,
                        const std::string& colorPropertyName) {
    // An empty list counts as faded, and a material without the property never holds the result
    // back. An alpha of 0.1 with a step of 0.04 goes 0.06, 0.02, -0.02, so the third call returns
    // true.
    bool allFaded = true;
    for (const Ref<engine::Material>& material : listed) {
        if (!material || !material->hasProperty(colorPropertyName)) continue;
        Color colour = material->getColor(colorPropertyName);
        colour.a -= step;
        material->setColor(colorPropertyName, colour);
        if (colour.a > 0) allFaded = false;
    }
    return allFaded;
}
