/*
 * Forwards listener settings and registration to the current engine's audio system, which holds
 * the state. Without an engine the getters report volume 1, not paused and no active listener, and
 * the setters do nothing.
 */
#include "engine/audio/audioListener.h"

#include "engine/audio/audioSystem.h"
#include "engine/core/engine.h"

namespace engine {

float AudioListener::volume() {
    Engine* engine = Engine::current();
    return engine ? engine->system<AudioSystem>().listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float volume) {
    if (Engine* engine = Engine::current()) engine->system<AudioSystem>().setListenerVolume(volume);
}

bool AudioListener::pause() {
    Engine* engine = Engine::current();
    return engine && engine->system<AudioSystem>().listenerPaused();
}

void AudioListener::setPause(bool paused) {
    if (Engine* engine = Engine::current()) engine->system<AudioSystem>().setListenerPaused(paused);
}

AudioListener* AudioListener::active() {
    Engine* engine = Engine::current();
    return engine ? engine->system<AudioSystem>().activeListener() : nullptr;
}

// Enabling and disabling must stay paired, so that the audio system does not keep a reference to a
// listener that is no longer enabled.
void AudioListener::onEnable() {
    if (Engine* engine = Engine::current()) engine->system<AudioSystem>().addListener(*this);
}

void AudioListener::onDisable() {
    if (Engine* engine = Engine::current()) engine->system<AudioSystem>().removeListener(*this);
}

}  // namespace engine
