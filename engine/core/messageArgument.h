// The one optional argument of an engine message or of a constant-argument callback binding.
#pragma once

#include <any>
#include <string>
#include <variant>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {

class SceneObject;
class Transform;

struct MessageArgument {
    using Value = std::variant<std::monostate, float, int, bool, std::string, Vector3,
                               Ref<SceneObject>, Ref<Transform>, std::any>;
    Value value;

    MessageArgument() = default;
    // Out of line: copying the links needs the complete object classes.
    MessageArgument(const MessageArgument& other);
    MessageArgument(MessageArgument&& other) noexcept;
    MessageArgument& operator=(const MessageArgument& other);
    MessageArgument& operator=(MessageArgument&& other) noexcept;
    ~MessageArgument();
    MessageArgument(float v) : value(v) {}
    MessageArgument(int v) : value(v) {}
    MessageArgument(bool v) : value(v) {}
    MessageArgument(const char* v) : value(std::string(v)) {}
    MessageArgument(std::string v) : value(std::move(v)) {}
    MessageArgument(const Vector3& v) : value(v) {}
    MessageArgument(SceneObject* v);
    MessageArgument(Transform* v);
    MessageArgument(Ref<SceneObject> v);
    MessageArgument(Ref<Transform> v);
    MessageArgument(std::any v) : value(std::move(v)) {}
    // Other pointers would silently become a bool: pass them in std::any.
    template <typename T>
    MessageArgument(T*) = delete;

    bool empty() const { return std::holds_alternative<std::monostate>(value); }
};

}  // namespace engine
