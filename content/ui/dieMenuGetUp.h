// The die menu's Get Up: the player stands up again where a reached checkpoint says (the
// checkpoint system decides, as it always does), or else at the last safe place he stood on
// before the damage that killed him, not where his body lies: killed by a hazard (a shock plate,
// a fire), he would lie in it and die again.
//
// A safe place is one where he stood alive on the ground with no damage for a while before; the
// component keeps the last few of them, and chooses the newest taken well before the run of
// damage that killed him began. He stands there facing away from where he died, so the walk key
// takes him away from the hazard, not straight back into it.
#pragma once

#include <deque>

#include "engine/core/behaviour.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

class health;
class playerController;
class ragdollActivator;

namespace content {

class dieMenuGetUp : public engine::Behaviour {
  public:
    engine::Ref<health> life;
    engine::Ref<ragdollActivator> ragdoll;
    engine::Ref<playerController> controller;

    // Seconds without damage before a place counts as safe, and between two places kept.
    float quietSeconds = 1.5f;
    float recordEvery = 0.25f;

    // The Get Up button's click.
    void getUp();

    // The place Get Up stands the player on now; false when there is none (he gets up where he
    // lies).
    bool safePlace(engine::Vector3& position, engine::Quaternion& rotation) const;

    void fixedUpdate() override;
    const engine::MessageTable* messageTable() const override;

  private:
    struct Place {
        float time;
        engine::Vector3 position;
        engine::Quaternion rotation;
    };
    std::deque<Place> places_;
    float lastHealth_ = -1;
    float lastDamage_ = -1000;
    float damageRunStart_ = -1000;
    // Where he was when he died; valid while `diedThere_`.
    engine::Vector3 diedAt_;
    bool diedThere_ = false;
    float lastRecord_ = -1000;
};

}  // namespace content
