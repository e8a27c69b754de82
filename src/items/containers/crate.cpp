#include "src/items/containers/crate.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collision.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/containers/brokenPieces.h"

const engine::MessageTable* crate::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable()).add("breakCrate", &crate::breakCrate);
    return &table;
}

void crate::start() {
    if (brokenSound) brokenAudioElement.clip = brokenSound;
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void crate::setBarrelRigidbody(Rigidbody* body) {
    mainRigidbody = body;
}

void crate::onCollisionEnter(const engine::Collision& collision) {
    if (!mainRigidbody || !canBeBroken || broken) return;
    // The collision is reported after the solver has stopped the body, so its speed now is that
    // after the impact; the speed it hit with is the collision's relative speed.
    const float speed =
        std::max(mainRigidbody->velocity().magnitude(), collision.relativeVelocity.magnitude());
    if (speed > minVelocityToBreak) breakCrate();
}

void crate::breakCrate() {
    // Breaking twice would spawn a second set of pieces. Marked at once: killing the crate's own
    // damage receiver below fires its damage callbacks, which may be wired to break it.
    if (broken) return;
    broken = true;
    const Vector3 velocity = mainRigidbody ? mainRigidbody->velocity() : Vector3();
    if (mainRigidbody) mainRigidbody->setIsKinematic(true);
    SceneObject* pieces = brokenPieces::placeBroken(sceneObject(), brokenCrate.get());
    if (pieces) {
        if (auto* source = pieces->getComponentInChildren<AudioSource>(true)) {
            brokenAudioElement.audioSource = source;
            if (brokenAudioElement.clip)
                Trelvik::Audio::AudioPlayer::PlayOneShot(&brokenAudioElement, pieces, 1);
        }
        if (fadeBrokenPieces && !transparentShader)
            transparentShader =
                useCustomShader ? customShader.get() : engine::Shader::find(defaultShaderName);
        const Vector3 centre = transform().position();
        for (engine::MeshRenderer* part : brokenPieces::parts(*pieces)) {
            SceneObject& piece = part->sceneObject();
            // The collider goes on before the body: the physics layer tears a piece down in
            // component order and expects a body's colliders to leave before the body does.
            auto& collider = piece.addComponent<engine::MeshCollider>();
            auto& body = piece.addComponent<Rigidbody>();
            if (auto* filter = piece.getComponent<engine::MeshFilter>())
                if (engine::Mesh* mesh = filter->sharedMesh())
                    collider.setMesh(mesh->vertices(), mesh->triangles());
            collider.setConvex(true);
            if (fadeBrokenPieces)
                brokenPieces::makeFadable(*part, transparentShader.get(), rendererParts);
            if (velocity.magnitude() > minVelocityToBreak)
                body.addForce(velocity, forceMode);
            else
                body.addForce((piece.transform().position() - centre) * breakForce, forceMode);
        }
    }
    if (!applyDamage::checkIfDead(&sceneObject())) applyDamage::killCharacter(&sceneObject());
    removal = startTask(removeTask());
    QRN_Utils::checkDropObject(&sceneObject());
}

engine::Task crate::removeTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        if (timeToRemove > 0) {
            timeToRemove -= engine::Time::deltaTime();
            continue;
        }
        if (fadeBrokenPieces) {
            if (brokenPieces::fade(rendererParts, engine::Time::deltaTime() / 5, "_Color")) {
                SceneObject::destroy(sceneObject());
                co_return;
            }
            continue;
        }
        if (removeBrokenPiecesEnabled) SceneObject::destroy(sceneObject());
        co_return;
    }
}
