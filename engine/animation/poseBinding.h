// The bones one animated object drives and the pose being built for them this frame.
// Each bone keeps the local pose it had when first bound (its bind pose). Every frame the pose
// starts from the bind pose, layers blend clip samples into it, and every bound bone is written
// back, so edits made to bones between frames never accumulate.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

class AnimationClip;
class Transform;

class PoseBinding {
  public:
    struct Bone {
        Ref<Transform> transform;
        std::string path;  // below the root, "Hips/Spine"
        Vector3 bindPosition;
        Quaternion bindRotation;
        Vector3 bindScale = Vector3::one();
        bool animatesScale = false;
    };

    // Forgets every bone and clip binding. A bone bound again gets back the bind pose it had
    // when first bound (so swapping controllers does not bake an animated pose in);
    // `forgetBindPoses` makes bones capture their current pose instead.
    void reset(Transform* root, bool forgetBindPoses = false);
    Transform* root() const { return root_.get(); }

    // The bone at `path` below the root (added on first use), or -1 when there is none.
    int bindPath(const std::string& path);
    // Adds a transform below the root found some other way (humanoid bones).
    int bindTransform(Transform& bone);
    const std::vector<Bone>& bones() const { return bones_; }
    // For each of the clip's bone curve sets, the bone index (-1 when the path is missing).
    const std::vector<int>& bindClip(const AnimationClip& clip);

    // Pose building: begin, then per layer beginLayer / add clips / endLayer, then write.
    void beginPose();
    void beginLayer();
    // Adds the clip's sample at `time` (seconds inside the clip) with `weight`. Additive layers
    // add the difference to the clip's first frame.
    void addClip(const AnimationClip& clip, float time, float weight, bool additive);
    // Blends the layer into the pose. `mask` (per bone, may be shorter than the bone list or
    // null) limits the bones the layer touches.
    void endLayer(float layerWeight, bool additive, const std::vector<std::uint8_t>* mask);
    void writePose();

    // Named float curves of this frame's clips, blended like bone channels.
    const std::unordered_map<std::string, float>& floats() const { return floatValues_; }

  private:
    // A layer's sums for one bone. Scale sums sit apart (scale_): few bones animate scale.
    struct Accum {
        Vector3 position;
        float positionWeight = 0.0f;
        Vector4 rotation;
        float rotationWeight = 0.0f;
    };
    struct SavedBind {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    // What every pose reads and writes per bone, side by side: the bind pose it starts from,
    // the pose being built and the transform it is written to. Bone and path (bones_) are
    // needed only when binding.
    struct Slot {
        Ref<Transform> transform;
        Vector3 bindPosition;
        Quaternion bindRotation;
        Vector3 position;
        Quaternion rotation;
    };
    // A bone that animates scale: its bind and built scale and this layer's scale sum.
    struct ScaleSlot {
        int bone = 0;
        Vector3 bind;
        Vector3 value;
        Vector3 sum;
        float weight = 0.0f;
    };
    ScaleSlot* scaleOf(size_t bone);

    Ref<Transform> root_;
    std::vector<Bone> bones_;
    std::unordered_map<std::string, int> byPath_;
    // The bound clips' ids and curve counts side by side, searched for every clip added to a
    // pose, and beside them each clip's curves' bone indexes (-1: no such bone).
    std::vector<std::pair<std::int32_t, std::uint32_t>> clipKeys_;
    std::vector<std::vector<int>> clipBones_;
    std::unordered_map<std::string, SavedBind> savedBind_;
    std::vector<Slot> slots_;
    // Sorted by bone.
    std::vector<ScaleSlot> scale_;
    // How many slots hold a pose begun (bones bound since then have none yet).
    size_t posed_ = 0;
    // A layer's sums last from beginLayer to endLayer, and a thread builds one layer at a time:
    // each thread keeps one buffer of sums for every binding, so a crowd's poses reuse a few
    // warm cache lines instead of each character zeroing sums of its own. A binding whose layer
    // another binding took over on the same thread starts its sums again from zero.
    // `beginning` zeroes them for a new layer.
    std::vector<Accum>& layerSums(bool beginning);
    std::unordered_map<std::string, float> floatValues_;
    std::unordered_map<std::string, std::pair<float, float>> floatAccum_;  // sum, weight
};

}  // namespace engine
