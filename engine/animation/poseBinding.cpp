/*
 * Binds clip curves to the transforms below a root and builds one blended local pose for them.
 * Binding gives each bone an index shared by bones_, slots_ and the layer sums. For each layer,
 * clip samples are summed with their weights, then endLayer averages or adds those sums into the
 * slots, and writePose copies the slots to the transforms. The calls must keep that order, since
 * the sums live in a buffer shared by all bindings on a thread and beginLayer is what clears them.
 */
#include "engine/animation/poseBinding.h"

#include <algorithm>

#include "engine/animation/animationClip.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

// Climbs from the bone and puts each parent's name in front, leaving out the root's own name.
std::string pathBelow(const Transform& root, const Transform& bone) {
    std::string path;
    for (const Transform* t = &bone; t && t != &root; t = t->parent()) {
        const std::string& n = t->name();
        path = path.empty() ? n : n + "/" + path;
    }
    return path;
}

Vector3 sample3(const AnimationCurve (&c)[3], float t) {
    return {c[0].evaluate(t), c[1].evaluate(t), c[2].evaluate(t)};
}

Quaternion sampleEuler(const AnimationCurve (&c)[3], float t) {
    return Quaternion::euler(c[0].evaluate(t), c[1].evaluate(t), c[2].evaluate(t));
}

// Sums raw quaternion components, so several weighted rotations can be averaged in one pass;
// toRotation later brings the sum back to unit length.
void addRotation(Vector4& sum, const Quaternion& q, const Quaternion& reference, float w) {
    // Same hemisphere as the reference, so opposite signs of one rotation do not cancel.
    const float s = Quaternion::dot(q, reference) < 0.0f ? -w : w;
    sum += Vector4(q.x * s, q.y * s, q.z * s, q.w * s);
}

Quaternion toRotation(const Vector4& v) {
    const Quaternion q(v.x, v.y, v.z, v.w);
    // Rotations that cancel out leave a sum with no direction, which cannot be normalized.
    return q.magnitude() > 1e-12f ? q.normalized() : Quaternion::identity();
}

struct LayerSumsOwner {
    const void* binding = nullptr;
};
// Tells whose sums this thread's buffer holds. The pointer is only compared, never followed.
thread_local LayerSumsOwner layerSumsOwner;

}  // namespace

std::vector<PoseBinding::Accum>& PoseBinding::layerSums(bool beginning) {
    thread_local std::vector<Accum> sums;
    if (beginning || layerSumsOwner.binding != this) {
        sums.assign(bones_.size(), Accum{});
        layerSumsOwner.binding = this;
    } else if (sums.size() < bones_.size()) {
        // Clips bound in the middle of a layer can add bones. Growing the buffer gives them zeroed
        // sums and keeps what the layer has gathered so far.
        sums.resize(bones_.size());
    }
    return sums;
}

void PoseBinding::reset(Transform* root, bool forgetBindPoses) {
    // Saved bind poses are keyed by path, and the same path under another root is another
    // transform, so a new root drops them. The comparison must come before root_ is replaced.
    if (forgetBindPoses || root != root_.get()) savedBind_.clear();
    root_ = root;
    bones_.clear();
    slots_.clear();
    scale_.clear();
    posed_ = 0;
    byPath_.clear();
    clipKeys_.clear();
    clipBones_.clear();
}

// Returns the bone's index, or -1 for the root itself or a transform outside it. A path that is
// already bound returns its existing index.
int PoseBinding::bindTransform(Transform& bone) {
    Transform* root = root_.get();
    if (!root || &bone == root || !bone.isChildOf(*root)) return -1;
    std::string path = pathBelow(*root, bone);
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Bone b;
    b.transform = &bone;
    b.path = path;
    // The transform's current local pose is captured only if this path has no saved one. After a
    // plain reset the saved pose wins over whatever the transform holds now.
    auto saved = savedBind_.find(path);
    if (saved == savedBind_.end())
        saved = savedBind_
                    .emplace(path, SavedBind{bone.localPosition(), bone.localRotation(),
                                             bone.localScale()})
                    .first;
    b.bindPosition = saved->second.position;
    b.bindRotation = saved->second.rotation;
    b.bindScale = saved->second.scale;
    const int index = static_cast<int>(bones_.size());
    Slot slot;
    slot.transform = b.transform;
    slot.bindPosition = b.bindPosition;
    slot.bindRotation = b.bindRotation;
    // slots_ and bones_ grow together, so one index serves both.
    slots_.push_back(std::move(slot));
    bones_.push_back(std::move(b));
    byPath_.emplace(std::move(path), index);
    return index;
}

// The map is tried first, so a bound path costs no search of the hierarchy. An empty path would
// mean the root, which is not a bone here.
int PoseBinding::bindPath(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Transform* root = root_.get();
    if (!root || path.empty()) return -1;
    Transform* bone = root->find(path);
    return bone ? bindTransform(*bone) : -1;
}

// Binary search over the sorted scale_; null when the bone has no scale slot. The pointer lasts
// only until bindClip inserts another slot.
PoseBinding::ScaleSlot* PoseBinding::scaleOf(size_t bone) {
    const int key = static_cast<int>(bone);
    auto at = std::lower_bound(scale_.begin(), scale_.end(), key,
                               [](const ScaleSlot& s, int b) { return s.bone < b; });
    return at != scale_.end() && at->bone == key ? &*at : nullptr;
}

// Binds a clip once and then reuses the list while the clip's id and number of curve sets match.
// Missing paths are kept as -1, so they are not searched for again until the clip is rebound. The
// returned reference holds only until another clip is bound or the binding is reset.
const std::vector<int>& PoseBinding::bindClip(const AnimationClip& clip) {
    const std::int32_t id = clip.instanceId();
    const auto count = static_cast<std::uint32_t>(clip.bones.size());
    for (size_t c = 0; c < clipKeys_.size(); ++c) {
        if (clipKeys_[c].first != id) continue;
        if (clipKeys_[c].second == count) return clipBones_[c];
        // The clip changed its curves since it was bound: bound again below.
        clipKeys_.erase(clipKeys_.begin() + static_cast<std::ptrdiff_t>(c));
        // Both vectors lose the same position, as clipKeys_[c] describes clipBones_[c].
        clipBones_.erase(clipBones_.begin() + static_cast<std::ptrdiff_t>(c));
        break;
    }
    std::vector<int> bound;
    for (const auto& curves : clip.bones) {
        const int i = bindPath(curves.path);
        bound.push_back(i);
        // The flag gives a bone one scale slot even when several clips scale it.
        if (i >= 0 && curves.hasScale && !bones_[static_cast<size_t>(i)].animatesScale) {
            Bone& bone = bones_[static_cast<size_t>(i)];
            bone.animatesScale = true;
            // A pose under way has this bone at its bind scale still, as every other.
            ScaleSlot s;
            s.bone = i;
            s.bind = bone.bindScale;
            s.value = bone.bindScale;
            // Inserting in bone order keeps scale_ sorted, which scaleOf's search and writePose's
            // single forward walk both need.
            auto at = std::upper_bound(scale_.begin(), scale_.end(), i,
                                       [](int b, const ScaleSlot& x) { return b < x.bone; });
            scale_.insert(at, s);
        }
    }
    clipKeys_.emplace_back(id, count);
    clipBones_.push_back(std::move(bound));
    return clipBones_.back();
}

void PoseBinding::beginPose() {
    for (Slot& s : slots_) {
        s.position = s.bindPosition;
        s.rotation = s.bindRotation;
    }
    for (ScaleSlot& s : scale_) s.value = s.bind;
    posed_ = slots_.size();
    floatValues_.clear();
}

void PoseBinding::beginLayer() {
    // Called for its effect: it zeroes the buffer and claims it for this binding. Scale and float
    // sums are kept in the binding itself and are cleared separately below.
    layerSums(true);
    for (ScaleSlot& s : scale_) {
        s.sum = Vector3();
        s.weight = 0.0f;
    }
    floatAccum_.clear();
}

void PoseBinding::addClip(const AnimationClip& clip, float time, float weight, bool additive) {
    // Written as a negated test so that a NaN weight is turned away too.
    if (!(weight > 0.0f)) return;
    // Binding must come before the sums are fetched: it may add bones, and layerSums then grows
    // the buffer to cover their indexes.
    const std::vector<int>& map = bindClip(clip);
    std::vector<Accum>& sums = layerSums(false);
    if (posed_ < slots_.size()) beginPose();
    for (size_t c = 0; c < clip.bones.size(); ++c) {
        const int i = map[c];
        if (i < 0) continue;
        const auto& curves = clip.bones[c];
        Accum& a = sums[static_cast<size_t>(i)];
        if (curves.hasPosition) {
            Vector3 p = sample3(curves.position, time);
            if (additive) p = p - sample3(curves.position, 0.0f);
            a.position = a.position + p * weight;
            a.positionWeight += weight;
        }
        if (curves.hasRotation) {
            Quaternion q = sampleEuler(curves.rotation, time);
            // The turn since the first frame, in that frame's own axes: 10 degrees then and 25 now
            // about one axis gives 15. endLayer multiplies it on the right of the pose to match.
            if (additive) q = Quaternion::inverse(sampleEuler(curves.rotation, 0.0f)) * q;
            addRotation(a.rotation, q,
                        additive ? Quaternion::identity() : slots_[static_cast<size_t>(i)].rotation,
                        weight);
            a.rotationWeight += weight;
        }
        if (curves.hasScale) {
            // Relies on bindClip having made a scale slot when it bound this curve set.
            ScaleSlot& s = *scaleOf(static_cast<size_t>(i));
            Vector3 v = sample3(curves.scale, time);
            if (additive) v = v - sample3(curves.scale, 0.0f);
            s.sum = s.sum + v * weight;
            s.weight += weight;
        }
    }
    for (const auto& f : clip.floats) {
        float v = f.curve.evaluate(time);
        if (additive) v -= f.curve.evaluate(0.0f);
        // The first use of a name in a layer creates its entry with sum and weight at 0.
        auto& acc = floatAccum_[f.name];
        acc.first += v * weight;
        acc.second += weight;
    }
}

void PoseBinding::endLayer(float layerWeight, bool additive,
                           const std::vector<std::uint8_t>* mask) {
    if (!(layerWeight > 0.0f)) return;
    const std::vector<Accum>& sums = layerSums(false);
    const size_t n = std::min(sums.size(), posed_);
    // A zero entry shuts a bone out. Bones past the end of the mask count as included.
    auto masked = [mask](size_t i) { return mask && i < mask->size() && !(*mask)[i]; };
    for (size_t i = 0; i < n; ++i) {
        if (masked(i)) continue;
        const Accum& a = sums[i];
        Slot& out = slots_[i];
        if (additive) {
            // The sum already carries the clip weights, so unlike an override it is not divided by
            // them.
            if (a.positionWeight > 0.0f) out.position = out.position + a.position * layerWeight;
            if (a.rotationWeight > 0.0f) {
                // Normalizing the sum loses its weight, so rotationWeight puts it back: one clip
                // at weight 0.5 on a full layer applies half its turn.
                const Quaternion delta =
                    Quaternion::slerp(Quaternion::identity(), toRotation(a.rotation),
                                      layerWeight * std::min(a.rotationWeight, 1.0f));
                out.rotation = out.rotation * delta;
            }
            continue;
        }
        // Override: the layer's weighted average, faded in by the layer weight and by how much
        // of the layer's weight the bone received (a bone only one of two blended clips animates
        // keeps part of the pose below).
        if (a.positionWeight > 0.0f) {
            // If a single clip at weight 0.25 moves this bone on a full layer, the average is that
            // clip's whole sample and k is 0.25, so a quarter of the way is taken from the pose
            // below.
            const float k = layerWeight * std::min(a.positionWeight, 1.0f);
            out.position = Vector3::lerp(out.position, a.position / a.positionWeight, k);
        }
        if (a.rotationWeight > 0.0f) {
            const float k = layerWeight * std::min(a.rotationWeight, 1.0f);
            const Quaternion q = toRotation(a.rotation);
            out.rotation = k >= 1.0f ? q : Quaternion::slerp(out.rotation, q, k);
        }
    }
    for (ScaleSlot& s : scale_) {
        const auto i = static_cast<size_t>(s.bone);
        if (i >= n || masked(i) || !(s.weight > 0.0f)) continue;
        if (additive)
            s.value = s.value + s.sum * layerWeight;
        else
            s.value =
                Vector3::lerp(s.value, s.sum / s.weight, layerWeight * std::min(s.weight, 1.0f));
    }
    for (const auto& [name, acc] : floatAccum_) {
        if (!(acc.second > 0.0f)) continue;
        // A name not seen before in this pose starts at 0. Values 2 at weight 0.25 and 4 at 0.75
        // average 3.5, so a layer weight of 0.5 gives 1.75. The mask does not apply to floats.
        float& out = floatValues_[name];
        if (additive) {
            out += acc.first * layerWeight;
        } else {
            out += (acc.first / acc.second - out) * layerWeight * std::min(acc.second, 1.0f);
        }
    }
}

void PoseBinding::writePose() {
    const size_t n = std::min(slots_.size(), posed_);
    // Walks scale_ alongside the slots. Both are in bone order, so one pass finds every scale
    // without a search.
    auto scale = scale_.begin();
    // A bone's life block ends the transform's line of the local pose (transform.h): asking for
    // it a few bones ahead overlaps the misses of a skeleton whose transforms lie apart.
    constexpr size_t ahead = 4;
    for (size_t i = 0; i < n; ++i) {
        if (i + ahead < n) __builtin_prefetch(slots_[i + ahead].transform.lifeBlock());
        const Slot& out = slots_[i];
        Transform* t = out.transform.get();
        // Skipping a slot here may leave the scale position behind; the loop further down catches
        // it up at the next bone.
        if (!t) continue;
        // Unchanged values are skipped: writing marks the subtree's world pose dirty.
        const Vector3 p = out.position;
        const Quaternion q = out.rotation.normalized();
        const Vector3 lp = t->localPosition();
        const Quaternion lq = t->localRotation();
        if (p.x != lp.x || p.y != lp.y || p.z != lp.z || q.x != lq.x || q.y != lq.y ||
            q.z != lq.z || q.w != lq.w)
            t->setLocalPositionAndRotation(p, q);
        while (scale != scale_.end() && static_cast<size_t>(scale->bone) < i) ++scale;
        if (scale != scale_.end() && static_cast<size_t>(scale->bone) == i) {
            const Vector3 s = scale->value, ls = t->localScale();
            if (s.x != ls.x || s.y != ls.y || s.z != ls.z) t->setLocalScale(s);
        }
    }
}

}  // namespace engine
