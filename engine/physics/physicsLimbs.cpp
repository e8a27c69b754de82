// Which bodies are ragdoll limbs, and the groups of limbs that make one ragdoll.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/physicsWorldState.h"
#include "engine/physics/ragdollConstraint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/worldBroadphase.h"

namespace engine {

using namespace detail;

namespace {
// A joint that holds limbs: a ragdoll joint with firm anchors, not broken.
bool holdsLimbs(const JointState& j) {
    const btTypedConstraint* c = j.constraint.get();
    return c && !j.broken && RagdollConstraint::is(*c) &&
           static_cast<const RagdollConstraint*>(c)->firmAnchors();
}
}  // namespace

void WorldState::markLimbs() {
    limbsDirty = false;
    // The world's structure changed: the physics records along the limbs' chains may have too
    // (see BodyState::chainMirrors).
    for (auto& b : bodies) {
        b->limb = false;
        b->chainKnown = false;
    }
    for (auto& j : joints) {
        if (!holdsLimbs(*j)) continue;
        for (BodyState* b : {j->bodyA, j->bodyB})
            if (b && b->body && !b->rb->isKinematic()) b->limb = true;
    }
    groupLimbs();
    // The gyroscopic term hardly shows in a limb's swing, which its joints and angular drag
    // hold, and it costs a limb more than its share of the solver's set-up.
    for (auto& b : bodies) {
        if (!b->body) continue;
        int flags = b->body->getFlags();
        flags = b->limb ? flags & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY
                        : flags | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
        b->body->setFlags(flags);
        b->body->setUserIndex2(b->limb || b->looseBounds ? kLimbBoundsTag : 0);
    }
}

void WorldState::groupLimbs() {
    // The limbs joined by firm joints make a ragdoll; found by merging the joints' two sides.
    std::vector<std::size_t> root(bodies.size());
    for (std::size_t i = 0; i < root.size(); ++i) root[i] = i;
    const auto find = [&root](std::size_t i) {
        while (root[i] != i) i = root[i] = root[root[i]];
        return i;
    };
    for (auto& j : joints) {
        if (!holdsLimbs(*j) || !j->bodyA || !j->bodyB || !j->bodyA->limb || !j->bodyB->limb)
            continue;
        root[find(j->bodyA->index)] = find(j->bodyB->index);
    }
    std::vector<std::vector<BodyState*>> members(bodies.size());
    for (auto& b : bodies) {
        b->ragdollGroup = 0;
        if (b->limb) members[find(b->index)].push_back(b.get());
    }
    // A group holds only while every collider of one limb ignores every one of another: the
    // filter then turns its pairs away as the full test would, whatever their layers.
    const auto ignores = [](const ColliderState& a, const ColliderState& b) {
        return std::binary_search(a.ignored.begin(), a.ignored.end(), b.id);
    };
    for (std::size_t r = 0; r < members.size(); ++r) {
        const std::vector<BodyState*>& m = members[r];
        if (m.size() < 2) continue;
        bool apart = true;
        for (std::size_t i = 0; i < m.size() && apart; ++i)
            for (std::size_t k = i + 1; k < m.size() && apart; ++k)
                for (const ColliderState* ca : m[i]->solids)
                    for (const ColliderState* cb : m[k]->solids)
                        if (!ignores(*ca, *cb)) apart = false;
        if (!apart) continue;
        for (BodyState* b : m) b->ragdollGroup = std::uint32_t(r + 1);
    }
}

}  // namespace engine
