#include "engine/core/engine.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <thread>

#include "engine/core/allocatorSetup.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/sceneContent.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/taskScheduler.h"
#include "engine/core/workerPool.h"

namespace engine {

Engine::Engine()
    : previous_(current_), tasks_(std::make_unique<TaskScheduler>()), scenes_(nullptr) {
    detail::setUpAllocator();
    current_ = this;
    scenes_ = std::make_unique<SceneManagerState>();
}

WorkerPool& Engine::workers() {
    if (!workers_) {
        workers_ = std::make_unique<WorkerPool>();
        workers_->setThreadCount(std::clamp(WorkerPool::availableCores(), 1, 8));
    }
    return *workers_;
}

Engine::~Engine() {
    tearingDown_ = true;
    for (const DestroyRequest& r : destroyRequests_) r.life->release();
    destroyRequests_.clear();
    tasks_->clear();
    // Every object goes with its calls, children first, then the memory.
    destroySceneObjects([](const SceneObject&) { return true; });
    for (const auto& o : objects_)
        if (o && o->alive() && o->isTemplate() && !o->transform().parent()) destroySceneObject(*o);
    eraseDestroyed();
    std::vector<Transform*> moved;
    takeMoved(moved);
    for (auto& a : assets_) a->markDestroyed();
    assets_.clear();
    tasks_->clear();
    systemOrder_.clear();
    systems_.clear();
    scenes_.reset();
    current_ = previous_;
}

// ---- the frame ----

void Engine::runFrame(float realDeltaSeconds) {
    // The pool's workers stay awake between this frame's runs (the physics islands, the poses)
    // and go to sleep once it ends.
    WorkerPool* const pool = workers_.get();
    if (pool) pool->hold();
    advanceClock(realDeltaSeconds);
    pollInput();
    runStarts();
    runPhysicsSteps();
    runStarts();
    runUpdates();
    resumeFrameTasks();
    animate();
    runLateUpdates();
    render();
    resumeEndOfFrameTasks();
    applyDestruction();
    scenes_->applyPendingLoads();
    applyDestruction();
    endFrame();
    if (pool) pool->release();
}

void Engine::runFrames(int count, float realDeltaSeconds) {
    for (int i = 0; i < count; ++i) runFrame(realDeltaSeconds);
}

void Engine::advanceClock(float realDelta) {
    if (!(realDelta >= 0) || !std::isfinite(realDelta)) realDelta = 0;
    clock_.unscaledDeltaTime = realDelta;
    clock_.unscaledTime += realDelta;
    clock_.realtimeSinceStartup += realDelta;
    // Catch-up is bounded: a long frame advances game time by at most maximumDeltaTime, at
    // any time scale.
    const float delta = std::min(realDelta * clock_.timeScale, clock_.maximumDeltaTime);
    clock_.deltaTime = delta;
    clock_.time += delta;
    clock_.smoothDeltaTime = clock_.frameCount == 0
                                 ? delta
                                 : clock_.smoothDeltaTime + (delta - clock_.smoothDeltaTime) * 0.2f;
    ++clock_.frameCount;
}

void Engine::pollInput() {
    forEachSystem([](EngineSystem& s) { s.beginFrame(); });
}

void Engine::runPhysicsSteps() {
    // Steps catch the physics clock up with game time; none run while time stands still.
    while (clock_.fixedTime + clock_.fixedDeltaTime <= clock_.time + Clock::deadlineTolerance) {
        clock_.fixedTime += clock_.fixedDeltaTime;
        runOnePhysicsStep();
    }
}

void Engine::runOnePhysicsStep() {
    clock_.inFixedStep = true;
    runFixedUpdates();
    const float step = clock_.fixedDeltaTime;
    forEachSystem([step](EngineSystem& s) { s.physicsStep(step); });
    tasks_->resumeAfterPhysicsStep();
    clock_.inFixedStep = false;
}

void Engine::resumeFrameTasks() {
    tasks_->resumeFrame();
}

void Engine::animate() {
    forEachSystem([](EngineSystem& s) { s.animate(); });
}

void Engine::render() {
    forEachSystem([](EngineSystem& s) { s.render(); });
}

void Engine::resumeEndOfFrameTasks() {
    tasks_->resumeEndOfFrame();
}

void Engine::endFrame() {
    forEachSystem([](EngineSystem& s) { s.endFrame(); });
    // Between frames, while the workers are idle: a long level's freed pages go back each time
    // the real-time clock passes a multiple of the interval, not only when the level is left.
    const double now = clock_.realtimeSinceStartup / detail::heapTrimSeconds;
    const double before =
        (clock_.realtimeSinceStartup - clock_.unscaledDeltaTime) / detail::heapTrimSeconds;
    if (std::floor(now) > std::floor(before)) detail::returnFreeHeapPages();
}

// ---- behaviours ----

void Engine::registerBehaviour(Behaviour& b) {
    pending_.push_back(&b);
    if (!b.started_) toStart_.push_back(&b);
}

void Engine::mergePendingBehaviours() {
    if (pending_.empty()) return;
    auto before = [](const LoopEntry& a, const LoopEntry& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.sequence < b.sequence;
    };
    // Joined while a phase walks the loop (a call merged them): passed over until that walk
    // ends, so they join at the next phase as if they had waited.
    const std::uint8_t joined = passDepth_ > 0 ? kJoinedDuringPass : 0;
    if (joined) joinedDuringPass_ = true;
    for (Behaviour* b : pending_) {
        if (b->destroying_) continue;
        const LoopEntry entry{b->updateOrder_, joined, b->sequence_, b};
        if (loop_.empty() || before(loop_.back(), entry)) {
            loop_.push_back(entry);
        } else {
            loop_.insert(std::upper_bound(loop_.begin(), loop_.end(), entry, before), entry);
        }
    }
    pending_.clear();
}

void Engine::removeFromLoop(Behaviour& b) {
    const LoopEntry key{b.updateOrder_, 0, b.sequence_, &b};
    auto it = std::lower_bound(loop_.begin(), loop_.end(), key,
                               [](const LoopEntry& a, const LoopEntry& k) {
                                   if (a.order != k.order) return a.order < k.order;
                                   return a.sequence < k.sequence;
                               });
    if (it == loop_.end() || it->behaviour != &b) return;
    it->behaviour = nullptr;
    ++loopHoles_;
}

template <typename F>
void Engine::forEachStartedBehaviour(std::uint8_t phase, F&& call) {
    mergePendingBehaviours();
    // Behaviours added during the pass join at the next phase; destroyed ones stay in memory
    // (flagged) until the end of the frame, so the pointers here remain valid. A call may merge
    // pending behaviours into the loop (a quit, focus or pause notification does): the entries
    // shift, so the walk finds its own entry again by its key and goes on after it, and the
    // entries merged meanwhile are passed over. Each behaviour runs at most once per pass.
    ++passDepth_;
    size_t n = loop_.size();
    for (size_t i = 0; i < n; ++i) {
        // A class that left this phase empty is known from its first call: its entry is passed
        // over without touching the behaviour, which in a big scene is mostly out of cache.
        if (loop_[i].idlePhases & (phase | kJoinedDuringPass)) continue;
        Behaviour* b = loop_[i].behaviour;
        if (b && b->started_ && b->effectiveEnabled_ && !b->destroying_) {
            call(*b);
            if (joinedDuringPass_) {
                i = relocate(*b, i);
                n = loop_.size();
            }
            if ((b->idlePhases_ & phase) && loop_[i].behaviour == b) loop_[i].idlePhases |= phase;
        }
    }
    if (--passDepth_ == 0 && joinedDuringPass_) {
        joinedDuringPass_ = false;
        for (LoopEntry& e : loop_) e.idlePhases &= static_cast<std::uint8_t>(~kJoinedDuringPass);
    }
}

size_t Engine::relocate(const Behaviour& b, size_t at) const {
    if (at < loop_.size() && loop_[at].behaviour == &b) return at;
    const LoopEntry key{b.updateOrder_, 0, b.sequence_, nullptr};
    auto it = std::lower_bound(loop_.begin(), loop_.end(), key,
                               [](const LoopEntry& a, const LoopEntry& k) {
                                   if (a.order != k.order) return a.order < k.order;
                                   return a.sequence < k.sequence;
                               });
    return static_cast<size_t>(it - loop_.begin());
}

template <typename F>
void Engine::forEachBehaviourOfActiveObject(F&& call) {
    mergePendingBehaviours();
    // Disabled and not yet started behaviours count too: a manager switched off, or created in
    // the frame of quitting, still gets its chance to save. The walk goes over the loop as it was
    // when the notification began: a call may send another notification, which merges pending
    // behaviours into the loop and shifts its entries. Notifications are rare, so the copy is
    // cheap; destroyed behaviours stay in memory (flagged) until the end of the frame.
    std::vector<Behaviour*> notified;
    notified.reserve(loop_.size());
    for (const LoopEntry& e : loop_)
        if (e.behaviour) notified.push_back(e.behaviour);
    for (Behaviour* b : notified)
        if (!b->destroying_ && b->alive() && b->sceneObject().activeInHierarchy()) call(*b);
}

void Engine::runStarts() {
    mergePendingBehaviours();
    for (size_t i = 0; i < toStart_.size(); ++i) {
        Behaviour* b = toStart_[i];
        if (!b) continue;
        if (b->destroying_ || b->started_) {
            toStart_[i] = nullptr;
            continue;
        }
        if (b->effectiveEnabled_) {
            b->started_ = true;
            toStart_[i] = nullptr;
            b->start();
        }
    }
    std::erase(toStart_, nullptr);
}

void Engine::runFixedUpdates() {
    forEachStartedBehaviour(Behaviour::kFixedUpdatePhase, [](Behaviour& b) { b.fixedUpdate(); });
}
void Engine::runUpdates() {
    forEachStartedBehaviour(Behaviour::kUpdatePhase, [](Behaviour& b) { b.update(); });
}
void Engine::runLateUpdates() {
    forEachStartedBehaviour(Behaviour::kLateUpdatePhase, [](Behaviour& b) { b.lateUpdate(); });
}

// ---- application notifications ----

void Engine::quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    forEachBehaviourOfActiveObject([](Behaviour& b) { b.onApplicationQuit(); });
}

void Engine::setFocus(bool focused) {
    focused_ = focused;
    forEachBehaviourOfActiveObject([focused](Behaviour& b) { b.onApplicationFocus(focused); });
}

void Engine::setPaused(bool paused) {
    paused_ = paused;
    forEachBehaviourOfActiveObject([paused](Behaviour& b) { b.onApplicationPause(paused); });
}

// ---- objects and components ----

SceneObject& Engine::newSceneObject(std::string name, bool isTemplate) {
    auto object = std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
    SceneObject& o = *object;
    o.isTemplate_ = isTemplate;
    o.sequence_ = nextSequence();
    o.objectIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    o.addComponent<Transform>();
    return o;
}

void Engine::adoptObject(std::unique_ptr<SceneObject> object) {
    object->objectIndex_ = objects_.size();
    objects_.push_back(std::move(object));
}

void Engine::registerComponent(Component& c, std::type_index type) {
    auto& list = componentsByType_[type].items;
    c.registryIndex_ = list.size();
    list.push_back(&c);
}

void Engine::unregisterComponent(Component& c) {
    auto it = componentsByType_.find(typeid(c));
    if (it == componentsByType_.end()) return;
    ComponentList& list = it->second;
    if (c.registryIndex_ >= list.items.size() || list.items[c.registryIndex_] != &c) return;
    list.items[c.registryIndex_] = nullptr;
    // Compaction keeps creation order; its cost is paid for by the removals that made it due.
    if (++list.holes * 2 <= list.items.size()) return;
    compact(list);
}

void Engine::compact(ComponentList& list) {
    std::size_t kept = 0;
    for (Component* other : list.items) {
        if (!other) continue;
        other->registryIndex_ = kept;
        list.items[kept++] = other;
    }
    list.items.resize(kept);
    list.holes = 0;
}

void Engine::collectComponents(std::type_index query, ClassTest matches, bool includeInactive,
                               std::vector<Component*>& out) const {
    auto& cache = matchCache_[query];
    size_t buckets = 0;
    const size_t start = out.size();
    for (const auto& [type, list] : componentsByType_) {
        if (list.items.size() == list.holes) continue;
        auto hit = cache.find(type);
        if (hit == cache.end()) {
            const Component* sample = *std::find_if(list.items.begin(), list.items.end(),
                                                    [](const Component* c) { return c; });
            hit = cache.emplace(type, matches(*sample)).first;
        }
        if (!hit->second) continue;
        ++buckets;
        for (Component* c : list.items) {
            if (!c) continue;
            const SceneObject& o = c->sceneObject();
            if (o.isTemplate() || c->destroying_ || !o.alive()) continue;
            if (!includeInactive && !o.activeInHierarchy()) continue;
            out.push_back(c);
        }
    }
    if (buckets > 1)
        std::sort(
            out.begin() + static_cast<std::ptrdiff_t>(start), out.end(),
            [](const Component* a, const Component* b) { return a->sequence_ < b->sequence_; });
}

// ---- destruction ----

void Engine::requestDestroy(Object& object, float delay) {
    // While tearing down every object goes anyway, and the queue is past its last sweep: a
    // request made now (by an ending task's locals, an onDestroy) would keep the object's life
    // block forever.
    if (tearingDown_) return;
    detail::LifeBlock* life = object.lifeBlock();
    life->retain();
    const double at = delay > 0 ? clock_.time + delay : 0.0;
    destroyRequests_.push_back({at, life});
}

void Engine::applyDestruction() {
    // Destruction calls may request more destruction: repeat until none is due.
    for (int round = 0; round < 64; ++round) {
        std::vector<detail::LifeBlock*> due;
        std::erase_if(destroyRequests_, [&](const DestroyRequest& r) {
            if (r.at > 0 && r.at > clock_.time + Clock::deadlineTolerance) return false;
            due.push_back(r.life);
            return true;
        });
        if (due.empty()) break;
        for (detail::LifeBlock* life : due) {
            if (life->target) destroyNow(*life->target);
            life->release();
        }
    }
    eraseDestroyed();
}

void Engine::destroyNow(Object& object) {
    if (auto* so = dynamic_cast<SceneObject*>(&object)) {
        destroySceneObject(*so);
    } else if (auto* c = dynamic_cast<Component*>(&object)) {
        if (dynamic_cast<Transform*>(c)) {
            Debug::logError("A transform cannot be destroyed alone; destroy its scene object", c);
            return;
        }
        destroyComponent(*c);
    } else {
        destroyAsset(object);
    }
}

void Engine::destroySceneObject(SceneObject& root) {
    if (root.destroying_ || !root.alive()) return;
    // Children first, the last child first, each object's children as they were when its turn
    // came (destruction detaches them). The walk keeps its own stack, so a hierarchy as deep as a
    // file makes it cannot exhaust the thread's; each child leaves from the end of its parent's
    // list, so a wide one is torn down in time linear in its size.
    struct Visit {
        SceneObject* object;
        std::vector<Transform*> children;  // those not visited yet, the next one last
    };
    std::vector<Visit> stack;
    const auto enter = [&stack](SceneObject& object) {
        const std::span<Transform* const> kids = object.transform().children();
        stack.push_back({&object, {kids.begin(), kids.end()}});
    };
    enter(root);
    while (!stack.empty()) {
        if (!stack.back().children.empty()) {
            SceneObject& child = stack.back().children.back()->sceneObject();
            stack.back().children.pop_back();
            if (!child.destroying_ && child.alive()) enter(child);
            continue;
        }
        SceneObject& so = *stack.back().object;
        stack.pop_back();
        // A child's calls may have destroyed this one already.
        if (!so.destroying_ && so.alive()) destroyAlone(so);
    }
}

void Engine::destroyAlone(SceneObject& so) {
    forEachSystem([&so](EngineSystem& s) { s.onObjectDestroyed(so); });
    so.destroying_ = true;
    if (so.activeInHierarchy_) ++so.activationEpoch_;  // ends its timed tasks
    so.activeInHierarchy_ = false;
    for (size_t i = 0; i < so.components_.size(); ++i) {
        Component* c = so.components_[i].get();
        if (c->effectiveEnabled_) {
            c->effectiveEnabled_ = false;
            c->onDisable();
        }
    }
    // Components destroyed alone earlier (destroying and no longer alive) have had their calls
    // and are listed already.
    for (size_t i = 0; i < so.components_.size(); ++i) {
        Component* c = so.components_[i].get();
        if (c->destroying_) continue;
        c->destroying_ = true;
        // Lookups skip destroying components: what was cached about this list is stale.
        ++so.componentsVersion_;
        if (c->awake_) c->onDestroy();
    }
    for (const auto& c : so.components_) {
        if (!c->alive()) continue;
        unregisterComponent(*c);
        c->markDestroyed();
        deadComponents_.push_back(c.get());
    }
    so.transform_->removeFromParent();
    so.markDestroyed();
    deadObjects_.push_back(&so);
}

void Engine::destroyComponent(Component& c) {
    if (c.destroying_ || !c.alive()) return;
    if (c.effectiveEnabled_) {
        c.effectiveEnabled_ = false;
        c.onDisable();
    }
    c.destroying_ = true;
    // Lookups skip destroying components: what was cached about the owner's list is stale.
    if (c.owner_) ++c.owner_->componentsVersion_;
    if (c.awake_) c.onDestroy();
    unregisterComponent(c);
    c.markDestroyed();
    deadComponents_.push_back(&c);
}

void Engine::destroyAsset(Object& asset) {
    auto it = std::find_if(assets_.begin(), assets_.end(),
                           [&](const auto& p) { return p.get() == &asset; });
    if (it == assets_.end()) return;  // not ours: only its owner can free it
    asset.markDestroyed();
    // Freed at once: assets take no part in the frame's calls.
    assets_.erase(it);
}

void Engine::destroySceneObjects(const std::function<bool(const SceneObject&)>& shouldDestroy) {
    // Roots only (children go with them), in creation order; index loop since callbacks may
    // create objects.
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (!objects_[i]) continue;
        SceneObject& o = *objects_[i];
        if (o.isTemplate_ || !o.alive() || o.transform().parent()) continue;
        if (shouldDestroy(o)) destroySceneObject(o);
    }
}

void Engine::eraseDestroyed() {
    if (deadComponents_.empty() && deadObjects_.empty()) return;
    // Only what died is visited: the loop slot of each dead behaviour (by binary search), the
    // component lists of living objects that lost one, then the dead objects' slots.
    bool startsPending = false;
    for (Component* c : deadComponents_) {
        if (auto* b = dynamic_cast<Behaviour*>(c)) {
            if (b->inLoop_) removeFromLoop(*b);
            startsPending = startsPending || !b->started_;
        }
    }
    auto gone = [](const Behaviour* b) { return b == nullptr || b->destroying_; };
    if (!pending_.empty()) std::erase_if(pending_, gone);
    if (startsPending) std::erase_if(toStart_, gone);
    if (loopHoles_ * 2 > loop_.size()) {
        std::erase_if(loop_, [](const LoopEntry& e) { return e.behaviour == nullptr; });
        loopHoles_ = 0;
    }
    // The owners are gathered before any list is swept: one sweep frees every destroying
    // component of its owner, so a later dead component of the same owner must not be read.
    std::vector<SceneObject*> owners;
    for (Component* c : deadComponents_) {
        SceneObject* owner = c->owner_;
        if (!owner || owner->destroying_ || !owner->alive()) continue;
        owners.push_back(owner);
    }
    deadComponents_.clear();
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    for (SceneObject* owner : owners) {
        std::erase_if(owner->components_, [](const auto& other) { return other->destroying_; });
        ++owner->componentsVersion_;
    }
    // Dead objects free what they own; their slots are compacted once half the list is holes.
    std::vector<SceneObject*> dead;
    dead.swap(deadObjects_);
    for (SceneObject* o : dead) {
        objects_[o->objectIndex_].reset();
        ++objectHoles_;
    }
    if (objectHoles_ * 2 > objects_.size()) compactObjects();
}

void Engine::compactObjects() {
    std::size_t kept = 0;
    for (auto& o : objects_) {
        if (!o) continue;
        o->objectIndex_ = kept;
        objects_[kept++] = std::move(o);
    }
    objects_.resize(kept);
    objectHoles_ = 0;
}

// ---- moved transforms ----

void Engine::noteMoved(Transform& t) {
    t.moveListing_ |= Transform::kListedMoved;
    (moveLog_ ? moveLog_->moved : moved_).push_back(&t);
}

void Engine::joinMoves(MoveLog& log) {
    sceneEpoch_ += log.epochBumps;
    moved_.insert(moved_.end(), log.moved.begin(), log.moved.end());
    log.epochBumps = 0;
    log.moved.clear();
}

void Engine::forgetMoved(Transform& t) {
    t.moveListing_ &= ~Transform::kListedMoved;
    if (t.marked_) t.unmark();
    std::erase(moved_, &t);
}

void Engine::takeMoved(std::vector<Transform*>& out) {
    out.clear();
    out.swap(moved_);
    // The transforms were listed as they moved, long before: asked for a few ahead, so their
    // misses overlap.
    constexpr std::size_t ahead = 8;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i + ahead < out.size()) __builtin_prefetch(&out[i + ahead]->moveListing_, 1);
        Transform* t = out[i];
        t->moveListing_ &= ~Transform::kListedMoved;
        if (t->marked_) t->unmark();
    }
}

// ---- systems ----

void Engine::addSystem(std::type_index type, std::unique_ptr<EngineSystem> system) {
    EngineSystem* s = system.get();
    systems_.emplace(type, std::move(system));
    systemOrder_.insert(std::upper_bound(systemOrder_.begin(), systemOrder_.end(), s,
                                         [](const EngineSystem* a, const EngineSystem* b) {
                                             return a->order() < b->order();
                                         }),
                        s);
}

template <typename F>
void Engine::forEachSystem(F&& call) {
    for (size_t i = 0; i < systemOrder_.size(); ++i) call(*systemOrder_[i]);
}

void Engine::notifyScenesUnloaded() {
    forEachSystem([](EngineSystem& s) { s.onScenesUnloaded(); });
}

void Engine::noteSceneAsset(Object& asset) {
    SceneContent::noteAsset(*this, asset);
}

void Engine::trimAfterUnload() {
    for (auto it = componentsByType_.begin(); it != componentsByType_.end();) {
        ComponentList& list = it->second;
        if (list.items.size() == list.holes) {
            it = componentsByType_.erase(it);
            continue;
        }
        if (list.holes > 0) compact(list);
        list.items.shrink_to_fit();
        ++it;
    }
    componentsByType_.rehash(0);
    // The cache is filled again lazily, for the classes the next scenes register.
    decltype(matchCache_)().swap(matchCache_);
    if (objectHoles_ > 0) compactObjects();
    objects_.shrink_to_fit();
    // The behaviour loop is only rebuilt between passes: a pass walks it by index.
    if (passDepth_ == 0) {
        if (loopHoles_ > 0) {
            std::erase_if(loop_, [](const LoopEntry& e) { return e.behaviour == nullptr; });
            loopHoles_ = 0;
        }
        loop_.shrink_to_fit();
    }
    deadComponents_.shrink_to_fit();
    deadObjects_.shrink_to_fit();
    moved_.shrink_to_fit();
}

}  // namespace engine
