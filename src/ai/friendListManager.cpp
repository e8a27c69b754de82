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

bool friendListManager::anyFriendOnList() const {
    for (const Ref<SceneObject>& companion : friendsList)
        if (companion) return true;
    return false;
}

std::optional<std::vector<Ref<SceneObject>>> friendListManager::getAllFriendList() const {
    std::vector<Ref<SceneObject>> list;
    for (const Ref<SceneObject>& companion : friendsList)
        if (companion) list.push_back(companion);
    if (list.empty()) return std::nullopt;
    return list;
}
