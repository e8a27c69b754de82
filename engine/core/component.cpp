/*
 * Forwards identity, tag and message calls to the owning scene object, and turns changes of
 * enabled flag, object activity and destruction into onEnable and onDisable calls. The forwarding
 * calls need an owner.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"

namespace engine {

// Owner, awake state and sequence are not copied, so a clone starts unattached and not yet awake.
Component::Component(const Component& other)
    : Object(other), cloner_(other.cloner_), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    return owner_->transform();
}
const std::string& Component::name() const {
    return owner_->name();
}
void Component::setName(std::string name) {
    owner_->setName(std::move(name));
}
const std::string& Component::tag() const {
    return owner_->tag();
}
bool Component::compareTag(const std::string& tag) const {
    return owner_->compareTag(tag);
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->activeInHierarchy() && !destroying_;
}

void Component::refreshEnabledState() {
    // Before awake, a switch only changes the flag.
    if (!awake_) return;
    const bool now = enabled_ && owner_->activeInHierarchy() && !destroying_;
    if (now == effectiveEnabled_) return;
    // Stored before the callback, so an onEnable that calls setEnabled(false) sees the new state
    // and gets its onDisable at once.
    effectiveEnabled_ = now;
    if (now) {
        onEnable();
    } else {
        onDisable();
    }
}

void Component::sendMessage(const std::string& name) const {
    owner_->sendMessage(name);
}
void Component::sendMessage(const std::string& name, const MessageArgument& argument) const {
    owner_->sendMessage(name, argument);
}

}  // namespace engine
