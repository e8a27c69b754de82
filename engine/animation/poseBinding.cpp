#include "engine/animation/poseBinding.h"

#include <algorithm>

#include "engine/animation/animationClip.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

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

void addRotation(Vector4& sum, const Quaternion& q, const Quaternion& reference, float w) {
    // Same hemisphere as the reference, so opposite signs of one rotation do not cancel.
    const float s = Quaternion::dot(q, reference) < 0.0f ? -w : w;
    sum += Vector4(q.x * s, q.y * s, q.z * s, q.w * s);
}

Quaternion toRotation(const Vector4& v) {
    const Quaternion q(v.x, v.y, v.z, v.w);
    return q.magnitude() > 1e-12f ? q.normalized() : Quaternion::identity();
}

}  // namespace

void PoseBinding::reset(Transform* root, bool forgetBindPoses) {
    if (forgetBindPoses || root != root_.get()) savedBind_.clear();
    root_ = root;
    bones_.clear();
    bind_.clear();
    drive_.clear();
    byPath_.clear();
    clips_.clear();
}

int PoseBinding::bindTransform(Transform& bone) {
    Transform* root = root_.get();
    if (!root || &bone == root || !bone.isChildOf(*root)) return -1;
    std::string path = pathBelow(*root, bone);
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Bone b;
    b.transform = &bone;
    b.path = path;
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
    bind_.push_back(saved->second);
    drive_.push_back({b.transform, false});
    bones_.push_back(std::move(b));
    byPath_.emplace(std::move(path), index);
    return index;
}

int PoseBinding::bindPath(const std::string& path) {
    if (auto it = byPath_.find(path); it != byPath_.end()) return it->second;
    Transform* root = root_.get();
    if (!root || path.empty()) return -1;
    Transform* bone = root->find(path);
    return bone ? bindTransform(*bone) : -1;
}

const std::vector<int>& PoseBinding::bindClip(const AnimationClip& clip) {
    for (ClipBinding& c : clips_)
        if (c.clipId == clip.instanceId() && c.curveCount == clip.bones.size()) return c.bones;
    std::erase_if(clips_, [&](const ClipBinding& c) { return c.clipId == clip.instanceId(); });
    ClipBinding binding;
    binding.clipId = clip.instanceId();
    binding.curveCount = static_cast<std::uint32_t>(clip.bones.size());
    for (const auto& curves : clip.bones) {
        const int i = bindPath(curves.path);
        binding.bones.push_back(i);
        if (i >= 0 && curves.hasScale) {
            bones_[static_cast<size_t>(i)].animatesScale = true;
            drive_[static_cast<size_t>(i)].animatesScale = true;
        }
    }
    clips_.push_back(std::move(binding));
    return clips_.back().bones;
}

void PoseBinding::beginPose() {
    const size_t n = bones_.size();
    outPosition_.resize(n);
    outRotation_.resize(n);
    outScale_.resize(n);
    accum_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        outPosition_[i] = bind_[i].position;
        outRotation_[i] = bind_[i].rotation;
        outScale_[i] = bind_[i].scale;
    }
    floatValues_.clear();
}

void PoseBinding::beginLayer() {
    accum_.assign(bones_.size(), Accum{});
    floatAccum_.clear();
}

void PoseBinding::addClip(const AnimationClip& clip, float time, float weight, bool additive) {
    if (!(weight > 0.0f)) return;
    const std::vector<int>& map = bindClip(clip);
    if (accum_.size() < bones_.size()) accum_.resize(bones_.size());
    if (outPosition_.size() < bones_.size()) beginPose();
    for (size_t c = 0; c < clip.bones.size(); ++c) {
        const int i = map[c];
        if (i < 0) continue;
        const auto& curves = clip.bones[c];
        Accum& a = accum_[static_cast<size_t>(i)];
        if (curves.hasPosition) {
            Vector3 p = sample3(curves.position, time);
            if (additive) p = p - sample3(curves.position, 0.0f);
            a.position = a.position + p * weight;
            a.positionWeight += weight;
        }
        if (curves.hasRotation) {
            Quaternion q = sampleEuler(curves.rotation, time);
            if (additive) q = Quaternion::inverse(sampleEuler(curves.rotation, 0.0f)) * q;
            addRotation(a.rotation, q,
                        additive ? Quaternion::identity() : outRotation_[static_cast<size_t>(i)],
                        weight);
            a.rotationWeight += weight;
        }
        if (curves.hasScale) {
            Vector3 s = sample3(curves.scale, time);
            if (additive) s = s - sample3(curves.scale, 0.0f);
            a.scale = a.scale + s * weight;
            a.scaleWeight += weight;
        }
    }
    for (const auto& f : clip.floats) {
        float v = f.curve.evaluate(time);
        if (additive) v -= f.curve.evaluate(0.0f);
        auto& acc = floatAccum_[f.name];
        acc.first += v * weight;
        acc.second += weight;
    }
}

void PoseBinding::endLayer(float layerWeight, bool additive,
                           const std::vector<std::uint8_t>* mask) {
    if (!(layerWeight > 0.0f)) return;
    const size_t n = std::min(accum_.size(), outPosition_.size());
    for (size_t i = 0; i < n; ++i) {
        if (mask && i < mask->size() && !(*mask)[i]) continue;
        const Accum& a = accum_[i];
        if (additive) {
            if (a.positionWeight > 0.0f)
                outPosition_[i] = outPosition_[i] + a.position * layerWeight;
            if (a.rotationWeight > 0.0f) {
                const Quaternion delta =
                    Quaternion::slerp(Quaternion::identity(), toRotation(a.rotation),
                                      layerWeight * std::min(a.rotationWeight, 1.0f));
                outRotation_[i] = outRotation_[i] * delta;
            }
            if (a.scaleWeight > 0.0f) outScale_[i] = outScale_[i] + a.scale * layerWeight;
            continue;
        }
        // Override: the layer's weighted average, faded in by the layer weight and by how much
        // of the layer's weight the bone received (a bone only one of two blended clips animates
        // keeps part of the pose below).
        if (a.positionWeight > 0.0f) {
            const float k = layerWeight * std::min(a.positionWeight, 1.0f);
            outPosition_[i] = Vector3::lerp(outPosition_[i], a.position / a.positionWeight, k);
        }
        if (a.rotationWeight > 0.0f) {
            const float k = layerWeight * std::min(a.rotationWeight, 1.0f);
            const Quaternion q = toRotation(a.rotation);
            outRotation_[i] = k >= 1.0f ? q : Quaternion::slerp(outRotation_[i], q, k);
        }
        if (a.scaleWeight > 0.0f) {
            const float k = layerWeight * std::min(a.scaleWeight, 1.0f);
            outScale_[i] = Vector3::lerp(outScale_[i], a.scale / a.scaleWeight, k);
        }
    }
    for (const auto& [name, acc] : floatAccum_) {
        if (!(acc.second > 0.0f)) continue;
        float& out = floatValues_[name];
        if (additive) {
            out += acc.first * layerWeight;
        } else {
            out += (acc.first / acc.second - out) * layerWeight * std::min(acc.second, 1.0f);
        }
    }
}

void PoseBinding::writePose() {
    const size_t n = std::min(drive_.size(), outPosition_.size());
    for (size_t i = 0; i < n; ++i) {
        Transform* t = drive_[i].transform.get();
        if (!t) continue;
        // Unchanged values are skipped: writing marks the subtree's world pose dirty.
        const Vector3 p = outPosition_[i];
        const Quaternion q = outRotation_[i].normalized();
        const Vector3 lp = t->localPosition();
        const Quaternion lq = t->localRotation();
        if (p.x != lp.x || p.y != lp.y || p.z != lp.z || q.x != lq.x || q.y != lq.y ||
            q.z != lq.z || q.w != lq.w)
            t->setLocalPositionAndRotation(p, q);
        if (drive_[i].animatesScale) {
            const Vector3 s = outScale_[i], ls = t->localScale();
            if (s.x != ls.x || s.y != ls.y || s.z != ls.z) t->setLocalScale(s);
        }
    }
}

}  // namespace engine
