/*
 * Adds up a step along the object's own axes for each held movement key and shifts its local
 * position once per frame.
 */
#include "src/mobile/shell/PlayerMove.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/mobile/shell/GameInput.h"

void PlayerMove::update() {
    GameInput* keys = GameInput::Key();
    if (!keys) return;
    const float step = speed * engine::Time::deltaTime();
    engine::Transform& t = transform();
    engine::Vector3 move;
    // Opposite keys cancel out; at speed 20 a 0.02 s frame moves 0.4 per held key.
    if (keys->GetKey("Forward")) move += t.forward() * step;
    if (keys->GetKey("Back")) move -= t.forward() * step;
    if (keys->GetKey("Right")) move += t.right() * step;
    if (keys->GetKey("Left")) move -= t.right() * step;
    t.setLocalPosition(t.localPosition() + move);
}
