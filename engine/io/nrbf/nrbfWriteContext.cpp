/*
 * Hands out references to string objects, looking up equal text in a table first when sharing is
 * on and adding a new object otherwise.
 */
#include "engine/io/nrbf/nrbfWriteContext.h"

namespace engine::nrbf {

Value WriteContext::string(const std::string& text) {
    if (options_.shareStrings) {
        auto [it, inserted] = strings_.try_emplace(std::string_view(text), 0);
        if (!inserted) return Value::reference(it->second);
        it->second = graph.addString(text, allocateId());
        return Value::reference(it->second);
    }
    return Value::reference(graph.addString(text, allocateId()));
}

}  // namespace engine::nrbf
