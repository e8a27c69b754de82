/*
 * Builds the message arguments that carry scene objects or transforms. A raw pointer is wrapped in
 * a Ref before it is stored, so an argument that outlives its object yields null instead of a
 * dangling pointer.
 */
#include "engine/core/messageArgument.h"

#include "engine/core/sceneObject.h"

namespace engine {

MessageArgument::MessageArgument(const MessageArgument& other) = default;
MessageArgument::MessageArgument(MessageArgument&& other) noexcept = default;
MessageArgument& MessageArgument::operator=(const MessageArgument& other) = default;
MessageArgument& MessageArgument::operator=(MessageArgument&& other) noexcept = default;
MessageArgument::~MessageArgument() = default;

MessageArgument::MessageArgument(SceneObject* v) : value(Ref<SceneObject>(v)) {}
MessageArgument::MessageArgument(Transform* v) : value(Ref<Transform>(v)) {}
MessageArgument::MessageArgument(Ref<SceneObject> v) : value(std::move(v)) {}
MessageArgument::MessageArgument(Ref<Transform> v) : value(std::move(v)) {}

}  // namespace engine
