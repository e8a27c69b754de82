// Delivery of one UI event to scene objects. A handler is a component implementing the
// handler interface that is enabled on an object active in the hierarchy. `execute` calls every
// handler on the object; `executeHierarchy` bubbles: it delivers to the object itself or, when
// it has no handler, to the first ancestor that has one.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/sceneObject.h"

namespace engine {

class ExecuteEvents {
  public:
    template <typename H>
    static std::vector<H*> handlers(const SceneObject& object) {
        std::vector<H*> out;
        if (!object.alive() || !object.activeInHierarchy()) return out;
        for (const auto& c : object.components()) {
            if (!c->isActiveAndEnabled()) continue;
            if (auto* h = dynamic_cast<H*>(c.get())) out.push_back(h);
        }
        return out;
    }

    template <typename H>
    static bool canHandle(const SceneObject& object) {
        return !handlers<H>(object).empty();
    }

    // Calls `method` on every handler of `target`; true when there was at least one.
    template <typename H, typename D, typename P>
    static bool execute(SceneObject* target, D& data, void (H::*method)(P&)) {
        if (!target) return false;
        const std::vector<H*> found = handlers<H>(*target);
        for (H* h : found) {
            // A handler disabled by an earlier one in this delivery gets nothing.
            auto* c = dynamic_cast<Component*>(h);
            if (c && !c->isActiveAndEnabled()) continue;
            (h->*method)(data);
        }
        return !found.empty();
    }

    // The object or its first ancestor with a handler; null when none.
    template <typename H>
    static SceneObject* getEventHandler(SceneObject* root) {
        for (Transform* t = root ? &root->transform() : nullptr; t; t = t->parent())
            if (canHandle<H>(t->sceneObject())) return &t->sceneObject();
        return nullptr;
    }

    template <typename H, typename D, typename P>
    static SceneObject* executeHierarchy(SceneObject* root, D& data, void (H::*method)(P&)) {
        SceneObject* target = getEventHandler<H>(root);
        if (target) execute<H>(target, data, method);
        return target;
    }
};

}  // namespace engine
