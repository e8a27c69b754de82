// Sets an image to one of two colours; scene data binds the two operations to button events.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Image;
}

class touchButtonColorChangeSystem : public engine::Behaviour {
  public:
    Ref<engine::Image> mainImage;
    Color regularColor{0, 0, 0, 0};
    Color pressedColor{0, 0, 0, 0};

    void setRegularColor();
    void setPressedColor();

    const engine::MessageTable* messageTable() const override;
};
