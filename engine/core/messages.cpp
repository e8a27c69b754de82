// Delivery of engine messages by name (send, upwards, broadcast).
#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"

namespace engine {
namespace {

// Calls `name` on every component of `o` that answers it; true when one did.
bool deliver(const SceneObject& o, const std::string& name, const MessageArgument& arg) {
    if (!o.activeInHierarchy() || !o.alive()) return false;
    bool received = false;
    // Index loop: a handler may add components to the object.
    for (size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        const MessageTable* table = c->messageTable();
        if (!table) continue;
        const MessageTable::Invoker* invoker = table->find(name);
        if (!invoker) continue;
        received = true;
        Ref<Component> keep(c);
        if (!(*invoker)(*c, arg)) {
            Debug::logWarning(
                "Message " + name + " has an argument that " + c->name() + " cannot take", c);
        }
        if (!keep) break;  // destroyed at once by its own handler
    }
    return received;
}

void requireReceiver(bool received, const std::string& name, const SceneObject& o,
                     SendMessageOptions options) {
    if (!received && options == SendMessageOptions::RequireReceiver)
        Debug::logError("SendMessage " + name + " has no receiver!", &o);
}

}  // namespace

void SceneObject::sendMessage(const std::string& name, const MessageArgument& argument,
                              SendMessageOptions options) const {
    requireReceiver(deliver(*this, name, argument), name, *this, options);
}

void SceneObject::sendMessageUpwards(const std::string& name, const MessageArgument& argument,
                                     SendMessageOptions options) const {
    // The receivers are gathered first: a handler may reparent or destroy objects on the way.
    std::vector<Ref<SceneObject>> receivers;
    for (const Transform* t = &transform(); t; t = t->parent())
        receivers.emplace_back(&t->sceneObject());
    bool received = false;
    for (const Ref<SceneObject>& o : receivers)
        if (o) received |= deliver(*o, name, argument);
    requireReceiver(received, name, *this, options);
}

void SceneObject::broadcastMessage(const std::string& name, const MessageArgument& argument,
                                   SendMessageOptions options) const {
    // The receivers are gathered first: a handler may change the hierarchy being walked.
    std::vector<Ref<SceneObject>> receivers;
    forEachInHierarchy(false, [&](const SceneObject& o) {
        receivers.emplace_back(const_cast<SceneObject*>(&o));
        return true;
    });
    bool received = false;
    for (const Ref<SceneObject>& o : receivers)
        if (o) received |= deliver(*o, name, argument);
    requireReceiver(received, name, *this, options);
}

}  // namespace engine
