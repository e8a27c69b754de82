/*
 * Prepares an audio element for each sound at start, then plays one shots from them on request. A
 * request either draws a category at random or names one, and both ways end in the same draw
 * within the category.
 */
#include "src/core/behaviours/sound/simpleSoundSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "src/core/audio/AudioPlayer.h"

void simpleSoundSystem::start() {
    InitializeAudioElements();
}

void simpleSoundSystem::InitializeAudioElements() {
    for (soundCategoryInfo& category : soundCategoryInfoList) {
        for (soundInfo& sound : category.soundInfoList) {
            // The loops go by reference so that these writes reach the stored elements. Unset
            // clips or sources leave the element's values alone.
            if (sound.soundClip) sound.soundClipAudioElement.clip = sound.soundClip;
            if (mainAudioSource) sound.soundClipAudioElement.audioSource = mainAudioSource;
        }
    }
}

void simpleSoundSystem::playRandomSoundOfCategory(soundCategoryInfo& category) {
    // An empty category plays nothing.
    if (category.soundInfoList.empty()) return;
    // The index is used without a further check, so the upper bound must be excluded: three sounds
    // need 0 to 2.
    const int index = engine::Random::range(0, static_cast<int>(category.soundInfoList.size()));
    Trelvik::Audio::AudioPlayer::PlayOneShot(
        &category.soundInfoList[static_cast<std::size_t>(index)].soundClipAudioElement,
        &sceneObject(), 1);
}

// The category is drawn first, so sounds are not equally likely. With even draws over two
// categories of one and four sounds, the single sound has a chance of 1/2 and the others 1/8 each.
void simpleSoundSystem::playRandomSound() {
    if (!soundsEnabled || soundCategoryInfoList.empty()) return;
    const int index = engine::Random::range(0, static_cast<int>(soundCategoryInfoList.size()));
    playRandomSoundOfCategory(soundCategoryInfoList[static_cast<std::size_t>(index)]);
}

// The first category with the name is used, even if it is empty. An unknown name plays nothing.
void simpleSoundSystem::playRandomSoundFromCategoryByName(const std::string& categoryName) {
    for (soundCategoryInfo& category : soundCategoryInfoList) {
        if (category.categoryName == categoryName) {
            playRandomSoundOfCategory(category);
            return;
        }
    }
}

const engine::MessageTable* simpleSoundSystem::messageTable() const {
    using S = simpleSoundSystem;
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("InitializeAudioElements", &S::InitializeAudioElements)
            .add("playRandomSound", &S::playRandomSound)
            .add("playRandomSoundFromCategoryByName", &S::playRandomSoundFromCategoryByName);
    return &table;
}
