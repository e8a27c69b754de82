// An ejected cartridge case: the firearm spawns it at a shell port and launches it sideways with
// a little spin; it ignores the shooter's colliders and carries the drop sound the firearm chose.
// When that sound plays is the shell template's business (its sound holder).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/vector2.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace Trelvik::Audio {
class AudioElementHolder;
}

class weaponShellSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    bool addRandomRotationToShells = true;
    Vector2 randomRotationXRange = Vector2(-20, 20);
    Vector2 randomRotationYRange = Vector2(-20, 20);
    Vector2 randomRotationZRange = Vector2(-20, 20);
    // 0 keeps shells from spinning until a template sets it.
    float randomRotationMultiplier = 0;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;
    Ref<AudioSource> mainAudioSource;
    Ref<Trelvik::Audio::AudioElementHolder> audioElementHolder;

    // ---- run-time state ----
    bool InitializeAudioElementsAssigned = false;

    // Launches the shell: still body, then `force` (continuous) and the random spin; the
    // character's collider and the shell no longer collide; a non-empty drop sound becomes the
    // holder's element.
    void setShellValues(Vector3 force, Collider* characterCollider,
                        const Trelvik::Audio::AudioElement& dropSound);
    void setExtraColliderToIgnore(Collider* other);
    // Once: the holder's element plays through `mainAudioSource`.
    void InitializeAudioElements();

  private:
    Rigidbody* body();
    Collider* collider();
};
