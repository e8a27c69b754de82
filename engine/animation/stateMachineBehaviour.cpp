#include "engine/animation/stateMachineBehaviour.h"

#include <unordered_map>

namespace engine {

namespace {

// The registry of behaviour types: a table of factories filled at start-up by game code.
std::unordered_map<std::string, StateMachineBehaviour::Factory>& registry() {
    static std::unordered_map<std::string, StateMachineBehaviour::Factory> table;
    return table;
}

}  // namespace

void StateMachineBehaviour::registerType(const std::string& name, Factory factory) {
    registry()[name] = std::move(factory);
}

bool StateMachineBehaviour::isRegistered(const std::string& name) {
    return registry().count(name) != 0;
}

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviour::create(const std::string& name) {
    auto it = registry().find(name);
    if (it == registry().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace engine
