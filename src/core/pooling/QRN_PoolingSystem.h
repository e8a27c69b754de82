// Object pools: for each template a stack of inactive instances that are handed out again
// instead of creating and destroying scene objects (projectiles, effects, shells, decals,
// footsteps, spawned objects). A static service with no scene object of its own.
//
// Pools are created by the first Init of each template and live across scene loads as long as
// their template does. A new pool first lets go of what can never be handed out again: the pools
// of templates destroyed since (with their scene), once no instance of theirs is left, and the
// destroyed entries of the other stacks, so a level left leaves no pool behind. Templates are keyed
// by instance id (unique for the run, never reused) and every instance is held through a Ref, so
// instances destroyed with their scene read as absent and are skipped when popped, and a new run
// never receives an earlier run's object. Pools never limit the number of instances: the quantity
// only sizes a new pool's stack.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/component.h"
#include "src/prelude.h"

class QRN_PoolingSystem {
  public:
    class Pool {
      public:
        Pool(SceneObject* prefab, int initialQuantity);

        // Number given to the next instance created.
        int nextId = 1;
        // Despawned instances; the top of the stack is the back (last in, first out).
        std::vector<Ref<SceneObject>> inactive;
        Ref<SceneObject> prefab;

        // The most recently returned instance that still exists, or a new one named after the
        // template with its number in parentheses, placed and active. Nothing else is reset.
        SceneObject* Spawn(Vector3 position, Quaternion rotation);
        // Deactivates the instance (keeping its parent) and pushes it on the stack. An instance
        // already on the stack is left there: it is never handed to two users.
        void Despawn(SceneObject* obj);
        // Drops the destroyed instances from the stack, keeping the order of the others.
        void dropDestroyed();

      private:
        // The life blocks of the objects on the stack: membership that survives their
        // destruction, so a dead entry can be dropped when popped.
        std::unordered_set<const void*> inactiveMembers;
    };

    // Added to every instance a pool creates: the pool that made it.
    class PoolMember : public engine::Component {
      public:
        Pool* myPool = nullptr;

        // Forgets the instance in the identifier cache once it is destroyed.
        void onDestroy() override;
    };

    QRN_PoolingSystem() = delete;

    // Creates the template's pool with `quantity` as its stack's initial capacity, unless the
    // template is null or already has a pool.
    static void Init(SceneObject* prefab, int quantity);
    static SceneObject* Spawn(SceneObject* prefab, Vector3 position, Quaternion rotation);
    // The quantity only sizes a pool that this very call creates.
    static SceneObject* Spawn(SceneObject* prefab, Vector3 position, Quaternion rotation,
                              int quantity);
    // Returns the object to the pool that made it. An object that no pool made is destroyed
    // while the game plays with a running clock, and left untouched at time scale 0.
    static void Despawn(SceneObject* obj);
    // Makes sure the template's pool holds at least `quantity` inactive instances.
    static void Preload(SceneObject* prefab, int quantity);

    // Inspection: the pool of a template, or null when it has none.
    static Pool* getPool(const SceneObject* prefab);
    // Inspection: the pools that exist now.
    static std::size_t poolCount();

  private:
    // Removes the pools of destroyed templates that no instance points to any more.
    static void dropFinishedPools();

    struct Maps {
        std::unordered_map<std::int32_t, std::unique_ptr<Pool>> pools;
        std::unordered_map<std::int32_t, Pool*> memberCache;
    };
    // Created together by the first Init; never freed, so instances destroyed during program
    // exit can still reach it.
    static inline Maps* maps = nullptr;
};
