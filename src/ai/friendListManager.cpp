#include "src/ai/friendListManager.h"

#include "engine/core/sceneObject.h"

void friendListManager::removeAllFriends() {
    for (Ref<SceneObject>& element : friendsList)
        if (element) engine::Object::destroy(element.get());
    friendsList.clear();
}
