#include "content/levels/proving/provingKeptCharacter.h"

#include <algorithm>

#include "content/scenes/levelElements.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"

namespace content {

bool keepProvingCharacter(health& life) {
    if (!makeCharacterPersistent(life)) return false;
    // His health while he stands, an element of its own beside the one that keeps him down: a
    // health saved at nothing is his fall, which that one gives back, so it is not dealt again
    // (his death would drop his loot a second time).
    engine::Ref<health> ref(&life);
    makeLevelObjectPersistent(
        life.sceneObject(), life.sceneObject().name() + " health",
        {amountStat(
            "Health", [ref] { return ref ? ref->getCurrentHealthAmount() : 0.0f; },
            [ref](float amount) {
                if (!ref || ref->dead || amount <= 0) return;
                ref->initializeHealthAmount(
                    ref->maxHealthAmount > 0 ? std::min(amount, ref->maxHealthAmount) : amount);
            })});
    return true;
}

}  // namespace content
