/*
 * Each operation writes its stored colour to the image at once, with no fade and no record of the
 * press, and does nothing when the image is gone; the message table makes both callable by name.
 */
#include "src/input/touch/touchButtonColorChangeSystem.h"

#include "engine/core/messageTable.h"
#include "engine/ui/image.h"

void touchButtonColorChangeSystem::setRegularColor() {
    if (engine::Image* image = mainImage.get()) image->color = regularColor;
}

void touchButtonColorChangeSystem::setPressedColor() {
    if (engine::Image* image = mainImage.get()) image->color = pressedColor;
}

const engine::MessageTable* touchButtonColorChangeSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setRegularColor", &touchButtonColorChangeSystem::setRegularColor)
            .add("setPressedColor", &touchButtonColorChangeSystem::setPressedColor);
    return &table;
}
