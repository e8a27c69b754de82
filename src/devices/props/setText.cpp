/*
 * Copies a source text to the sign's mesh at start, with each "|" turned into a line break, and
 * shows or hides the sign's renderer as the player enters and leaves.
 */
#include "src/devices/props/setText.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"

std::string setText::signText(const std::string& raw) {
    std::string shown = raw;
    for (char& c : shown)
        if (c == '|') c = '\n';
    return shown;
}

void setText::showRenderer(bool state) {
    if (engine::Renderer* renderer = mainMeshRenderer.get()) renderer->setEnabled(state);
}

void setText::start() {
    if (!mainMeshRenderer) mainMeshRenderer = sceneObject().getComponent<engine::Renderer>();
    if (engine::Text* mesh = textMesh.get())
        if (engine::Text* source = text.get()) mesh->text = signText(source->text);
    // Without a collider of its own the sign is shown from the start; with one it stays hidden
    // until the player enters.
    showRenderer(sceneObject().getComponent<Collider>() == nullptr);
}

void setText::onTriggerEnter(Collider& other) {
    if (other.sceneObject().tag() == "Player") showRenderer(true);
}

void setText::onTriggerExit(Collider& other) {
    if (other.sceneObject().tag() == "Player") showRenderer(false);
}
