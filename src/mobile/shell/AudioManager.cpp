/*
 * At start the stored volumes are applied to the mixer and shown on the sliders, whose handlers
 * then call the Set methods. Those apply each new value and write it to the preferences only when
 * it differs from the last one applied. The Apply methods touch just the mixer and the remembered
 * value.
 */
#include "src/mobile/shell/AudioManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audioMixer.h"
#include "engine/core/messageTable.h"
#include "engine/io/preferences.h"
#include "engine/ui/slider.h"

namespace {

// The tolerance is relative, a millionth of the larger value: 0.5 and 0.5000001 count as equal,
// 0.5 and 0.51 do not.
bool differs(float a, float b) {
    return std::fabs(a - b) > 1e-6f * std::max({1e-30f, std::fabs(a), std::fabs(b)});
}

}  // namespace

// Negative input is raised to 0 before the square root, which would otherwise give NaN, and input
// above 1 is held at 0 dB.
float AudioManager::VolumeToDb(float volume) {
    return 80 * std::min(1.0f, std::sqrt(std::max(0.0f, volume))) - 80;
}

void AudioManager::ApplyMusicVolume(float volume) {
    if (audioMixer) audioMixer->setFloat(MUSIC_KEY, VolumeToDb(volume));
    lastMusicVolume = volume;
}

void AudioManager::ApplySfxVolume(float volume) {
    if (audioMixer) audioMixer->setFloat(SFX_KEY, VolumeToDb(volume));
    lastSfxVolume = volume;
}

void AudioManager::SetMusicVolume(float volume) {
    // Must be worked out before ApplyMusicVolume, which overwrites lastMusicVolume; afterwards the
    // two would always match and nothing would be stored.
    const bool changed = differs(volume, lastMusicVolume);
    ApplyMusicVolume(volume);
    if (!changed) return;
    engine::Preferences::setFloat(MUSIC_KEY, volume);
    engine::Preferences::save();
}

void AudioManager::SetSfxVolume(float volume) {
    const bool changed = differs(volume, lastSfxVolume);
    ApplySfxVolume(volume);
    if (!changed) return;
    engine::Preferences::setFloat(SFX_KEY, volume);
    engine::Preferences::save();
}

void AudioManager::start() {
    // A volume that was never stored reads as 1, which is 0 dB.
    const float music = engine::Preferences::getFloat(MUSIC_KEY, 1);
    const float sfx = engine::Preferences::getFloat(SFX_KEY, 1);
    ApplyMusicVolume(music);
    ApplySfxVolume(sfx);
    // The sliders show the volumes before their handlers are bound, so starting writes nothing.
    if (musicSlider) {
        musicSlider->setValue(music);
        musicSlider->onValueChanged.addListener([this](float v) { SetMusicVolume(v); });
    }
    if (sfxSlider) {
        sfxSlider->setValue(sfx);
        sfxSlider->onValueChanged.addListener([this](float v) { SetSfxVolume(v); });
    }
}

const engine::MessageTable* AudioManager::messageTable() const {
    // Built on the first call and shared by all instances, starting from the base class's entries.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("SetMusicVolume", &AudioManager::SetMusicVolume)
            .add("SetSfxVolume", &AudioManager::SetSfxVolume);
    return &table;
}
