/*
 * Plays hoverSound or clickSound as a one-shot through the shared clickSource; without a source,
 * both handlers do nothing.
 */
#include "src/mobile/shell/ButtonClicks.h"

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"

void ButtonClicks::onPointerEnter(engine::PointerEventData&) {
    if (engine::AudioSource* source = clickSource.get()) source->playOneShot(hoverSound.get());
}

void ButtonClicks::onPointerClick(engine::PointerEventData&) {
    if (engine::AudioSource* source = clickSource.get()) source->playOneShot(clickSound.get());
}
