// The animator: plays a controller on its object's skeleton. The AnimationSystem drives it once
// per frame after the updates (or in each physics step in physics mode):
//   1. state machines advance (parameters written before this point are seen this frame);
//   2. poses are sampled onto the bones (every bound bone is rewritten from its bind pose);
//   3. clip events fire (engine messages to the object);
//   4. root-motion pass: behaviours on the object that implement onAnimatorMove get it
//      instead of the animator moving the object; without one, applyRootMotion moves it;
//   5. IK pass: onAnimatorIK(layer) for the base layer and each layer with ikPass, then the
//      goals and look-at written during the pass are solved on the bones.
// A disabled animator does none of this.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animatorLayerState.h"
#include "engine/animation/animatorParameters.h"
#include "engine/animation/animatorStateInfo.h"
#include "engine/animation/humanBodyBones.h"
#include "engine/animation/poseBinding.h"
#include "engine/animation/stateMachineBehaviour.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class Avatar;
class Behaviour;
struct AnimationEvent;

enum class AnimatorUpdateMode { Normal, AnimatePhysics, UnscaledTime };

struct MatchTargetWeightMask {
    Vector3 positionXYZWeight = Vector3::one();
    float rotationWeight = 1.0f;
};

class Animator : public Component {
  public:
    bool applyRootMotion = false;
    float speed = 1.0f;  // 0 freezes states and transitions
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool fireEvents = true;

    Animator() = default;
    explicit Animator(AnimatorController* controller);
    Animator(const Animator& other);
    ~Animator() override;

    // The one string hash used for parameter, state, layer-path and tag names (32-bit FNV-1a,
    // see StringHash).
    static int stringToHash(std::string_view name);

    AnimatorController* controller() const;
    // Swapping the controller resets parameters and states to the new controller's defaults.
    void setController(AnimatorController* controller);
    Avatar* avatar() const;
    void setAvatar(Avatar* avatar);
    bool isHuman() const;
    bool hasBoundPlayables() const { return controller() != nullptr; }

    // Parameters, by name or hash. Unknown names or the wrong type warn once and are ignored
    // (reads give 0 / false).
    float getFloat(std::string_view name) const;
    float getFloat(int hash) const;
    void setFloat(std::string_view name, float value);
    void setFloat(int hash, float value);
    // Smooth-damps toward `value` over about `dampTime` seconds, one `deltaTime` per call.
    void setFloat(std::string_view name, float value, float dampTime, float deltaTime);
    void setFloat(int hash, float value, float dampTime, float deltaTime);
    int getInteger(std::string_view name) const;
    int getInteger(int hash) const;
    void setInteger(std::string_view name, int value);
    void setInteger(int hash, int value);
    bool getBool(std::string_view name) const;
    bool getBool(int hash) const;
    void setBool(std::string_view name, bool value);
    void setBool(int hash, bool value);
    // A trigger stays set until a transition that tests it fires (or it is reset).
    void setTrigger(std::string_view name);
    void setTrigger(int hash);
    void resetTrigger(std::string_view name);
    void resetTrigger(int hash);
    int parameterCount() const;
    const AnimatorParameters& parameters() const { return parameters_; }
    // The value of a named float curve of this frame's clips (0 when none).
    float getAnimatedFloat(std::string_view name) const;

    // Layers.
    int layerCount() const;
    std::string getLayerName(int layer) const;
    int getLayerIndex(std::string_view name) const;
    float getLayerWeight(int layer) const;
    void setLayerWeight(int layer, float weight);

    // Play and cross-fade take effect at the animator's next step. `layer` -1 means the first
    // layer that has the state. Play's default time keeps a state that already plays.
    void play(std::string_view stateName, int layer = -1,
              float normalizedTime = AnimatorLayerState::keepTime);
    void play(int stateHash, int layer = -1, float normalizedTime = AnimatorLayerState::keepTime);
    void playInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = 0.0f);
    void crossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void crossFade(int stateHash, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void crossFadeInFixedTime(std::string_view stateName, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);
    void crossFadeInFixedTime(int stateHash, float fixedDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f);

    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo getAnimatorTransitionInfo(int layer) const;
    bool isInTransition(int layer) const;
    bool hasState(int layer, int stateHash) const;

    // Root motion of the last step, in world space.
    Vector3 deltaPosition() const { return deltaPosition_; }
    Quaternion deltaRotation() const { return deltaRotation_; }
    Vector3 velocity() const { return velocity_; }

    // Moves the object over the current state's [start, target] normalized times so that the
    // avatar target reaches `position` / `rotation` (weighted per axis) at the target time.
    void matchTarget(const Vector3& position, const Quaternion& rotation, AvatarTarget target,
                     const MatchTargetWeightMask& mask, float startNormalizedTime,
                     float targetNormalizedTime = 1.0f);
    void interruptMatchTarget(bool completeMatch = true);
    bool isMatchingTarget() const { return matching_.active; }

    // IK goals, hints and look-at: written inside onAnimatorIK and solved after the pass; the
    // last write in a pass wins. Each pass starts with every weight 0 and every goal unset: an
    // unset goal reads the animated pose (when read, or when a weight makes it solved), so a
    // pass that sets what it solves reads no world poses on the main thread.
    void setIKPosition(AvatarIKGoal goal, const Vector3& position);
    void setIKRotation(AvatarIKGoal goal, const Quaternion& rotation);
    void setIKPositionWeight(AvatarIKGoal goal, float weight);
    void setIKRotationWeight(AvatarIKGoal goal, float weight);
    Vector3 getIKPosition(AvatarIKGoal goal) const;
    Quaternion getIKRotation(AvatarIKGoal goal) const;
    float getIKPositionWeight(AvatarIKGoal goal) const;
    float getIKRotationWeight(AvatarIKGoal goal) const;
    void setIKHintPosition(AvatarIKHint hint, const Vector3& position);
    void setIKHintPositionWeight(AvatarIKHint hint, float weight);
    Vector3 getIKHintPosition(AvatarIKHint hint) const;
    float getIKHintPositionWeight(AvatarIKHint hint) const;
    void setLookAtPosition(const Vector3& position);
    void setLookAtWeight(float weight, float bodyWeight = 0.0f, float headWeight = 1.0f,
                         float eyesWeight = 0.0f, float clampWeight = 0.5f);

    // The transform mapped to a humanoid bone through the avatar, or null.
    Transform* getBoneTransform(HumanBodyBones bone) const;

    // Rebinds bones and the avatar and resets states and parameters to their defaults.
    void rebind();
    // Runs one full step now with `deltaTime` (0 re-evaluates the pose).
    void update(float deltaTime);

    // Lifecycle.
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Steps used by the AnimationSystem (see the order at the top).
    void advance(float deltaTime);
    // True when advance() would run no game code and touch only this animator: bound to its
    // controller as it stands, with no state machine behaviours (safe to run for many
    // animators at once, once their roots' world poses are up to date).
    bool advancesAlone() const;
    void evaluatePose();
    // evaluatePose in two halves: computePose reads the clips and fills this animator's own
    // pose buffers only (safe to run for many animators at once), applyPose writes the bones
    // and the curve-driven parameters.
    void computePose();
    void applyPose();
    void dispatchEvents();
    void rootMotionPass();
    void ikPass();
    // ikPass in two halves: the onAnimatorIK calls (game code), then the solve, which moves
    // only this animator's own bones (safe to run for many animators at once).
    void ikCallbacks();
    void ikSolve();
    // Clears the root-motion deltas (frames where a physics-mode animator does not step).
    void clearRootMotion();

  private:
    struct IKGoal {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0.0f;
        float rotationWeight = 0.0f;
        bool positionSet = false, rotationSet = false;
    };
    struct IKHint {
        Vector3 position;
        float weight = 0.0f;
        bool positionSet = false;
    };
    struct LookAt {
        Vector3 position;
        float weight = 0.0f, body = 0.0f, head = 1.0f, eyes = 0.0f, clamp = 0.5f;
        bool positionSet = false;
    };
    struct Matching {
        bool active = false;
        Vector3 position;
        Quaternion rotation;
        AvatarTarget target = AvatarTarget::Root;
        MatchTargetWeightMask mask;
        float start = 0.0f, end = 1.0f;
        int state = 0;
    };
    // Per-animator behaviour instances; copies start empty and make their own.
    struct BehaviourSet {
        std::vector<std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>>> perState;
        BehaviourSet() = default;
        BehaviourSet(const BehaviourSet&) {}
        BehaviourSet& operator=(const BehaviourSet&) { return *this; }
        BehaviourSet(BehaviourSet&&) = default;
        BehaviourSet& operator=(BehaviourSet&&) = default;
        ~BehaviourSet();
    };

    bool ensureBound();
    const std::vector<Ref<Behaviour>>& objectBehaviours();
    void rebuildRuntime();
    void bindBones();
    int resolveLayer(int hash, int layer) const;
    void requestPlay(int hash, int layer, float normalizedTime, bool fixedTime);
    void requestCrossFade(int hash, int layer, float duration, bool fixed, float offset,
                          bool offsetFixed);
    void runStateEvents();
    void applyMatchTarget();
    Transform* targetTransform(AvatarTarget target) const;
    const std::vector<std::uint8_t>* layerMask(int layer) const;
    void computeRootMotion(float deltaTime);
    // The animated pose unset IK goals and hints read: the world pose of a goal's bone
    // (0 upper, 1 middle, 2 end), the origin or identity without one.
    Vector3 goalBonePosition(size_t goal, int joint) const;
    Quaternion goalBoneRotation(size_t goal) const;
    // Gives the solved goals, their hints and the look-at what they left unset.
    void resolveUnsetGoals();

    Ref<AnimatorController> controller_;
    Ref<Avatar> avatar_;
    std::uint32_t boundRevision_ = 0;
    bool bound_ = false;
    bool poseComputed_ = false;  // computePose filled the buffers for applyPose
    bool ikPending_ = false;     // ikCallbacks ran; ikSolve places the bones
    bool registered_ = false;
    bool hasStateBehaviours_ = false;

    AnimatorParameters parameters_;
    std::vector<AnimatorLayerState> layers_;
    std::vector<AnimatorLayerState::StateEvent> stateEvents_;
    std::vector<std::pair<int, AnimatorLayerState::StateEvent>> stateCalls_;
    std::vector<const AnimationEvent*> crossedEvents_;
    // The object's behaviours in component order, for the root-motion and IK calls: found
    // again only when the object's components change, not by a type test of each every frame.
    std::vector<Ref<Behaviour>> objectBehaviours_;
    // Beside objectBehaviours_: set for a behaviour whose class left onAnimatorMove to the
    // default, which the root motion pass then passes over without reading it again.
    std::vector<std::uint8_t> movesUnanswered_;
    std::uint32_t objectBehavioursVersion_ = 0;
    bool objectBehavioursFound_ = false;
    BehaviourSet behaviours_;
    PoseBinding pose_;
    std::vector<std::vector<std::uint8_t>> masks_;
    std::array<Ref<Transform>, static_cast<size_t>(HumanBodyBones::LastBone)> humanBones_;
    Vector3 headForward_ = Vector3::forward();
    Vector3 eyeForward_ = Vector3::forward();

    Vector3 deltaPosition_;
    Quaternion deltaRotation_;
    Vector3 velocity_;
    Matching matching_;

    std::array<IKGoal, 4> goals_{};
    std::array<IKHint, 4> hints_{};
    LookAt lookAt_;
    std::vector<std::pair<const AnimationClip*, const AnimationEvent*>> pendingEvents_;
};

}  // namespace engine
