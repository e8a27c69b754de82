/*
 * Copies a scene object with its descendants, then places and activates the copy. A cloner is the
 * active clone session while it lives, which lets Refs register as their components are copied;
 * once all nodes are copied, each registered Ref is pointed at its match. Naming, parenting,
 * posing and activation follow in that order after the session has ended.
 */
#include "engine/core/instantiate.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"

namespace engine {

// Builds the copy in two passes: first every object and component is copied (Refs that point
// inside the original register with the session), then the registered Refs are retargeted.
class HierarchyCloner final : public detail::CloneSession {
  public:
    explicit HierarchyCloner(const SceneObject& original) {
        // Collected before the session becomes active, so isInside already answers for the whole
        // hierarchy when the first Ref is copied.
        collect(original);
        previous_ = active_;
        active_ = this;
    }
    // Covers an exception out of run, which would skip the restore at its end.
    ~HierarchyCloner() { active_ = previous_; }

    SceneObject& run(const SceneObject& original) {
        Engine& e = *Engine::current();
        std::unordered_map<const SceneObject*, SceneObject*> copies;
        for (const SceneObject* o : nodes_) {
            auto object = std::unique_ptr<SceneObject>(new SceneObject(o->name()));
            SceneObject& c = *object;
            c.sequence_ = e.nextSequence();
            c.tag_ = o->tag_;
            c.layer_ = o->layer_;
            c.activeSelf_ = o->activeSelf_;
            e.adoptObject(std::move(object));
            for (const auto& component : o->components()) {
                if (component->destroying_) continue;
                std::unique_ptr<Component> copy = component->cloner()(*component);
                map_[component.get()] = copy.get();
                copy->owner_ = &c;
                copy->sequence_ = e.nextSequence();
                if (auto* t = dynamic_cast<Transform*>(copy.get())) c.transform_ = t;
                e.registerComponent(*copy, typeid(*copy));
                c.components_.push_back(std::move(copy));
                ++c.componentsVersion_;
            }
            map_[o] = &c;
            copies[o] = &c;
            // The root stays unlinked here even if the original has a parent, since instantiate
            // picks its place. For a child B of root A, A comes first in nodes_, so its copy is
            // found; children are appended in the original's sibling order.
            if (const Transform* p = o->transform().parent(); p && o != &original) {
                Transform* parentCopy = &copies.at(&p->sceneObject())->transform();
                c.transform_->parent_ = parentCopy;
                parentCopy->children_.push_back(c.transform_);
            }
        }
        // Waits for the loop to finish because a Ref may point ahead: one on the root to a child's
        // component has no copy to point at until the child's turn.
        for (auto& [ref, entry] : refs_) retarget(*ref, map_.at(entry.original), entry.offset);
        active_ = previous_;
        return *copies.at(&original);
    }

    // Places the finished copy and activates it (awake and onEnable run now when active).
    static SceneObject& instantiate(const SceneObject& original, const Vector3& position,
                                    const Quaternion& rotation, Transform* parent) {
        SceneObject* copy;
        {
            HierarchyCloner cloner(original);
            copy = &cloner.run(original);
        }
        copy->setName(original.name() + " (Clone)");
        Transform& t = copy->transform();
        // A template parent is ignored: the copy becomes a root of the active scene, as with a
        // null parent.
        if (parent && !parent->sceneObject().isTemplate()) {
            t.parent_ = parent;
            parent->children_.push_back(&t);
        } else {
            copy->scene_ = Engine::current()->scenes().activeSceneForNewObjects();
        }
        // Needs the parent linked first, as this is a world pose. Activation comes last, so awake
        // sees the name, parent and pose set above.
        t.setPositionAndRotation(position, rotation);
        copy->refreshActiveState();
        return *copy;
    }

    bool isInside(const Object* target) const override { return inside_.count(target) != 0; }
    void registerRef(detail::RefStorage* ref, const Object* original,
                     std::ptrdiff_t offset) override {
        refs_[ref] = {original, offset};
    }
    void unregisterRef(detail::RefStorage* ref) override { refs_.erase(ref); }
    void moveRef(detail::RefStorage* from, detail::RefStorage* to) override {
        // Entries are keyed by the Ref's address, so a Ref that moves must take its entry along.
        // An unregistered Ref is ignored.
        auto it = refs_.find(from);
        if (it == refs_.end()) return;
        Entry entry = it->second;
        refs_.erase(it);
        refs_[to] = entry;
    }

  private:
    struct Entry {
        const Object* original;
        std::ptrdiff_t offset;
    };

    // Points a registered Ref at the copy: same offset from the Object part, new life block.
    static void retarget(detail::RefStorage& ref, Object* copy, std::ptrdiff_t offset) {
        ref.block->release();
        ref.block = copy->lifeBlock();
        ref.block->retain();
        // A Ref 16 bytes past the original's Object part ends up 16 bytes past the copy's, so a
        // pointer to another base class stays right.
        ref.pointer = reinterpret_cast<char*>(copy) + offset;
    }

    void collect(const SceneObject& o) {
        nodes_.push_back(&o);
        inside_.insert(&o);
        for (const auto& c : o.components()) inside_.insert(c.get());
        for (const Transform* child : o.transform().children()) collect(child->sceneObject());
    }

    CloneSession* previous_ = nullptr;
    std::vector<const SceneObject*> nodes_;  // depth-first, parents before children
    std::unordered_set<const Object*> inside_;
    std::unordered_map<const Object*, Object*> map_;
    std::unordered_map<detail::RefStorage*, Entry> refs_;
};

SceneObject& instantiate(const SceneObject& original, const Vector3& position,
                         const Quaternion& rotation, Transform* parent) {
    return HierarchyCloner::instantiate(original, position, rotation, parent);
}
SceneObject& instantiate(const SceneObject& original, Transform* parent, bool worldPositionStays) {
    const Transform& ot = original.transform();
    if (!parent || worldPositionStays)
        return instantiate(original, ot.position(), ot.rotation(), parent);
    // Keep the original's local pose under the new parent.
    SceneObject& copy = instantiate(original, Vector3::zero(), Quaternion::identity(), parent);
    // Runs after activation, so an awake triggered by the call above sees the temporary pose at
    // the world origin.
    copy.transform().setLocalPositionAndRotation(ot.localPosition(), ot.localRotation());
    return copy;
}

SceneObject& instantiate(const SceneObject& original) {
    const Transform& t = original.transform();
    return instantiate(original, t.position(), t.rotation(), nullptr);
}

}  // namespace engine
