// The typed callback lists that carry one value (or, in one case, two) to the callbacks bound
// in scene data, in binding order.
#pragma once

#include <string>
#include <vector>

#include "src/prelude.h"

class eventParameters {
  public:
    using eventToCallWithAmount = Event<float>;
    using eventToCallWithBool = Event<bool>;
    using eventToCallWithVector3 = Event<Vector3>;
    using eventToCallWithGameObject = Event<SceneObject*>;
    using eventToCallWithTransform = Event<Transform*>;
    using eventToCallWithString = Event<std::string>;
    using eventToCallWithInteger = Event<int>;
    using eventToCallWithTransformList = Event<std::vector<Ref<Transform>>>;
    using eventToCallWithIntAndFloat = Event<int, float>;
};
