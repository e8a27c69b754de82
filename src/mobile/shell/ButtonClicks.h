// Menu button sounds: one clip when the pointer comes over the button, another on a click.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/eventHandlers.h"
#include "src/prelude.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

class ButtonClicks : public engine::Behaviour,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerClickHandler {
  public:
    Ref<engine::AudioSource> clickSource;
    Ref<engine::AudioClip> hoverSound;
    Ref<engine::AudioClip> clickSound;

    void onPointerEnter(engine::PointerEventData& eventData) override;
    void onPointerClick(engine::PointerEventData& eventData) override;
};
