/*
 * Plays an animator controller on one object: its layers' states advance, the clips they play are
 * blended into a pose on the bones, and events, root motion, target matching and IK follow. A step
 * runs in a fixed order: advance, computePose, applyPose, dispatchEvents, rootMotionPass,
 * ikCallbacks, ikSolve. The steps hand work on through members: advance leaves clip ranges in
 * layers_ and events in pendingEvents_, computePose sets poseComputed_ for applyPose, and
 * ikCallbacks sets ikPending_ for ikSolve. AnimationSystem calls the steps separately so that the
 * heavy ones can run on worker threads, so those must touch nothing but this animator and its
 * bones. Everything rests on ensureBound, which rebuilds the runtime data when the controller or
 * its revision has changed.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/animationClip.h"
#include "engine/animation/animationSystem.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/animation/humanoidIK.h"
#include "engine/animation/stateMachineBehaviour.h"
#include "engine/animation/stringHash.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

namespace {

using PT = AnimatorControllerParameterType;

// Depth first, with the root itself tested before its children: when several transforms share a
// name, the first one in child order wins. Null when none has it.
Transform* findByName(Transform& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Transform* c : root.children())
        if (Transform* t = findByName(*c, name)) return t;
    return nullptr;
}

// Descends through nested blend trees. A motion without a clip adds nothing, and a clip used by
// several states is listed once for each use.
void collectClips(const Motion& m, std::vector<const AnimationClip*>& out) {
    if (const AnimationClip* c = m.clip.get()) out.push_back(c);
    if (m.tree)
        for (const auto& child : m.tree->children) collectClips(child.motion, out);
}

// An entry matches as a leading path or as one whole name anywhere in the path. For
// "Hips/Spine/Head", both "Hips/Spine" and "Spine" match, but "Spi" does not; an entry with a
// slash can only match from the start of the path.
bool maskIncludes(const AvatarMask& mask, const std::string& path) {
    for (const std::string& e : mask.paths) {
        // rfind with position 0 is a starts-with test. The added slash stops "Hips/Arm" from also
        // taking in "Hips/Arm2".
        if (path == e || path.rfind(e + "/", 0) == 0) return true;
        // A bone name includes that bone and everything below it.
        size_t start = 0;
        // Walks the names between slashes. For "A/B" the ranges are 0 to 1 and 2 to 3; the last
        // name ends at path.size(), so start becomes 4 and the loop stops.
        while (start <= path.size()) {
            const size_t end = std::min(path.find('/', start), path.size());
            if (path.compare(start, end - start, e) == 0 && end - start == e.size()) return true;
            start = end + 1;
        }
    }
    return false;
}

// Each row holds HumanBodyBones values that index humanBones_. Rows are picked by casting an
// AvatarIKGoal or AvatarIKHint, so their order must follow those enums. The middle joint also
// stands in for an unset hint, and the last one for an unset goal.
constexpr int kGoalBones[4][3] = {
    {1, 3, 5},     // left foot: upper leg, lower leg, foot
    {2, 4, 6},     // right foot
    {13, 15, 17},  // left hand: upper arm, lower arm, hand
    {14, 16, 18},  // right hand
};

}  // namespace

Animator::BehaviourSet::~BehaviourSet() = default;

Animator::Animator(AnimatorController* controller) : controller_(controller) {}

// Copies the settings, controller and avatar but none of the runtime data: the copy has its own
// layers, parameters, bones and registration, and binds for itself.
Animator::Animator(const Animator& other)
    : Component(other),
      applyRootMotion(other.applyRootMotion),
      speed(other.speed),
      updateMode(other.updateMode),
      fireEvents(other.fireEvents),
      controller_(other.controller_),
      avatar_(other.avatar_) {}

Animator::~Animator() = default;

// Parameters and states are both looked up by this hash, so a caller can store the result and use
// the int overloads instead of hashing the name on every call.
int Animator::stringToHash(std::string_view name) {
    return StringHash::fnv1a(name);
}

AnimatorController* Animator::controller() const {
    return controller_.get();
}
Avatar* Animator::avatar() const {
    return avatar_.get();
}

// Clearing bound_ forces a full rebuild even when the same controller is set again, so states and
// parameters start over. Before awake the controller is merely remembered, and awake binds it.
void Animator::setController(AnimatorController* controller) {
    controller_ = controller;
    bound_ = false;
    if (isAwake()) ensureBound();
}

// The avatar affects nothing but the bones, so playback and parameters carry on. An unbound
// animator needs no work here, since rebuildRuntime ends with bindBones.
void Animator::setAvatar(Avatar* avatar) {
    avatar_ = avatar;
    if (bound_) bindBones();
}

bool Animator::isHuman() const {
    return avatar_ && avatar_->isHuman();
}

// ---- lifecycle ----

void Animator::awake() {
    parameters_.setOwnerName(sceneObject().name());
    ensureBound();
}

// Without a current engine the animator stays unregistered, and onDisable then has nothing to
// undo. It can still be stepped by hand through update.
void Animator::onEnable() {
    if (Engine* e = Engine::current()) {
        e->system<AnimationSystem>().add(*this);
        registered_ = true;
    }
}

// registered_ makes a second call harmless, which onDestroy relies on: it calls this again after
// an ordinary disable.
void Animator::onDisable() {
    if (!registered_) return;
    registered_ = false;
    if (Engine* e = Engine::current())
        if (auto* s = e->findSystem<AnimationSystem>()) s->remove(*this);
}

void Animator::onDestroy() {
    onDisable();
}

// ---- binding ----

bool Animator::ensureBound() {
    // The gate for whatever needs layers or parameters. When nothing has changed it costs a few
    // comparisons, so setters and steps can call it each time; false means there is no controller.
    AnimatorController* c = controller_.get();
    if (!c) {
        // The controller has gone since the last bind: drop what was built from it once, so that
        // later calls find the animator plainly unbound.
        if (bound_) {
            layers_.clear();
            parameters_.reset(nullptr);
            bound_ = false;
        }
        return false;
    }
    if (!c->isPrepared()) c->prepare();
    // A changed revision means the controller was edited after binding. The layer and state
    // indices held here may no longer fit it, so everything is rebuilt.
    if (!bound_ || boundRevision_ != c->revision()) rebuildRuntime();
    return true;
}

// Needs a prepared, non-null controller, which ensureBound provides. Playback positions, parameter
// values, layer weights and state behaviour instances are all replaced, not carried over.
void Animator::rebuildRuntime() {
    AnimatorController& c = *controller_;
    bound_ = true;
    boundRevision_ = c.revision();
    parameters_.reset(&c);
    layers_.assign(c.layers.size(), AnimatorLayerState{});
    for (size_t i = 0; i < layers_.size(); ++i) {
        layers_[i].reset(c.layers[i].defaultState);
        // The base layer ignores its defaultWeight and starts at 1. setLayerWeight and computePose
        // hold to the same rule.
        layers_[i].weight = i == 0 ? 1.0f : c.layers[i].defaultWeight;
    }
    // The table is indexed by layer, then state, in step with the controller's lists. Without the
    // clear, resize would keep the old instances and the loop below would append a second set.
    behaviours_.perState.clear();
    behaviours_.perState.resize(c.layers.size());
    hasStateBehaviours_ = false;
    for (size_t l = 0; l < c.layers.size(); ++l) {
        auto& perState = behaviours_.perState[l];
        perState.resize(c.layers[l].states.size());
        for (size_t s = 0; s < c.layers[l].states.size(); ++s)
            for (const std::string& name : c.layers[l].states[s].behaviours) {
                auto b = StateMachineBehaviour::create(name);
                // An unknown name is reported and skipped. hasStateBehaviours_ turns true just
                // when an instance was really created, so a controller with nothing but unknown
                // names can still advance on a worker.
                if (!b) {
                    Debug::logWarning("Animator '" + sceneObject().name() +
                                      "': no state machine behaviour named '" + name +
                                      "' (state '" + c.layers[l].states[s].name + "')");
                    continue;
                }
                perState[s].push_back(std::move(b));
                hasStateBehaviours_ = true;
            }
    }
    bindBones();
}

// Ties the pose to the transforms below this object. The order matters: reset the pose, bind the
// avatar's bones and the clips, and build the masks last, because they follow the finished bone
// list.
void Animator::bindBones() {
    pose_.reset(&transform());
    humanBones_.fill(nullptr);
    if (Avatar* a = avatar_.get()) {
        for (int i = 0; i < static_cast<int>(HumanBodyBones::LastBone); ++i) {
            const std::string& name = a->boneName(static_cast<HumanBodyBones>(i));
            // A bone the avatar does not name keeps a null slot, as does one whose transform is
            // not found. Code that reads humanBones_ must therefore check for null.
            if (name.empty()) continue;
            if (Transform* t = findByName(transform(), name)) {
                humanBones_[static_cast<size_t>(i)] = t;
                pose_.bindTransform(*t);
            }
        }
    }
    if (AnimatorController* c = controller_.get()) {
        std::vector<const AnimationClip*> clips;
        for (const auto& layer : c->layers)
            for (const auto& s : layer.states) collectClips(s.motion, clips);
        for (const AnimationClip* clip : clips) pose_.bindClip(*clip);
        // A mask has one byte for each entry of pose_.bones(), 1 where the layer may act, so it is
        // valid just for this bone list. A layer without mask paths keeps an empty vector, which
        // layerMask turns into null.
        masks_.assign(c->layers.size(), {});
        for (size_t l = 0; l < c->layers.size(); ++l) {
            if (c->layers[l].mask.empty()) continue;
            for (const auto& bone : pose_.bones())
                masks_[l].push_back(maskIncludes(c->layers[l].mask, bone.path) ? 1 : 0);
        }
    }
    // Look axes of the head and eyes: the body's forward expressed in each bone's frame.
    const Vector3 bodyForward = transform().forward();
    // Multiplying the stored axis by the bone's later rotation gives the direction it then faces.
    // The rotations are read as they are now, so binding in the middle of a movement takes that
    // pose as looking straight ahead.
    if (Transform* head = humanBones_[static_cast<size_t>(HumanBodyBones::Head)].get())
        headForward_ = Quaternion::inverse(head->rotation()) * bodyForward;
    if (Transform* eye = humanBones_[static_cast<size_t>(HumanBodyBones::LeftEye)].get())
        eyeForward_ = Quaternion::inverse(eye->rotation()) * bodyForward;
}

// Null stands for no mask, and also for a layer index out of range. The pointer leads into masks_
// and lasts until the next bindBones.
const std::vector<std::uint8_t>* Animator::layerMask(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(masks_.size())) return nullptr;
    const auto& m = masks_[static_cast<size_t>(layer)];
    return m.empty() ? nullptr : &m;
}

// Restarts the controller from its default states. A running target match is dropped as well,
// since it belongs to the playback being thrown away.
void Animator::rebind() {
    bound_ = false;
    matching_ = Matching{};
    ensureBound();
}

// Runs a whole frame for this one animator on the calling thread. AnimationSystem keeps the same
// order but splits evaluatePose and ikPass into their halves, to spread the heavy work over the
// workers.
void Animator::update(float deltaTime) {
    advance(deltaTime);
    evaluatePose();
    dispatchEvents();
    rootMotionPass();
    ikPass();
}

// ---- parameters ----

float Animator::getFloat(std::string_view name) const {
    return getFloat(stringToHash(name));
}
// A parameter that is missing or of another type reads as 0 without a warning. Being const, the
// getters do not bind either, so they see the values of the last bind.
float Animator::getFloat(int hash) const {
    const auto* v = parameters_.find(hash);
    return v && v->type == PT::Float ? v->f : 0.0f;
}
// Binding first lets game code set a value before awake: awake's own ensureBound then finds the
// animator bound to the same revision and keeps the value.
void Animator::setFloat(std::string_view name, float value) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Float, name)) v->f = value;
}
void Animator::setFloat(int hash, float value) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Float, {})) v->f = value;
}
// Moves the value part of the way on each call. The velocity is kept with the parameter between
// calls, so a smooth approach needs repeated calls, each with the time that has really passed.
void Animator::setFloat(std::string_view name, float value, float dampTime, float deltaTime) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Float, name))
        v->f = Mathf::smoothDamp(v->f, value, v->dampVelocity, dampTime, deltaTime);
}
void Animator::setFloat(int hash, float value, float dampTime, float deltaTime) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Float, {}))
        v->f = Mathf::smoothDamp(v->f, value, v->dampVelocity, dampTime, deltaTime);
}
int Animator::getInteger(std::string_view name) const {
    return getInteger(stringToHash(name));
}
int Animator::getInteger(int hash) const {
    const auto* v = parameters_.find(hash);
    return v && v->type == PT::Int ? v->i : 0;
}
void Animator::setInteger(std::string_view name, int value) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Int, name)) v->i = value;
}
void Animator::setInteger(int hash, int value) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Int, {})) v->i = value;
}
bool Animator::getBool(std::string_view name) const {
    return getBool(stringToHash(name));
}
// Triggers share the b field with bools and can be read here while they are set. setBool, by
// contrast, asks for a parameter of type Bool.
bool Animator::getBool(int hash) const {
    const auto* v = parameters_.find(hash);
    return v && (v->type == PT::Bool || v->type == PT::Trigger) && v->b;
}
void Animator::setBool(std::string_view name, bool value) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Bool, name)) v->b = value;
}
void Animator::setBool(int hash, bool value) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Bool, {})) v->b = value;
}
// A trigger is a flag and not a counter: setting it twice before it is reset has the same effect
// as setting it once.
void Animator::setTrigger(std::string_view name) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Trigger, name)) v->b = true;
}
void Animator::setTrigger(int hash) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Trigger, {})) v->b = true;
}
void Animator::resetTrigger(std::string_view name) {
    ensureBound();
    if (auto* v = parameters_.find(stringToHash(name), PT::Trigger, name)) v->b = false;
}
void Animator::resetTrigger(int hash) {
    ensureBound();
    if (auto* v = parameters_.find(hash, PT::Trigger, {})) v->b = false;
}
int Animator::parameterCount() const {
    return static_cast<int>(parameters_.values().size());
}

// Reads the float curves of the pose, not the parameters, so a curve without a matching parameter
// can be read too. A name that no curve has gives 0.
float Animator::getAnimatedFloat(std::string_view name) const {
    auto it = pose_.floats().find(std::string(name));
    return it == pose_.floats().end() ? 0.0f : it->second;
}

// ---- layers ----

int Animator::layerCount() const {
    // Counts the bound layers, not the controller's, so the checks built on it also reject calls
    // made before the animator is bound.
    return static_cast<int>(layers_.size());
}

std::string Animator::getLayerName(int layer) const {
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return {};
    return c->layers[static_cast<size_t>(layer)].name;
}

int Animator::getLayerIndex(std::string_view name) const {
    const AnimatorController* c = controller_.get();
    return c ? c->findLayer(std::string(name)) : -1;
}

float Animator::getLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

// Unlike the parameter setters this does not bind: with no layers yet, the call is ignored. A
// later rebuild puts the controller's default weight back.
void Animator::setLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer stays at 1
    layers_[static_cast<size_t>(layer)].weight = Mathf::clamp01(weight);
}

// ---- play and cross-fade ----

int Animator::resolveLayer(int hash, int layer) const {
    // A layer of 0 or more must itself hold the state; a negative one picks the first layer that
    // does. With the state on layers 1 and 2, asking for -1 gives 1, 2 gives 2 and 0 gives -1,
    // which is also the answer without a controller.
    const AnimatorController* c = controller_.get();
    if (!c) return -1;
    if (layer >= 0) {
        if (layer >= static_cast<int>(c->layers.size())) return -1;
        return c->layers[static_cast<size_t>(layer)].findState(hash) >= 0 ? layer : -1;
    }
    for (size_t l = 0; l < c->layers.size(); ++l)
        if (c->layers[l].findState(hash) >= 0) return static_cast<int>(l);
    return -1;
}

// Leaves a request with the layer and moves nothing itself. With fixedTime, time is not a
// normalized time but a fixed one.
void Animator::requestPlay(int hash, int layer, float time, bool fixedTime) {
    if (!ensureBound()) return;
    const int l = resolveLayer(hash, layer);
    if (l < 0) {
        Debug::logWarning("Animator '" + sceneObject().name() + "': no state with hash " +
                          std::to_string(hash) + " on layer " + std::to_string(layer));
        return;
    }
    // Cannot be -1: resolveLayer has just found this hash on layer l.
    const int s = controller_->layers[static_cast<size_t>(l)].findState(hash);
    layers_[static_cast<size_t>(l)].requestPlay(s, time, fixedTime);
}

// One flag covers the duration and the other the offset, though the public cross-fade calls pass
// both with the same value.
void Animator::requestCrossFade(int hash, int layer, float duration, bool fixed, float offset,
                                bool offsetFixed) {
    if (!ensureBound()) return;
    const int l = resolveLayer(hash, layer);
    if (l < 0) {
        Debug::logWarning("Animator '" + sceneObject().name() + "': no state with hash " +
                          std::to_string(hash) + " on layer " + std::to_string(layer));
        return;
    }
    const int s = controller_->layers[static_cast<size_t>(l)].findState(hash);
    layers_[static_cast<size_t>(l)].requestCrossFade(s, duration, fixed, offset, offsetFixed);
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    // Tested here so that the warning can show the name, since requestPlay knows just the hash.
    // Without a controller the test is skipped and requestPlay returns quietly.
    if (ensureBound() && resolveLayer(stringToHash(stateName), layer) < 0) {
        Debug::logWarning("Animator '" + sceneObject().name() + "': no state '" +
                          std::string(stateName) + "' on layer " + std::to_string(layer));
        return;
    }
    requestPlay(stringToHash(stateName), layer, normalizedTime, false);
}
void Animator::play(int stateHash, int layer, float normalizedTime) {
    requestPlay(stateHash, layer, normalizedTime, false);
}
void Animator::playInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    requestPlay(stringToHash(stateName), layer, fixedTime, true);
}
void Animator::crossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    if (ensureBound() && resolveLayer(stringToHash(stateName), layer) < 0) {
        Debug::logWarning("Animator '" + sceneObject().name() + "': no state '" +
                          std::string(stateName) + "' on layer " + std::to_string(layer));
        return;
    }
    requestCrossFade(stringToHash(stateName), layer, normalizedDuration, false,
                     normalizedTimeOffset, false);
}
void Animator::crossFade(int stateHash, float normalizedDuration, int layer,
                         float normalizedTimeOffset) {
    requestCrossFade(stateHash, layer, normalizedDuration, false, normalizedTimeOffset, false);
}
void Animator::crossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    if (ensureBound() && resolveLayer(stringToHash(stateName), layer) < 0) {
        Debug::logWarning("Animator '" + sceneObject().name() + "': no state '" +
                          std::string(stateName) + "' on layer " + std::to_string(layer));
        return;
    }
    requestCrossFade(stringToHash(stateName), layer, fixedDuration, true, fixedTimeOffset, true);
}
void Animator::crossFadeInFixedTime(int stateHash, float fixedDuration, int layer,
                                    float fixedTimeOffset) {
    requestCrossFade(stateHash, layer, fixedDuration, true, fixedTimeOffset, true);
}

// ---- state info ----

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    // The index is checked against both lists because a controller edited since the last bind can
    // have more or fewer layers than the runtime does.
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= layerCount() || layer >= static_cast<int>(c->layers.size()))
        return {};
    const auto& l = layers_[static_cast<size_t>(layer)];
    return l.info(c->layers[static_cast<size_t>(layer)], l.current());
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    const AnimatorController* c = controller_.get();
    if (!c || layer < 0 || layer >= layerCount() || layer >= static_cast<int>(c->layers.size()))
        return {};
    const auto& l = layers_[static_cast<size_t>(layer)];
    // Outside a transition there is no next state, so a default info is returned and not the
    // current state again.
    if (!l.inTransition()) return {};
    return l.info(c->layers[static_cast<size_t>(layer)], l.next());
}

AnimatorTransitionInfo Animator::getAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (layer < 0 || layer >= layerCount()) return info;
    const auto& l = layers_[static_cast<size_t>(layer)];
    if (!l.inTransition()) return info;
    info.normalizedTime = l.transitionProgress();
    info.duration = l.transitionDuration();
    info.anyState = l.transitionFromAnyState();
    return info;
}

bool Animator::isInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition();
}

bool Animator::hasState(int layer, int stateHash) const {
    const AnimatorController* c = controller_.get();
    return c && layer >= 0 && layer < static_cast<int>(c->layers.size()) &&
           c->layers[static_cast<size_t>(layer)].findState(stateHash) >= 0;
}

// ---- the steps ----

bool Animator::advancesAlone() const {
    // True when advance can run on a worker: ensureBound will find nothing to prepare or rebuild,
    // and no state behaviour, which is game code, will be called. AnimationSystem uses this to
    // choose the animators that advance together.
    const AnimatorController* c = controller_.get();
    return c && c->isPrepared() && bound_ && boundRevision_ == c->revision() &&
           !hasStateBehaviours_;
}

void Animator::advance(float deltaTime) {
    if (!ensureBound()) return;
    // Written as a negated test so that NaN is caught too. A negative, NaN or infinite delta
    // becomes 0, and the step still runs with no time passing.
    if (!(deltaTime >= 0.0f) || !std::isfinite(deltaTime)) deltaTime = 0.0f;
    const AnimatorController& c = *controller_;
    stateEvents_.clear();
    // Reused between steps; taken out while the behaviours run, which may step this animator.
    std::vector<std::pair<int, AnimatorLayerState::StateEvent>> calls = std::move(stateCalls_);
    // The vector still holds the previous step's calls; clearing it keeps its memory for reuse.
    calls.clear();
    for (size_t l = 0; l < layers_.size() && l < c.layers.size(); ++l) {
        layers_[l].advance(c.layers[l], parameters_, deltaTime, speed, stateEvents_);
        // The calls of all layers are gathered with their layer index before any behaviour runs,
        // so a behaviour on layer 0 already sees layer 1 advanced.
        for (auto& e : stateEvents_) calls.emplace_back(static_cast<int>(l), e);
        stateEvents_.clear();
    }
    // Needs the clip ranges the layers have just produced, and comes before the state behaviours
    // so that they can read this step's motion.
    computeRootMotion(deltaTime);
    if (fireEvents) {
        std::vector<const AnimationEvent*>& crossed = crossedEvents_;
        for (const auto& layer : layers_)
            for (const auto& s : layer.clips()) {
                // A clip with no weight, or a NaN weight, fires nothing. The weight tested is the
                // clip's share within its layer; the layer's own weight plays no part.
                if (!(s.weight > 0.0f)) continue;
                crossed.clear();
                s.clip->collectEvents(s.from, s.to, crossed);
                // Events are just queued here. dispatchEvents sends them later, on the main thread
                // and with the new pose already on the bones.
                for (const AnimationEvent* e : crossed) pendingEvents_.emplace_back(s.clip, e);
            }
    }
    // State behaviours run last: they may play, cross-fade or swap the controller, which takes
    // effect at the next step (a swap ends this step's remaining calls).
    const std::uint32_t revision = boundRevision_;
    // Pointer and revision are both remembered: a swap changes the pointer, while an edit of the
    // same controller followed by a rebuild changes the revision alone.
    const AnimatorController* before = controller_.get();
    for (auto& [layer, e] : calls) {
        if (!bound_ || controller_.get() != before || boundRevision_ != revision) break;
        auto& perState = behaviours_.perState;
        if (layer >= static_cast<int>(perState.size()) ||
            e.state >= static_cast<int>(perState[static_cast<size_t>(layer)].size()))
            continue;
        for (auto& b : perState[static_cast<size_t>(layer)][static_cast<size_t>(e.state)]) {
            switch (e.call) {
                case AnimatorLayerState::StateCall::Enter:
                    b->onStateEnter(*this, e.info, layer);
                    break;
                case AnimatorLayerState::StateCall::Update:
                    b->onStateUpdate(*this, e.info, layer);
                    break;
                case AnimatorLayerState::StateCall::Exit:
                    b->onStateExit(*this, e.info, layer);
                    break;
            }
        }
    }
    // Hands the memory back for the next step.
    stateCalls_ = std::move(calls);
}

void Animator::computeRootMotion(float deltaTime) {
    // Cleared first, so that the early returns below mean no motion and not the motion of the
    // previous step.
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
    velocity_ = Vector3::zero();
    if (layers_.empty()) return;
    // Root motion comes from the base layer, whose clip weights sum to 1.
    Vector3 position;
    Vector4 rotation;
    float total = 0.0f;
    for (const auto& s : layers_[0].clips()) {
        Vector3 dp;
        Quaternion dq;
        s.clip->rootMotion(s.from, s.to, dp, dq);
        position = position + dp * s.weight;
        // A quaternion and its negative are the same rotation, so each is flipped to a positive w
        // before summing. Otherwise (0,0,0,1) and (0,0,0,-1), both at weight 0.5, would cancel to
        // zero; flipped, they add up to the identity.
        const float sign = dq.w < 0.0f ? -s.weight : s.weight;
        rotation += Vector4(dq.x * sign, dq.y * sign, dq.z * sign, dq.w * sign);
        total += s.weight;
    }
    // No clip carried any weight. Returning here avoids normalizing a zero quaternion.
    if (!(total > 0.0f)) return;
    const Quaternion local =
        Quaternion(rotation.x, rotation.y, rotation.z, rotation.w).normalized();
    // Clip motion is relative to the character and is turned into world space here. With the root
    // turned 90 degrees about Y, a clip step of 1 along Z becomes 1 along X. Wrapping the rotation
    // in r and its inverse gives a delta that rootMotionPass can put on the left: delta * r equals
    // r * local.
    const Quaternion r = transform().rotation();
    deltaPosition_ = r * position;
    deltaRotation_ = (r * local * Quaternion::inverse(r)).normalized();
    // World units per second: 0.1 units in a step of 0.02 s give 5. A step of no length leaves the
    // velocity at zero instead of dividing by it.
    if (deltaTime > 0.0f) velocity_ = deltaPosition_ / deltaTime;
}

// For physics-mode animators, whose motion was already handed out in the physics step, so that the
// frame does not offer it again. velocity_ is left as it was.
void Animator::clearRootMotion() {
    deltaPosition_ = Vector3::zero();
    deltaRotation_ = Quaternion::identity();
}

void Animator::evaluatePose() {
    computePose();
    applyPose();
}

// Blends into the pose buffers and leaves the writing of bones to applyPose. When unbound,
// poseComputed_ stays false and applyPose then leaves the bones alone.
void Animator::computePose() {
    poseComputed_ = false;
    if (!bound_ || !controller_) return;
    const AnimatorController& c = *controller_;
    pose_.beginPose();
    for (size_t l = 0; l < layers_.size() && l < c.layers.size(); ++l) {
        const float w = l == 0 ? 1.0f : layers_[l].weight;
        if (!(w > 0.0f) || layers_[l].clips().empty()) continue;
        // The base layer has nothing below it to add to, so its blending mode is ignored.
        const bool additive =
            l > 0 && c.layers[l].blendingMode == AnimatorLayerBlendingMode::Additive;
        pose_.beginLayer();
        // The pose is sampled at the end of the step's range, s.to, whereas root motion and events
        // use the whole stretch from s.from to s.to.
        for (const auto& s : layers_[l].clips())
            pose_.addClip(*s.clip, s.clip->sampleTime(s.to), s.weight, additive);
        pose_.endLayer(w, additive, layerMask(static_cast<int>(l)));
    }
    poseComputed_ = true;
}

void Animator::applyPose() {
    // Taking the flag means a pose is written once. The parameters set from curves below come
    // after this step's states have moved, so transitions see them at the next advance.
    if (!poseComputed_) return;
    poseComputed_ = false;
    pose_.writePose();
    // Curves named like float parameters drive them.
    for (const auto& [name, value] : pose_.floats())
        parameters_.setFromCurve(stringToHash(name), value);
}

void Animator::dispatchEvents() {
    if (pendingEvents_.empty()) return;
    // The list is moved out because a receiver may step this animator and queue more events, which
    // must not grow the vector being walked.
    auto events = std::move(pendingEvents_);
    pendingEvents_.clear();
    for (const auto& [clip, e] : events) {
        // A receiver may destroy or deactivate the object; the events that remain are then
        // dropped.
        if (!alive() || !sceneObject().activeInHierarchy()) break;
        sceneObject().sendMessage(e->functionName, e->argument);
    }
}

// Caches the object's behaviours until its components version changes, and resets
// movesUnanswered_, which runs parallel to the list. The result refers to the member itself, and
// game code may cause a rebuild while a caller walks it, so callers use indices and check the size
// each time.
const std::vector<Ref<Behaviour>>& Animator::objectBehaviours() {
    const SceneObject& o = sceneObject();
    if (objectBehavioursFound_ && objectBehavioursVersion_ == o.componentsVersion())
        return objectBehaviours_;
    objectBehaviours_.clear();
    for (const auto& c : o.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) objectBehaviours_.emplace_back(b);
    movesUnanswered_.assign(objectBehaviours_.size(), 0);
    objectBehavioursVersion_ = o.componentsVersion();
    objectBehavioursFound_ = true;
    return objectBehaviours_;
}

void Animator::rootMotionPass() {
    if (!bound_) return;
    // Every behaviour of the object gets the pass; when none of them takes it, the animator
    // applies the root motion itself (if asked to).
    bool answered = false;
    // Whether a class answers is fixed, so one that did not is not asked again.
    const std::vector<Ref<Behaviour>>& behaviours = objectBehaviours();
    for (size_t i = 0; i < behaviours.size(); ++i) {
        if (movesUnanswered_[i]) continue;
        // A disabled behaviour is passed over without being marked as unanswered, so it gets its
        // turn once it is enabled.
        if (Behaviour* b = behaviours[i].get(); b && b->isActiveAndEnabled()) {
            const bool took = b->deliverAnimatorMove();
            answered |= took;
            // The list may have been rebuilt by the call (a component added or removed).
            if (!took && i < movesUnanswered_.size() && behaviours[i].get() == b)
                movesUnanswered_[i] = 1;
        }
    }
    // alive() is asked again because one of the behaviours may have destroyed this animator. The
    // deltas are in world space, hence the rotation is multiplied on the left.
    if (!answered && alive() && applyRootMotion) {
        Transform& t = transform();
        t.setPositionAndRotation(t.position() + deltaPosition_,
                                 (deltaRotation_ * t.rotation()).normalized());
    }
    // Runs after the root has moved, so that the offset to the target is measured from where this
    // step's motion left the character.
    applyMatchTarget();
}

// ---- target matching ----

Transform* Animator::targetTransform(AvatarTarget target) const {
    // Every target except Root depends on the avatar and can be null, which makes applyMatchTarget
    // give up the match.
    auto bone = [&](HumanBodyBones b) { return humanBones_[static_cast<size_t>(b)].get(); };
    switch (target) {
        case AvatarTarget::Root:
            return &transform();
        case AvatarTarget::Body:
            return bone(HumanBodyBones::Hips);
        case AvatarTarget::LeftFoot:
            return bone(HumanBodyBones::LeftFoot);
        case AvatarTarget::RightFoot:
            return bone(HumanBodyBones::RightFoot);
        case AvatarTarget::LeftHand:
            return bone(HumanBodyBones::LeftHand);
        case AvatarTarget::RightHand:
            return bone(HumanBodyBones::RightHand);
    }
    return nullptr;
}

void Animator::matchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                           const MatchTargetWeightMask& mask, float startNormalizedTime,
                           float targetNormalizedTime) {
    if (!ensureBound() || isInTransition(0)) return;  // matching only runs in a settled state
    const AnimatorStateInfo info = getCurrentAnimatorStateInfo(0);
    // Drops the finished loops: a normalized time of 2.3 becomes 0.3, the same scale as the start
    // and target times.
    const float now = info.normalizedTime - std::floor(info.normalizedTime);
    if (now > targetNormalizedTime) return;
    // The window never starts before the present moment, so a late call spreads the movement over
    // what is left of it. The state's hash is kept so that the match ends when the state does.
    matching_ = Matching{true,
                         position,
                         rotation,
                         target,
                         mask,
                         std::max(startNormalizedTime, now),
                         targetNormalizedTime,
                         info.shortNameHash};
}

void Animator::interruptMatchTarget(bool completeMatch) {
    if (!matching_.active) return;
    if (completeMatch) {
        // With both at zero, applyMatchTarget skips its wait for the start, finds nothing
        // remaining and uses a share of 1.
        matching_.start = 0.0f;
        matching_.end = 0.0f;  // the next application moves the whole remaining way
        applyMatchTarget();
    }
    matching_.active = false;
}

void Animator::applyMatchTarget() {
    if (!matching_.active) return;
    const AnimatorStateInfo info = getCurrentAnimatorStateInfo(0);
    // The base layer has moved on to another state, for which the window means nothing.
    if (info.shortNameHash != matching_.state) {
        matching_.active = false;
        return;
    }
    const float now = std::min(info.normalizedTime - std::floor(info.normalizedTime), 1.0f);
    if (now < matching_.start && matching_.end > 0.0f) return;
    Transform* part = targetTransform(matching_.target);
    if (!part) {
        matching_.active = false;
        return;
    }
    // Cover the share of the remaining offset that this step's progress represents.
    const float remaining = matching_.end - matching_.start;
    // With a window of 0.2 to 0.6, time 0.3 gives 0.1 / 0.4 = 0.25 of the offset. The start then
    // moves to 0.3, so time 0.45 gives 0.15 / 0.3 = 0.5 of the rest. Together that is 0.625 of the
    // way, just as far as the time is through the window.
    const float f = now >= matching_.end || remaining <= 0.0f
                        ? 1.0f
                        : Mathf::clamp01((now - matching_.start) / remaining);
    Transform& root = transform();
    const Vector3 offset = matching_.position - part->position();
    const Vector3 w = matching_.mask.positionXYZWeight;
    root.setPosition(root.position() + Vector3(offset.x * w.x, offset.y * w.y, offset.z * w.z) * f);
    if (matching_.mask.rotationWeight > 0.0f) {
        // The world rotation that takes the part to its target. The part turns with the root, so
        // the same rotation goes on the root, scaled by this step's share and the mask.
        const Quaternion toTarget = matching_.rotation * Quaternion::inverse(part->rotation());
        const Quaternion step = Quaternion::slerp(
            Quaternion::identity(), toTarget, f * Mathf::clamp01(matching_.mask.rotationWeight));
        root.setRotation((step * root.rotation()).normalized());
    }
    // The next step measures its share from here, matching the offset that is still left.
    matching_.start = now;
    if (f >= 1.0f) matching_.active = false;
}

// ---- IK ----

namespace {
// Keeps the index within the four rows: any value past the last goal, or a negative one turned
// into a huge size_t, lands on 3.
size_t goalIndex(AvatarIKGoal g) {
    return std::min<size_t>(static_cast<size_t>(g), 3);
}
size_t hintIndex(AvatarIKHint h) {
    return std::min<size_t>(static_cast<size_t>(h), 3);
}
}  // namespace

// Expects a goal below 4 and a joint from 0 to 2. A missing bone gives a default vector instead of
// failing.
Vector3 Animator::goalBonePosition(size_t goal, int joint) const {
    const Transform* t = humanBones_[static_cast<size_t>(kGoalBones[goal][joint])].get();
    return t ? t->position() : Vector3();
}

Quaternion Animator::goalBoneRotation(size_t goal) const {
    const Transform* t = humanBones_[static_cast<size_t>(kGoalBones[goal][2])].get();
    return t ? t->rotation() : Quaternion();
}

// Goals last for a single pass: ikCallbacks resets them before calling onAnimatorIK, so a value
// set earlier in the frame is lost. The set flag tells a chosen position from the default one.
void Animator::setIKPosition(AvatarIKGoal goal, const Vector3& p) {
    IKGoal& g = goals_[goalIndex(goal)];
    g.position = p;
    g.positionSet = true;
}
void Animator::setIKRotation(AvatarIKGoal goal, const Quaternion& q) {
    IKGoal& g = goals_[goalIndex(goal)];
    g.rotation = q.normalized();
    g.rotationSet = true;
}
// The goal acts by its weights: with both the position and the rotation weight at 0, ikSolve skips
// the limb.
void Animator::setIKPositionWeight(AvatarIKGoal goal, float w) {
    goals_[goalIndex(goal)].positionWeight = Mathf::clamp01(w);
}
void Animator::setIKRotationWeight(AvatarIKGoal goal, float w) {
    goals_[goalIndex(goal)].rotationWeight = Mathf::clamp01(w);
}
// An unset goal reads the bone where it stands at the moment of the call. That lets a callback
// start from the animated pose and shift it.
Vector3 Animator::getIKPosition(AvatarIKGoal goal) const {
    const size_t i = goalIndex(goal);
    return goals_[i].positionSet ? goals_[i].position : goalBonePosition(i, 2);
}
Quaternion Animator::getIKRotation(AvatarIKGoal goal) const {
    const size_t i = goalIndex(goal);
    return goals_[i].rotationSet ? goals_[i].rotation : goalBoneRotation(i);
}
float Animator::getIKPositionWeight(AvatarIKGoal goal) const {
    return goals_[goalIndex(goal)].positionWeight;
}
float Animator::getIKRotationWeight(AvatarIKGoal goal) const {
    return goals_[goalIndex(goal)].rotationWeight;
}
void Animator::setIKHintPosition(AvatarIKHint hint, const Vector3& p) {
    IKHint& h = hints_[hintIndex(hint)];
    h.position = p;
    h.positionSet = true;
}
void Animator::setIKHintPositionWeight(AvatarIKHint hint, float w) {
    hints_[hintIndex(hint)].weight = Mathf::clamp01(w);
}
Vector3 Animator::getIKHintPosition(AvatarIKHint hint) const {
    const size_t i = hintIndex(hint);
    return hints_[i].positionSet ? hints_[i].position : goalBonePosition(i, 1);
}
float Animator::getIKHintPositionWeight(AvatarIKHint hint) const {
    return hints_[hintIndex(hint)].weight;
}
void Animator::setLookAtPosition(const Vector3& p) {
    lookAt_.position = p;
    lookAt_.positionSet = true;
}
void Animator::setLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    lookAt_.weight = Mathf::clamp01(weight);
    lookAt_.body = Mathf::clamp01(body);
    lookAt_.head = Mathf::clamp01(head);
    lookAt_.eyes = Mathf::clamp01(eyes);
    lookAt_.clamp = Mathf::clamp01(clamp);
}

Transform* Animator::getBoneTransform(HumanBodyBones bone) const {
    const int i = static_cast<int>(bone);
    if (i < 0 || i >= static_cast<int>(HumanBodyBones::LastBone)) return nullptr;
    return humanBones_[static_cast<size_t>(i)].get();
}

void Animator::ikPass() {
    ikCallbacks();
    ikSolve();
}

void Animator::ikCallbacks() {
    // Cleared before the early return, so that ikSolve does nothing after a pass that never ran.
    ikPending_ = false;
    if (!bound_ || !controller_) return;
    // Goals start each pass unset with no weight. What stays unset reads the animated pose
    // only where it is used: reading the world poses of every limb here would make this
    // pass, which runs in order on one thread, the longest part of a crowd's frame.
    goals_.fill(IKGoal{});
    hints_.fill(IKHint{});
    lookAt_ = LookAt{};

    const std::vector<Ref<Behaviour>>& receivers = objectBehaviours();
    const size_t count = receivers.size();  // the behaviours the pass began with
    const AnimatorController* c = controller_.get();
    // A character's behaviours lie apart from one another: in the first run over them, each
    // one's life block and object are asked for a few behaviours ahead (their addresses sit in
    // the links), so the misses overlap instead of coming one after another.
    constexpr size_t ahead = 4;
    bool first = true;
    for (size_t l = 0; c && l < c->layers.size(); ++l) {
        // The base layer always gets its IK call; the others need the ikPass option.
        if (l > 0 && !c->layers[l].ikPass) continue;
        for (size_t i = 0; i < count && i < receivers.size(); ++i) {
            if (first && i + ahead < receivers.size()) {
                __builtin_prefetch(receivers[i + ahead].lifeBlock());
                __builtin_prefetch(receivers[i + ahead].rawPointer());
            }
            // Checked again for each call, because an earlier callback may have destroyed or
            // disabled this behaviour.
            if (Behaviour* b = receivers[i].get(); b && b->isActiveAndEnabled())
                b->onAnimatorIK(static_cast<int>(l));
        }
        first = false;
        // A callback may swap or remove the controller, so it is read anew before the loop looks
        // at its layers again; null ends the loop.
        c = controller_.get();
    }
    // Set once all callbacks are done. The goals are then final and ikSolve can take them up,
    // possibly on a worker.
    ikPending_ = true;
}

void Animator::resolveUnsetGoals() {
    for (size_t g = 0; g < 4; ++g) {
        IKGoal& goal = goals_[g];
        // The same test as in ikSolve: a limb without weight is not solved, so its bones need not
        // be read.
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        if (!goal.positionSet) goal.position = goalBonePosition(g, 2);
        if (!goal.rotationSet) goal.rotation = goalBoneRotation(g);
        if (!hints_[g].positionSet) hints_[g].position = goalBonePosition(g, 1);
        goal.positionSet = goal.rotationSet = hints_[g].positionSet = true;
    }
    // Without a chosen target the look-at aims at a point straight ahead of the animated head. The
    // flag is set even when there is no head bone, and the position then stays as it was.
    if (lookAt_.weight > 0.0f && !lookAt_.positionSet) {
        if (Transform* head = getBoneTransform(HumanBodyBones::Head))
            lookAt_.position = head->position() + head->rotation() * headForward_;
        lookAt_.positionSet = true;
    }
}

void Animator::ikSolve() {
    // Each round of callbacks is solved once; a further call finds the flag down and leaves the
    // bones alone.
    if (!ikPending_) return;
    ikPending_ = false;
    auto bone = [&](int i) { return humanBones_[static_cast<size_t>(i)].get(); };
    // Unset goals take the pose the pass ended with, every one before any bone turns.
    resolveUnsetGoals();
    // Look-at first: turning the spine moves the arms the hand goals then place.
    if (lookAt_.weight > 0.0f) {
        HumanoidIK::LookAtChain chain;
        chain.spine = getBoneTransform(HumanBodyBones::Spine);
        chain.chest = getBoneTransform(HumanBodyBones::Chest);
        chain.head = getBoneTransform(HumanBodyBones::Head);
        chain.leftEye = getBoneTransform(HumanBodyBones::LeftEye);
        chain.rightEye = getBoneTransform(HumanBodyBones::RightEye);
        chain.headForward = headForward_;
        chain.eyeForward = eyeForward_;
        HumanoidIK::lookAt(chain, transform().forward(), lookAt_.position, lookAt_.weight,
                           lookAt_.body, lookAt_.head, lookAt_.eyes, lookAt_.clamp);
    }
    for (size_t g = 0; g < 4; ++g) {
        const IKGoal& goal = goals_[g];
        if (goal.positionWeight <= 0.0f && goal.rotationWeight <= 0.0f) continue;
        Transform* upper = bone(kGoalBones[g][0]);
        Transform* mid = bone(kGoalBones[g][1]);
        Transform* end = bone(kGoalBones[g][2]);
        // A limb lacking any of its three bones stays as animated, while the other limbs are still
        // solved.
        if (!upper || !mid || !end) continue;
        HumanoidIK::solveTwoBone(*upper, *mid, *end, goal.position, goal.rotation,
                                 goal.positionWeight, goal.rotationWeight, hints_[g].position,
                                 hints_[g].weight);
    }
}

}  // namespace engine
