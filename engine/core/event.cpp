/*
 * Resolves a method name through the target's message table once, when the binding is built, and
 * keeps a copy of the handler, so later calls need no lookup.
 */
#include "engine/core/event.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"

namespace engine::detail {

NamedBinding::NamedBinding(Component& target, std::string method, MessageArgument constant)
    : method_(std::move(method)), constant_(std::move(constant)) {
    const MessageTable* table = target.messageTable();
    const MessageTable::Invoker* invoker = table ? table->find(method_) : nullptr;
    if (invoker) {
        invoker_ = *invoker;
    } else {
        Debug::logWarning("Callback " + method_ + " is not a method of " + target.name(), &target);
    }
}

void NamedBinding::call(Component& target, const MessageArgument& argument) const {
    if (!invoker_) return;  // warned at bind time
    if (!invoker_(target, argument))
        Debug::logWarning(
            "Callback " + method_ + " on " + target.name() + " cannot take its argument", &target);
}

std::uint64_t nextListenerId() {
    static std::uint64_t next = 0;  // main thread only, like every list
    // Incremented before it is returned, so the first id is 1 and 0 stays free for empty tokens
    // and removed entries.
    return ++next;
}

}  // namespace engine::detail
