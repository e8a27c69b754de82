/*
 * Creates scene objects, keeps their activation in step with their parents, and owns their
 * components. An object is linked into the hierarchy first; refreshActiveState then settles
 * whether it is live, wakes its components and moves on to the children. setActive and parent
 * changes end in that same call, while attach wakes components added to a live object. Templates
 * share the structure but stay out of activation, scenes and searches.
 */
#include "engine/core/sceneObject.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneContent.h"
#include "engine/core/sceneManager.h"
#include "engine/core/taskScheduler.h"

namespace engine {

SceneObject::SceneObject(std::string name) : Object(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::create(std::string name, Transform* parent) {
    // A child asked for under a template is part of that template: it is copied with it by
    // `instantiate`, and stays out of the live scene like the rest of the template.
    if (parent && parent->sceneObject().isTemplate())
        return createTemplate(std::move(name), parent);
    Engine* e = Engine::current();
    SceneObject& o = e->newSceneObject(std::move(name), false);
    if (parent) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
        o.transform_->markDirty();
    } else {
        o.scene_ = e->scenes().activeSceneForNewObjects();
    }
    // Must follow the linking above, because it reads the parent's state: under an inactive parent
    // the new object stays inactive.
    o.refreshActiveState();
    return o;
}

// A parent that is not a template is ignored and the result is a template root. Only roots are
// listed with SceneContent.
SceneObject& SceneObject::createTemplate(std::string name, Transform* parent) {
    Engine* e = Engine::current();
    SceneObject& o = e->newSceneObject(std::move(name), true);
    if (parent && parent->sceneObject().isTemplate()) {
        o.transform_->parent_ = parent;
        parent->children_.push_back(o.transform_);
        o.transform_->markDirty();
    } else {
        SceneContent::noteTemplate(*e, o);
    }
    return o;
}

void SceneObject::setTag(std::string tag) {
    tag_ = std::move(tag);
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::logError("A scene object's layer must be between 0 and 31", this);
        return;
    }
    if (layer_ == layer) return;
    layer_ = layer;
    Engine::current()->bumpSceneEpoch();
    // Listed even while its moves are held (Transform::holdMoves): the watcher files those by
    // layer.
    if (transform_->poseWatchers_ && !(transform_->moveListing_ & Transform::kListedMoved))
        Engine::current()->noteMoved(*transform_);
}

// Only the root's scene_ is read; a descendant's own field may be unset or out of date.
Scene* SceneObject::scene() const {
    if (isTemplate_) return nullptr;
    return transform_->root().sceneObject().scene_;
}

bool SceneObject::parentActive() const {
    const Transform* p = transform_->parent();
    return !p || p->sceneObject().activeInHierarchy_;
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    if (!isTemplate_) refreshActiveState();
}

void SceneObject::refreshActiveState() {
    if (isTemplate_ || destroying_) return;
    const bool now = activeSelf_ && parentActive();
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        if (!now) ++activationEpoch_;  // ends this object's timed tasks
        // Awake (first activation of each component) and enable, per component in order; a
        // component added meanwhile by an awake is handled by its own attach.
        for (size_t i = 0; i < components_.size(); ++i) {
            // Indexed, with the size read each turn, because awake may attach components and move
            // the vector's storage.
            Component* c = components_[i].get();
            if (activeInHierarchy_ && !c->awake_ && !c->destroying_) {
                // Set before the call, so a nested refresh from inside awake cannot wake it twice.
                // The test reads the member rather than `now`: if one awake deactivates the
                // object, the remaining components stay asleep.
                c->awake_ = true;
                c->awake();
            }
            c->refreshEnabledState();
        }
    }
    // Children follow, in hierarchy order (copy: callbacks may reparent).
    const std::span<Transform* const> kids = transform_->children();
    const std::vector<Transform*> children(kids.begin(), kids.end());
    // Runs even when this object did not change; each child compares its own state.
    for (Transform* c : children) c->sceneObject().refreshActiveState();
}

// An object that becomes a root needs a scene of its own, having relied on its former root's until
// then.
void SceneObject::onParentChanged(Scene* previousScene) {
    if (isTemplate_) return;
    if (!transform_->parent())
        scene_ =
            previousScene ? previousScene : Engine::current()->scenes().activeSceneForNewObjects();
    refreshActiveState();
}

// Counts the roots of the same scene that come earlier in the engine's list: with roots A, B and
// C, C gives 2.
int SceneObject::rootIndex() const {
    int index = 0;
    for (const auto& o : Engine::current()->objects()) {
        if (o.get() == this) return index;
        if (o && !o->transform_->parent() && o->scene_ == scene_ && !o->isTemplate_) ++index;
    }
    return index;
}

void SceneObject::attach(std::unique_ptr<Component> component, Component::Cloner cloner,
                         std::type_index type) {
    Engine* e = Engine::current();
    Component& c = *component;
    c.owner_ = this;
    c.cloner_ = cloner;
    c.sequence_ = e->nextSequence();

    if (auto* t = dynamic_cast<Transform*>(&c)) {
        if (transform_) {
            // A Transform subclass replaces the plain transform, keeping pose and hierarchy.
            Transform& old = *transform_;
            t->localPosition_ = old.localPosition_;
            t->localRotation_ = old.localRotation_;
            t->localScale_ = old.localScale_;
            t->parent_ = old.parent_;
            t->children_ = old.children_;
            // Replacing the entry in place keeps the sibling order.
            if (t->parent_) t->parent_->children_.replace(&old, t);
            for (Transform* child : t->children_) child->parent_ = t;
            // The old transform is destroyed when slot 0 is assigned below, so it is unlinked and
            // unregistered first. This relies on the transform being the first component.
            old.children_.clear();
            old.parent_ = nullptr;
            e->unregisterComponent(old);
            components_[0] = std::move(component);
            ++componentsVersion_;
            transform_ = t;
            t->markDirty();
            e->registerComponent(*t, type);
            return;
        }
        transform_ = t;
    }
    components_.push_back(std::move(component));
    ++componentsVersion_;
    e->registerComponent(c, type);
    // On an inactive object awake waits for the first activation. Registration comes first, so the
    // component is already known to the engine when awake runs.
    if (activeInHierarchy_) {
        c.awake_ = true;
        c.awake();
        if (!c.destroying_) c.refreshEnabledState();
    }
}

// Erasing destroys the component, so the caller's reference is invalid afterwards.
void SceneObject::detach(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&](const auto& p) { return p.get() == &component; });
    if (it != components_.end()) components_.erase(it);
    ++componentsVersion_;
}

// A linear search in which the earliest match in the engine's list wins. A null result may also
// mean that the object exists but is inactive.
SceneObject* SceneObject::find(std::string_view name) {
    for (const auto& o : Engine::current()->objects())
        if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->alive() && o->name() == name)
            return o.get();
    return nullptr;
}

SceneObject* SceneObject::findWithTag(std::string_view tag) {
    for (const auto& o : Engine::current()->objects())
        if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->alive() && o->tag_ == tag)
            return o.get();
    return nullptr;
}

// Applies the same filter as findWithTag and returns an empty vector when nothing matches.
std::vector<SceneObject*> SceneObject::findObjectsWithTag(std::string_view tag) {
    std::vector<SceneObject*> out;
    for (const auto& o : Engine::current()->objects())
        if (o && !o->isTemplate_ && o->activeInHierarchy_ && o->alive() && o->tag_ == tag)
            out.push_back(o.get());
    return out;
}

}  // namespace engine
