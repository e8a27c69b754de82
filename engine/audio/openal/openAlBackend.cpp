/*
 * Turns the list of voices handed over each frame into playing AL sources. submit matches the
 * listed voices to the sources it already holds, starts one for each new playable voice, refreshes
 * pan, gain, pitch and looping, and removes those no longer listed. Clip samples are converted
 * once by bufferFor, and the buffers then stay until the backend is destroyed. AL calls act on
 * whichever context is current, so submit, render and the destructor each make this backend's own
 * context current first.
 */
#include "engine/audio/openal/openAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioListener.h"
#include "engine/audio/audioSource.h"
#include "engine/audio/openal/soundLibraryLog.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

// alcGetError needs the device still open, so the factories build this text before their return
// destroys the half-made backend.
std::string alcFailure(ALCdevice* device, const char* step) {
    char text[96];
    std::snprintf(text, sizeof text, "OpenAL: %s failed (error 0x%04x)", step,
                  device ? alcGetError(device) : 0);
    return text;
}

// Left (-1) to right (1) of the listener, blended from the voice's stereo pan toward the
// direction of its source by the source's spatial blend.
float panFor(const AudioVoice& v, const AudioSource* source, const AudioListener* listener) {
    // Without a source, a listener or any spatial blend there is no direction to mix in, so the
    // voice's own pan stands.
    if (!source || !listener || source->spatialBlend() <= 0.0f) return v.pan;
    const Transform& ear = listener->transform();
    Vector3 to = source->transform().position() - ear.position();
    const float distance = to.magnitude();
    float side = 0.0f;
    // The cosine between the direction to the source and the listener's right: a source 3 to the
    // right and 4 ahead gives 3 / 5 = 0.6. At nearly zero distance there is no direction, and side
    // stays 0, the centre.
    if (distance > 1e-4f) side = Vector3::dot(to * (1.0f / distance), ear.right());
    const float s = std::clamp(source->spatialBlend(), 0.0f, 1.0f);
    return std::clamp(v.pan * (1.0f - s) + side * s, -1.0f, 1.0f);
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::create(std::string& error) {
    // A machine without a sound card gets the one warning of the caller, not the libraries'.
    SoundLibraryLog::quiet();
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "OpenAL: no output device could be opened";
        return nullptr;
    }
    // From here the backend owns the device, so each early return below closes it, and the context
    // if there is one, through the destructor.
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
    b->device_ = device;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        error = alcFailure(device, "alcCreateContext");
        return nullptr;
    }
    b->context_ = context;
    if (!b->makeCurrent()) {
        error = alcFailure(device, "alcMakeContextCurrent");
        return nullptr;
    }
    ALCint rate = 0;
    // A real device settles its own rate, so it is asked for; the loopback device is told its rate
    // instead.
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    b->sampleRate_ = rate;
    return b;
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::createLoopback(int sampleRate, std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL: the loopback extension (ALC_SOFT_loopback) is missing";
        return nullptr;
    }
    // Extension functions are looked up at run time, since a library without the extension doesn't
    // have them.
    auto openLoopback = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (!openLoopback || !renderSamples) {
        error = "OpenAL: the loopback functions cannot be found";
        return nullptr;
    }
    ALCdevice* device = openLoopback(nullptr);
    if (!device) {
        error = "OpenAL: no loopback device could be opened";
        return nullptr;
    }
    std::unique_ptr<OpenAlBackend> b(new OpenAlBackend());
    b->device_ = device;
    b->loopback_ = true;
    // Kept as a plain pointer so that the header needs no AL types; render casts it back.
    b->renderSamples_ = reinterpret_cast<void*>(renderSamples);
    // Plain stereo panning: no head-related filtering, so left and right levels follow the pan.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_SHORT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        error = alcFailure(device, "alcCreateContext(loopback)");
        return nullptr;
    }
    b->context_ = context;
    if (!b->makeCurrent()) {
        error = alcFailure(device, "alcMakeContextCurrent");
        return nullptr;
    }
    b->sampleRate_ = sampleRate;
    return b;
}

OpenAlBackend::~OpenAlBackend() {
    if (context_ && makeCurrent()) {
        // Sources go before buffers: AL refuses to delete a buffer that a source still uses.
        for (auto& [key, v] : voices_) alDeleteSources(1, &v.source);
        for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    }
    // The context is released before it is destroyed, and destroyed before its device closes.
    // Either may be null when a factory gave up halfway.
    alcMakeContextCurrent(nullptr);
    if (context_) alcDestroyContext(static_cast<ALCcontext*>(context_));
    if (device_) alcCloseDevice(static_cast<ALCdevice*>(device_));
}

bool OpenAlBackend::makeCurrent() {
    return alcMakeContextCurrent(static_cast<ALCcontext*>(context_)) == ALC_TRUE;
}

unsigned OpenAlBackend::bufferFor(const AudioClip& clip) {
    auto it = buffers_.find(clip.instanceId());
    if (it != buffers_.end()) return it->second;
    const int channels = clip.channels();
    std::vector<float> data(size_t(std::max(0, clip.samples())) * size_t(std::max(0, channels)));
    if (channels < 1 || channels > 2 || clip.samples() <= 0 || clip.frequency() <= 0 ||
        !clip.getData(data, 0)) {
        Debug::logWarning("OpenAL: clip \"" + clip.name() + "\" has " + std::to_string(channels) +
                          " channels; only mono and stereo play");
        // The 0 is remembered too, so an unplayable clip is read and warned about once, not on
        // every frame.
        buffers_[clip.instanceId()] = 0;
        return 0;
    }
    std::vector<std::int16_t> pcm(data.size());
    // Clamped before scaling, as a louder sample would overflow 16 bits: 1.5 becomes 32767, 0.5
    // becomes 16384 and -1 becomes -32767.
    for (size_t i = 0; i < data.size(); ++i)
        pcm[i] = std::int16_t(std::lround(std::clamp(data[i], -1.0f, 1.0f) * 32767.0f));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // AL copies the samples, so pcm can go when this function returns.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, pcm.data(),
                 ALsizei(pcm.size() * sizeof(std::int16_t)), clip.frequency());
    buffers_[clip.instanceId()] = buffer;
    return buffer;
}

void OpenAlBackend::submit(const std::vector<AudioVoice>& voices, double dspTime) {
    if (!makeCurrent()) return;
    for (auto& [key, v] : voices_) v.seen = false;
    // Voices carry only the id of their source; the position needed for panning comes from the
    // live object, found through this map.
    std::unordered_map<int, const AudioSource*> sources;
    for (AudioSource* s : findObjectsOfType<AudioSource>()) sources[s->instanceId()] = s;
    const AudioListener* listener = AudioListener::active();

    std::unordered_map<std::int64_t, int> ordinal;
    for (const AudioVoice& v : voices) {
        if (!v.clip) continue;
        // A voice is known by its source, its clip and its place among that pair's voices.
        const std::int64_t pair = (std::int64_t(v.sourceId) << 32) ^ v.clip->instanceId();
        // Two one-shots of one clip from the same source share the pair and get ordinals 0 and 1,
        // hence two AL sources.
        const std::int64_t key = pair * 31 + ordinal[pair]++;
        Voice& voice = voices_[key];
        // Marked even if the clip turns out unplayable; such an entry keeps source 0 and goes when
        // its voice leaves the list.
        voice.seen = true;
        if (!voice.source) {
            const ALuint buffer = bufferFor(*v.clip);
            if (!buffer) continue;
            alGenSources(1, &voice.source);
            alSourcei(voice.source, AL_BUFFER, ALint(buffer));
            // Positions are relative to the listener and rolloff is off, because the gain already
            // includes distance; AL would otherwise apply it a second time.
            alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0.0f);
            // The start offset is set only once; afterwards AL advances the playback itself.
            alSourcef(voice.source, AL_SEC_OFFSET, float(std::max(0.0, v.position)));
            voice.clip = v.clip;
        }
        auto found = sources.find(v.sourceId);
        const float pan = panFor(v, found == sources.end() ? nullptr : found->second, listener);
        // On a circle in front of the listener: -1 hard left, 1 hard right.
        alSource3f(voice.source, AL_POSITION, pan, 0.0f, -std::sqrt(1.0f - pan * pan));
        alSourcef(voice.source, AL_GAIN, std::max(0.0f, v.gain));
        // AL accepts only positive pitch, so the sign is dropped and a pitch of 0 becomes 0.01.
        alSourcef(voice.source, AL_PITCH, std::clamp(std::abs(v.pitch), 0.01f, 3.0f));
        alSourcei(voice.source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
        ALint state = 0;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // Playing a source that already plays would restart it from the beginning, so only one in
        // another state is started.
        if (state != AL_PLAYING) alSourcePlay(voice.source);
    }
    // Voices the game no longer sounds (stopped, paused, finished) stop here.
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (!it->second.seen) {
            if (it->second.source) {
                alSourceStop(it->second.source);
                alDeleteSources(1, &it->second.source);
            }
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
    (void)dspTime;
}

bool OpenAlBackend::render(int frames, std::vector<std::int16_t>& out) {
    if (!loopback_ || frames <= 0 || !makeCurrent()) return false;
    const size_t start = out.size();
    // Appends after what out already holds, two samples per frame: 480 frames add 960 values. When
    // render returns false, out is unchanged.
    out.resize(start + size_t(frames) * 2);
    reinterpret_cast<LPALCRENDERSAMPLESSOFT>(renderSamples_)(static_cast<ALCdevice*>(device_),
                                                             out.data() + start, frames);
    return true;
}

}  // namespace engine
