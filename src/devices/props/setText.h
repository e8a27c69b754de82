// A sign whose world text shows the text of its text component, with "|" as a line break. When
// the sign has a trigger, the text shows only while the player stands in it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Renderer;
class Text;
}  // namespace engine

class setText : public engine::Behaviour {
  public:
    bool editingText = false;
    bool showGizmo = false;
    // The world text drawn on the sign, and the text component it is written from.
    Ref<engine::Text> textMesh;
    Ref<engine::Text> text;
    Ref<engine::Renderer> mainMeshRenderer;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // The sign's text with each "|" turned into a line break.
    static std::string signText(const std::string& raw);

  private:
    void showRenderer(bool state);
};
