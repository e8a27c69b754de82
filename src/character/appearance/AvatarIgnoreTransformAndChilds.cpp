#include "src/character/appearance/AvatarIgnoreTransformAndChilds.h"

#include "engine/core/transform.h"

namespace {

void addBelow(Transform& t, std::vector<Ref<Transform>>& out) {
    out.push_back(&t);
    for (int i = 0; i < t.childCount(); ++i) addBelow(*t.getChild(i), out);
}

}  // namespace

void AvatarIgnoreTransformAndChilds::setChildrenList() {
    objectsToIgnoreChildren.clear();
    for (const Ref<Transform>& root : childsToIgnore)
        if (root) addBelow(*root, objectsToIgnoreChildren);
    numberOfChilds = static_cast<int>(objectsToIgnoreChildren.size());
}

void AvatarIgnoreTransformAndChilds::removeChildList() {
    objectsToIgnoreChildren.clear();
    numberOfChilds = 0;
}
