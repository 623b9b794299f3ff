/*
 * Turns a WAV or OGG Vorbis file into an AudioClip of float samples. LoadAudioClip checks the
 * file, picks a decoder by extension and adds the path to any error the decoder reports. Both
 * decoders scale integer samples to the range -1 to 1, copy them into a vector and free the
 * library's buffer before returning.
 */
#include "engine/audio/AudioClipLoader.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {
namespace {

// Keeps the leading dot, so "Hit.WAV" gives ".wav". The unsigned char parameter matters because
// std::tolower is undefined for negative values.
std::string LowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// Copies the bytes because the sample may not be aligned for T, which a pointer cast would
// require.
template <typename T>
T ReadLittle(const Uint8* bytes) {
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;  // the build targets little-endian machines, as SDL's *LSB formats are
}

AudioClipLoadResult LoadWav(const std::string& path, const std::string& name) {
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &spec, &buffer, &length) == nullptr) {
        return {nullptr, std::string("cannot read WAV: ") + SDL_GetError()};
    }
    const int bytesPerSample = SDL_AUDIO_BITSIZE(spec.format) / 8;
    // Counts single samples over all channels, not frames.
    const std::size_t count = bytesPerSample > 0 ? length / static_cast<Uint32>(bytesPerSample) : 0;
    std::vector<float> samples(count);
    // An unknown format ends the loop through this flag instead of a return, so the buffer is
    // still freed below.
    bool supported = true;
    for (std::size_t i = 0; i < count && supported; ++i) {
        const Uint8* at = buffer + i * static_cast<std::size_t>(bytesPerSample);
        switch (spec.format) {
            // Unsigned 8-bit audio has its silence at 128: 0 becomes -1, 128 becomes 0 and 255
            // about 0.99.
            case AUDIO_U8: samples[i] = (static_cast<float>(*at) - 128.0f) / 128.0f; break;
            case AUDIO_S8: samples[i] = static_cast<float>(static_cast<Sint8>(*at)) / 128.0f; break;
            case AUDIO_S16LSB: samples[i] = static_cast<float>(ReadLittle<Sint16>(at)) / 32768.0f; break;
            // Divides in double because a float cannot hold every 32-bit integer exactly.
            case AUDIO_S32LSB: samples[i] = static_cast<float>(static_cast<double>(ReadLittle<Sint32>(at)) / 2147483648.0); break;
            case AUDIO_F32LSB: samples[i] = ReadLittle<float>(at); break;
            default: supported = false; break;
        }
    }
    SDL_FreeWAV(buffer);
    if (!supported) return {nullptr, "unsupported WAV sample format"};
    return {std::make_shared<AudioClip>(name, spec.freq, spec.channels, std::move(samples)), ""};
}

AudioClipLoadResult LoadOgg(const std::string& path, const std::string& name) {
    int channels = 0;
    int rate = 0;
    short* decoded = nullptr;
    // Returns the frames per channel, or a negative number on failure. The decoded buffer is
    // allocated with malloc and belongs to the caller, hence std::free below.
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &decoded);
    if (frames < 0 || decoded == nullptr) return {nullptr, "cannot decode OGG Vorbis"};
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>(decoded[i]) / 32768.0f;
    std::free(decoded);
    return {std::make_shared<AudioClip>(name, rate, channels, std::move(samples)), ""};
}

}  // namespace

// Failures come back as a null clip with an error text. The clip is named after the file without
// folder or extension, so "sfx/hit.wav" becomes "hit".
AudioClipLoadResult LoadAudioClip(const std::string& path) {
    std::error_code ignored;
    // The error_code overload keeps an unreadable path from throwing; it simply counts as no such
    // file.
    if (!std::filesystem::is_regular_file(path, ignored)) return {nullptr, "no such file: " + path};
    const std::string name = std::filesystem::path(path).stem().string();
    const std::string extension = LowerExtension(path);
    AudioClipLoadResult result;
    if (extension == ".wav") {
        result = LoadWav(path, name);
    } else if (extension == ".ogg") {
        result = LoadOgg(path, name);
    } else {
        return {nullptr, "unknown audio format '" + extension + "': " + path};
    }
    // The early returns already include the path, so it is added only to decoder errors.
    if (!result.Ok()) result.error += " (" + path + ")";
    return result;
}

}  // namespace engine
