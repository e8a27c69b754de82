// The scene's tyre marks: a fixed ring of mark sections that wheeled vehicles add to while their
// wheels slip, drawn as one strip mesh in world space. After each frame in which sections were
// added the mesh is rebuilt once, every pair of consecutive sections of a trail a quad. Once the
// ring is full the oldest sections are overwritten.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/vector4.h"
#include "src/prelude.h"

namespace engine {
class Mesh;
}

class skidsManager : public engine::Behaviour {
  public:
    struct markSection {
        Vector3 position;
        Vector3 normal;
        engine::Vector4 tangent;
        Vector3 positionLeft;
        Vector3 positionRight;
        float intensity = 0;
        int lastIndex = 0;
    };

    bool skidsEnabled = true;
    int maxMarks = 1000;
    float markWidth = 0.3f;
    float groundOffset = 0.02f;
    float minDistance = 0.1f;
    // Carries the mesh filter that shows the marks.
    Ref<SceneObject> originalMesh;

    std::vector<markSection> skidmarks;
    bool updated = false;
    int numMarks = 0;
    Ref<engine::Mesh> currentMesh;

    void start() override;
    void lateUpdate() override;

    // Adds a section and returns its index, or -1 when nothing was added. Pass the returned index
    // back as `lastIndex` for the same wheel, and -1 to start a new trail.
    int AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex);
    void setSkidsEnabledState(bool state) { skidsEnabled = state; }
    // The number of quads the last rebuild drew.
    int quadCount() const { return quads_; }

  private:
    void rebuild();
    std::size_t slotOf(int index) const;
    int quads_ = 0;
};
