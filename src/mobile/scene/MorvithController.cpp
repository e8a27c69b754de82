#include "src/mobile/scene/MorvithController.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"

namespace {
void show(const Ref<SceneObject>& look, bool on) {
    if (look) look->setActive(on);
}
}  // namespace

void MorvithController::awake() {
    tagCache = std::set<std::string>(activationTags.begin(), activationTags.end());
    show(defaultMorvithPrefab, true);
    show(secondMorvithPrefab, false);
    show(thirdMorvithPrefab, false);
}

void MorvithController::onEnable() {
    // A flare-up cut short by deactivating the object would otherwise leave the hazard marked
    // active for good, deaf to every later touch.
    if (!isActive || morvithRoutine.running()) return;
    isActive = false;
    morvithRoutine = {};
    show(secondMorvithPrefab, false);
    show(thirdMorvithPrefab, false);
    show(defaultMorvithPrefab, true);
}

void MorvithController::onTriggerEnter(engine::Collider& other) {
    if (isActive) return;
    // The tags may be set after creation (scene data fills them in): read them again.
    if (tagCache.size() != activationTags.size())
        tagCache = std::set<std::string>(activationTags.begin(), activationTags.end());
    if (!tagCache.count(other.tag())) return;
    isActive = true;
    morvithRoutine = startTask(flareUp());
}

engine::Task MorvithController::flareUp() {
    show(defaultMorvithPrefab, false);
    show(secondMorvithPrefab, true);
    if (useSecondMorvithEvent) OnSecondMorvithEvent.invoke();
    co_await engine::waitForSeconds(secondMorvithActiveTime);
    show(secondMorvithPrefab, false);
    show(thirdMorvithPrefab, true);
    co_await engine::waitForSeconds(thirdMorvithActiveTime);
    show(thirdMorvithPrefab, false);
    show(defaultMorvithPrefab, true);
    morvithRoutine = {};
    isActive = false;
}
