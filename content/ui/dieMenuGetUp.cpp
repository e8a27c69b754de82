#include "content/ui/dieMenuGetUp.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/save/checkpoints/checkpointSystem.h"

namespace content {

namespace {
// The places kept: some fifteen seconds of them.
constexpr size_t kPlacesKept = 64;
// A place taken this close before the damage began may already lie inside the hazard.
constexpr float kBeforeDamage = 1.0f;
// Nearer than this to the body, he gets up where he lies.
constexpr float kNearBody = 0.5f;
}  // namespace

void dieMenuGetUp::fixedUpdate() {
    health* h = life.get();
    if (!h) return;
    const float now = engine::Time::time();
    const float amount = h->getCurrentHealthAmount();
    if (lastHealth_ >= 0 && amount < lastHealth_) {
        if (now - lastDamage_ > quietSeconds) damageRunStart_ = now;
        lastDamage_ = now;
    }
    lastHealth_ = amount;
    if (h->isDead() && !diedThere_) {
        diedAt_ = transform().position();
        diedThere_ = true;
    }
    if (!h->isDead()) diedThere_ = false;
    if (h->isDead() || now - lastDamage_ < quietSeconds || now - lastRecord_ < recordEvery) return;
    const playerController* c = controller.get();
    if (c && !c->isPlayerOnGround()) return;
    lastRecord_ = now;
    places_.push_back({now, transform().position(), transform().rotation()});
    if (places_.size() > kPlacesKept) places_.pop_front();
}

bool dieMenuGetUp::safePlace(engine::Vector3& position, engine::Quaternion& rotation) const {
    for (auto at = places_.rbegin(); at != places_.rend(); ++at)
        if (at->time <= damageRunStart_ - kBeforeDamage) {
            position = at->position, rotation = at->rotation;
            return true;
        }
    return false;
}

void dieMenuGetUp::getUp() {
    ragdollActivator* body = ragdoll.get();
    if (!body) return;
    const auto* checkpoints = engine::findObjectOfType<checkpointSystem>();
    engine::Vector3 position;
    engine::Quaternion rotation;
    const bool checkpointDecides =
        checkpoints && checkpoints->checkpointSystemEnabled && checkpoints->thereIsLastCheckpoint();
    if (checkpointDecides || !safePlace(position, rotation) ||
        (position - transform().position()).magnitude() < kNearBody) {
        body->checkLastCheckpoint();
        return;
    }
    body->quickGetUp();
    // He faces away from where he died.
    engine::Vector3 away = position - (diedThere_ ? diedAt_ : transform().position());
    away.y = 0;
    if (away.magnitude() > 0.1f)
        rotation = engine::Quaternion::lookRotation(away.normalized(), engine::Vector3::up());
    if (playerController* c = controller.get()) {
        // A teleport, not a fall: what the stick and the jump had asked for is dropped.
        c->changeScriptState(false);
        c->changeScriptState(true);
        c->setPlayerVelocityToZero();
        c->setLastTimeFalling();
        if (engine::SceneObject* rig = c->getPlayerCameraGameObject())
            rig->transform().setPositionAndRotation(position, rotation);
    }
    transform().setPositionAndRotation(position, rotation);
    // The places after the one chosen led into the hazard.
    places_.clear();
    lastDamage_ = damageRunStart_ = -1000;
}

const engine::MessageTable* dieMenuGetUp::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable()).add("getUp", &dieMenuGetUp::getUp);
    return &table;
}

}  // namespace content
