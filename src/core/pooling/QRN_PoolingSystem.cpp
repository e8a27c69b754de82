#include "src/core/pooling/QRN_PoolingSystem.h"

#include <algorithm>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Debug;

namespace {

// A reservation larger than this only wastes memory: the stack grows on demand anyway.
constexpr int maxReservedCapacity = 1024;

}  // namespace

// ---- Pool ----

QRN_PoolingSystem::Pool::Pool(SceneObject* prefabObject, int initialQuantity)
    : prefab(prefabObject) {
    inactive.reserve(static_cast<std::size_t>(std::clamp(initialQuantity, 0, maxReservedCapacity)));
}

SceneObject* QRN_PoolingSystem::Pool::Spawn(Vector3 position, Quaternion rotation) {
    SceneObject* instance = nullptr;
    while (!instance && !inactive.empty()) {
        Ref<SceneObject> top = std::move(inactive.back());
        inactive.pop_back();
        inactiveMembers.erase(top.lifeBlock());
        // An instance destroyed meanwhile (with its scene, say) is dropped.
        instance = top.get();
    }

    if (!instance) {
        SceneObject* original = prefab.get();
        if (!original) {
            Debug::logWarning(
                "WARNING: the template of a pool no longer exists, so no instance can be made");
            return nullptr;
        }
        const std::string templateName = original->name();
        instance = &engine::instantiate(*original, position, rotation, nullptr);
        instance->setName(templateName + " (" + std::to_string(nextId) + ")");
        ++nextId;
        instance->addComponent<PoolMember>().myPool = this;
        QRN_PoolingSystem::maps->memberCache[instance->instanceId()] = this;
    }

    instance->transform().setPositionAndRotation(position, rotation);
    // Its logic that runs when enabled runs now.
    if (!instance->activeSelf()) instance->setActive(true);
    return instance;
}

void QRN_PoolingSystem::Pool::Despawn(SceneObject* obj) {
    if (!obj) return;
    if (inactiveMembers.count(obj->lifeBlock())) {
        Debug::logWarning(
            "WARNING: " + obj->name() + " is already in its pool; returning it again is ignored",
            obj);
        return;
    }
    // Recorded before it is switched off: a return requested again from its own on-disable
    // step must find it already in the pool.
    inactive.emplace_back(obj);
    inactiveMembers.insert(obj->lifeBlock());
    if (obj->activeSelf()) obj->setActive(false);
}

void QRN_PoolingSystem::Pool::dropDestroyed() {
    std::erase_if(inactive, [this](const Ref<SceneObject>& entry) {
        if (entry.get()) return false;
        inactiveMembers.erase(entry.lifeBlock());
        return true;
    });
}

// ---- PoolMember ----

void QRN_PoolingSystem::PoolMember::onDestroy() {
    if (!QRN_PoolingSystem::maps) return;
    auto& cache = QRN_PoolingSystem::maps->memberCache;
    auto it = cache.find(sceneObject().instanceId());
    if (it != cache.end() && it->second == myPool) cache.erase(it);
}

// ---- the static service ----

void QRN_PoolingSystem::Init(SceneObject* prefab, int quantity) {
    if (!maps) maps = new Maps();
    if (!prefab) return;
    if (maps->pools.contains(prefab->instanceId())) return;
    // A new template means a new level has begun or goes on: what the earlier ones left goes.
    dropFinishedPools();
    maps->pools[prefab->instanceId()] = std::make_unique<Pool>(prefab, quantity);
}

void QRN_PoolingSystem::dropFinishedPools() {
    // An instance still alive reaches its pool through its member component (and the cache).
    std::unordered_set<const Pool*> reached;
    for (const auto& [id, pool] : maps->memberCache) reached.insert(pool);
    std::erase_if(maps->pools, [&reached](const auto& entry) {
        Pool& pool = *entry.second;
        pool.dropDestroyed();
        return !pool.prefab.get() && !reached.contains(&pool);
    });
}

std::size_t QRN_PoolingSystem::poolCount() {
    return maps ? maps->pools.size() : 0;
}

QRN_PoolingSystem::Pool* QRN_PoolingSystem::getPool(const SceneObject* prefab) {
    if (!maps || !prefab) return nullptr;
    auto it = maps->pools.find(prefab->instanceId());
    return it == maps->pools.end() ? nullptr : it->second.get();
}

SceneObject* QRN_PoolingSystem::Spawn(SceneObject* prefab, Vector3 position, Quaternion rotation) {
    return Spawn(prefab, position, rotation, 3);
}

SceneObject* QRN_PoolingSystem::Spawn(SceneObject* prefab, Vector3 position, Quaternion rotation,
                                      int quantity) {
    Init(prefab, quantity);
    Pool* pool = getPool(prefab);
    if (!pool) {
        Debug::logWarning("WARNING: an object was asked of the pool without a template");
        return nullptr;
    }
    return pool->Spawn(position, rotation);
}

void QRN_PoolingSystem::Despawn(SceneObject* obj) {
    if (!obj) return;
    Pool* pool = nullptr;
    if (maps) {
        auto it = maps->memberCache.find(obj->instanceId());
        if (it != maps->memberCache.end()) pool = it->second;
    }
    if (!pool) {
        if (PoolMember* member = obj->getComponent<PoolMember>()) pool = member->myPool;
    }
    if (pool) {
        pool->Despawn(obj);
        return;
    }

    // Not made by a pool. A template is an asset, never a thing in use: leave it.
    if (obj->isTemplate()) {
        Debug::logWarning("WARNING: the template " + obj->name() +
                              " was returned to the pool; templates are never destroyed by it",
                          obj);
        return;
    }
    // Destroyed only while the game runs and its clock moves (not while paused).
    if (QRN_Utils::isApplicationPlaying() && engine::Time::deltaTime() > 0.0f)
        engine::Object::destroy(obj);
}

void QRN_PoolingSystem::Preload(SceneObject* prefab, int quantity) {
    Init(prefab, quantity);
    if (quantity < 1) return;
    Pool* pool = getPool(prefab);
    if (!pool) {
        Debug::logWarning("WARNING: the pool was asked to preload without a template");
        return;
    }
    // Each instance is activated and deactivated once; inactive ones are taken first.
    std::vector<Ref<SceneObject>> spawned;
    spawned.reserve(static_cast<std::size_t>(std::min(quantity, maxReservedCapacity)));
    for (int i = 0; i < quantity; ++i)
        if (SceneObject* instance = pool->Spawn(Vector3::zero(), Quaternion::identity()))
            spawned.emplace_back(instance);
    for (const Ref<SceneObject>& instance : spawned) pool->Despawn(instance.get());
}
