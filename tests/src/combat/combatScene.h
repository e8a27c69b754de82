// A scene with damageable targets: a health on a root object (started by one frame), hits
// through the damage entry point, and the health's events written to the journal.
#pragma once

#include <string>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "tests/support/sceneFixture.h"

class CombatScene : public testing_support::SceneFixture {
  protected:
    // A health of `amount` on an object at `position`, facing +Z, after its first frame.
    health& target(float amount = 100, engine::Vector3 position = {0, 0, 0},
                   const std::string& name = "Target") {
        engine::SceneObject& o = object(name);
        o.transform().setPosition(position);
        health& h = o.addComponent<health>();
        h.healthAmount = amount;
        h.maxHealthAmount = amount;
        return h;
    }

    // One hit through the entry point: untyped, no weak-spot search, no reaction id.
    static void hit(engine::SceneObject& objectToDamage, float amount,
                    engine::SceneObject* projectile = nullptr, bool damageConstant = true,
                    engine::Vector3 position = {0, 1, 1}) {
        applyDamage::checkHealth(projectile, &objectToDamage, amount, {0, 0, -1}, position, nullptr,
                                 damageConstant, false, false, false, true, false, -1, -1);
    }

    // Writes `line` to the journal whenever `e` fires.
    template <typename... A>
    void note(Event<A...>& e, const std::string& line) {
        e.addListener([this, line](A...) { journal.add(line); });
    }

    int warnings() const {
        int n = 0;
        for (const engine::LogEntry& e : log.entries())
            if (e.type == engine::LogType::Warning) ++n;
        return n;
    }
};
