/*
 * Finds the nearest hiding place by measuring the straight-line distance from the character to
 * each listed place.
 */
#include "src/ai/orders/customOrderBehaviorToHide.h"

#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"
#include "src/ai/navigation/AIHidePositionsManager.h"

Transform* customOrderBehaviorToHide::getClosestHidePosition(Transform* character) {
    // The search runs only while the reference is empty; a manager once found is reused.
    if (!mainAIHidePositionsManager)
        mainAIHidePositionsManager = engine::findObjectOfType<AIHidePositionsManager>();
    AIHidePositionsManager* places = mainAIHidePositionsManager.get();
    if (!places || !character) return nullptr;
    Transform* best = nullptr;
    float bestDistance = 0;
    for (const Ref<Transform>& r : places->hidePositionList) {
        Transform* t = r.get();
        if (!t) continue;
        const float d = Vector3::distance(t->position(), character->position());
        // The strict comparison keeps the earlier of two equally near places: distances 7, 3, 3
        // give the second entry.
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    return best;
}
