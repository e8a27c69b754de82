#include "src/combat/melee/slicing/runtimeShatterRecursive.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"

void runtimeShatterRecursive::start() {
    if (activateShatterAtStart) activateShatterOnObject();
}

void runtimeShatterRecursive::activateShatterOnObject() {
    if (!shatterEnabled) return;
    for (const Ref<SceneObject>& ref : objectsToShatter)
        if (SceneObject* object = ref.get(); object && object->transform().parent())
            object->transform().setParent(nullptr);
    for (int pass = 0; pass < numberOfShatters; ++pass) {
        // The list is changed only after the pass, so a pass never breaks its own pieces.
        std::vector<SceneObject*> toRemove;
        std::vector<SceneObject*> toAdd;
        for (const Ref<SceneObject>& ref : objectsToShatter) {
            SceneObject* object = ref.get();
            if (!object) continue;
            const Vector3 position = useCustomShatterPosition && customShatterPosition
                                         ? customShatterPosition->position()
                                         : object->transform().position();
            std::vector<SceneObject*> pieces =
                sliceSystemUtils::shatterObject(object, position, crossSectionMaterial.get(), true);
            if (pieces.empty()) continue;
            toRemove.push_back(object);
            toAdd.insert(toAdd.end(), pieces.begin(), pieces.end());
        }
        std::erase_if(objectsToShatter, [&](const Ref<SceneObject>& ref) {
            return std::find(toRemove.begin(), toRemove.end(), ref.get()) != toRemove.end();
        });
        for (SceneObject* piece : toAdd) objectsToShatter.emplace_back(piece);
    }
}
