// The character's shared attachment-editor UI: the templates the editor clones for each weapon,
// the hover panel and the camera that draws first-person weapons. It has no logic of its own.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class weaponsAttachmentUIManager : public engine::Behaviour {
  public:
    Ref<SceneObject> attachmentInfoGameObject;
    Ref<SceneObject> attachmentSlotGameObject;
    Ref<SceneObject> weaponAttachmentsMenu;
    Ref<Transform> attachmentHoverInfoPanelGameObject;
    Ref<engine::Text> attachmentHoverInfoText;
    Ref<Camera> weaponsCamera;
};
