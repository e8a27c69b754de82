#include "src/combat/health/healthManagement.h"

#include "engine/core/object.h"

void healthManagement::checkHealthAmountOnSpot(float damageAmount) {
    if (ignoreUseHealthAmountOnSpot || !useHealthAmountOnSpot || healthAmountOnSpotEmpty) return;
    // A NaN amount would leave the pool NaN for good: it never runs out and never refills.
    if (!(damageAmount == damageAmount)) return;
    healhtAmountOnSpot -= damageAmount;
    if (healhtAmountOnSpot > 0) return;
    eventOnEmtpyHealthAmountOnSpot.invoke();
    healthAmountOnSpotEmpty = true;
    if (killCharacterOnEmtpyHealthAmountOnSpot) killCharacterWithHealthManagement();
    // Destruction takes effect at the end of the frame; the component stops answering lookups
    // at once.
    if (removeComponentOnEmptyHealth) engine::Object::destroy(this);
}
