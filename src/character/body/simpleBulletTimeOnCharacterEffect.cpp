/*
 * Switching the effect on raises the controller's speed and starts an endless task that runs
 * updateTrail once per physics step; switching it off restores the speed and stops the task. Both
 * directions also clear the trail, so copies of an earlier run do not linger. The copies are kept
 * in one list in order of creation, which lets the trimming cut from the front.
 */
#include "src/character/body/simpleBulletTimeOnCharacterEffect.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/character/controller/playerController.h"
#include "src/powers/timeControl/timeBullet.h"

void simpleBulletTimeOnCharacterEffect::enableOrDisableEffect(bool state) {
    if (!effectEnabled) return;
    effectActive = state;
    playerController* controller = mainPlayerController.get();
    if (state) {
        if (controller) controller->setReducedVelocity(characterAnimationSpeed);
        // Stopped before a new start, so that switching on twice does not leave two tasks adding
        // copies.
        stopUpdateCoroutine();
        updateCoroutine = startTask(trailTask());
    } else {
        if (controller) controller->setNormalVelocity();
        stopUpdateCoroutine();
    }
    // The time scale goes back to 1 on switching off, whatever it was before.
    if (setNewTimeScale)
        if (timeBullet* bullet = mainTimeBullet.get())
            bullet->setBulletTimeState(state, state ? newTimeScale : 1);
    if (useModelMeshTrailEffectEnabled) destroyTrail();
}

void simpleBulletTimeOnCharacterEffect::destroyTrail() {
    // Copies that are already gone come back null and are skipped.
    for (size_t i = meshTrailCopiesList.size(); i-- > 0;)
        if (SceneObject* copy = meshTrailCopiesList[i].get()) engine::Object::destroy(copy);
    meshTrailCopiesList.clear();
}

void simpleBulletTimeOnCharacterEffect::updateTrail() {
    const float now = engine::Time::time();
    // The time is stored when a copy is made, so after a pause in movement the next step that
    // finds the player moving makes one at once. The early return holds back the trimming too.
    if (!useModelMeshTrailEffectEnabled ||
        now <= lastTimeModelMeshCreated + modelMeshTrailRefreshRate)
        return;
    playerController* controller = mainPlayerController.get();
    if (controller && controller->isPlayerMoving(0.1f)) {
        for (const Ref<engine::SkinnedMeshRenderer>& skin : mainSkinnedMeshRenderer) {
            engine::SkinnedMeshRenderer* source = skin.get();
            if (!source) continue;
            SceneObject& copy = SceneObject::create(source->sceneObject().name(), &transform());
            copy.transform().setPosition(source->transform().position());
            copy.transform().setEulerAngles(source->transform().eulerAngles());
            engine::Mesh* mesh = engine::Mesh::create(source->sceneObject().name());
            // Baking fixes the skin's present pose in a plain mesh, which no longer follows the
            // bones.
            source->bakeMesh(*mesh);
            copy.addComponent<engine::MeshFilter>().setSharedMesh(mesh);
            auto& renderer = copy.addComponent<engine::MeshRenderer>();
            // One slot per material of the source, and at least one, all holding the trail
            // material.
            std::vector<Ref<engine::Material>> materials(
                std::max<size_t>(1, source->sharedMaterials().size()), meshTrailMaterial);
            renderer.setSharedMaterials(std::move(materials));
            meshTrailCopiesList.push_back(&copy);
            lastTimeModelMeshCreated = now;
        }
    }
    const int count = static_cast<int>(meshTrailCopiesList.size());
    // With 7 meshes, a block of 7 and a limit of 50, the count climbs to 49 and then 56, and the
    // oldest 7 go, leaving 49. The test for a block above 0 also guards the remainder. With a
    // limit of 0 or more, the count is then a positive multiple of the block, so the loop and the
    // erase stay inside the list.
    if (numberOfModelMeshes > 0 && count > meshTrailMaxNumber && count % numberOfModelMeshes == 0) {
        for (int i = 0; i < numberOfModelMeshes; ++i)
            if (SceneObject* copy = meshTrailCopiesList[size_t(i)].get())
                engine::Object::destroy(copy);
        meshTrailCopiesList.erase(meshTrailCopiesList.begin(),
                                  meshTrailCopiesList.begin() + numberOfModelMeshes);
    }
}

engine::Task simpleBulletTimeOnCharacterEffect::trailTask() {
    // Has no end of its own; stopUpdateCoroutine ends it.
    while (true) {
        updateTrail();
        co_await engine::waitForFixedUpdate();
    }
}
