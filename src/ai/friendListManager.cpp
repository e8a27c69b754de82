#include "src/ai/friendListManager.h"

#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

void friendListManager::removeAllFriends() {
    for (Ref<SceneObject>& element : friendsList)
        if (element) engine::Object::destroy(element.get());
    friendsList.clear();
}

Transform* friendListManager::getClosestByDistanceFriend() const {
    const Transform* player = playerTransform ? playerTransform.get() : &transform();
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<SceneObject>& companion : friendsList) {
        if (!companion) continue;
        const float d = Vector3::distance(player->position(), companion->transform().position());
        if (d < best) {
            best = d;
            closest = &companion->transform();
        }
    }
    return closest;
}
