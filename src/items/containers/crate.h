// A crate that shatters into physical pieces when it hits something fast enough (or when a
// callback list breaks it); the pieces then fade out and the crate removes itself.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Material;
class Shader;
class Task;
}  // namespace engine

class crate : public engine::Behaviour {
  public:
    Ref<AudioClip> brokenSound;
    Trelvik::Audio::AudioElement brokenAudioElement;
    float minVelocityToBreak = 0;
    float breakForce = 10;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool fadeBrokenPieces = true;
    bool removeBrokenPiecesEnabled = true;
    float timeToRemove = 3;
    std::string defaultShaderName = "Legacy Shaders/Transparent/Diffuse";
    bool useCustomShader = false;
    Ref<engine::Shader> customShader;
    bool canBeBroken = true;
    Ref<SceneObject> brokenCrate;
    Ref<engine::Shader> transparentShader;
    Ref<Rigidbody> mainRigidbody;
    bool broken = false;
    std::vector<Ref<engine::Material>> rendererParts;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // Breaks the crate once: a second call does nothing.
    void breakCrate();
    void crateCanBeBrokenState(bool state) { canBeBroken = state; }
    void setBarrelRigidbody(Rigidbody* body);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task removeTask();
    engine::TaskHandle removal;
};
