/*
 * Turns two tables of numbers into surface assets, each with a noise texture, a particle burst and
 * six sets of sounds. A recipe function supplies the table, Build makes the SurfaceInfo from it,
 * and registration stores the result under a path made from the surface's name. Loading uses the
 * same path helper, so a surface is found by the name it was registered with, provided
 * registration came first.
 */
#include "content/surfaces/SurfaceAssets.h"

#include <array>
#include <string>
#include <vector>

#include "content/surfaces/SurfaceBurst.h"
#include "core/surfaces/SurfaceManager.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/resources/LoadResource.h"
#include "engine/resources/Resources.h"

namespace Kestrel::Content {
namespace {

using engine::AudioClipSynth::Waveform;

// One generated sound: a decaying noise burst (grit, concrete) or a falling
// tone (a hollow knock, wood), in a few variations so repeats differ.
struct SoundRecipe {
    // Noise uses the seed and ignores the frequency and waveform fields; Tone uses those fields
    // and ignores the seed.
    enum class Kind { Noise, Tone };
    const char* name;
    Kind kind = Kind::Noise;
    float seconds = 0.1f;
    float amplitude = 0.5f;
    // The number of clips made. A recipe row that stops before this value gets 3.
    int variations = 3;
    // Tones only; each variation starts a little higher.
    float frequency = 0.0f;
    float endFrequency = 0.0f;
    Waveform waveform = Waveform::Sine;
};

// In the order of SurfaceEffectType, SoftFootstep to Stab.
using SoundSet = std::array<SoundRecipe, kSurfaceEffectKindsWithEffects>;

struct SurfaceRecipe {
    const char* name;
    engine::Color textureLow;
    engine::Color textureHigh;
    // Pixels per noise cell: fine grit for concrete, long grain for wood.
    float textureCell;
    engine::Color burstColor;
    // Position decides which effect a row belongs to, and Build lists the effects in the same
    // order. Reordering one without the other still compiles but gives, say, a slash the sound of
    // a stab. Each row must be filled, because an omitted one has a null name.
    SoundSet sounds;
    // Noise seeds of this surface start here, so two surfaces never share a clip.
    std::uint32_t seedBase;
};

constexpr float kToneStepUp = 0.08f;
// Pixels along each side. Concrete's cell of 4 gives 16 cells across, wood's cell of 12 a little
// over 5.
constexpr int kTextureSize = 64;

SurfaceRecipe ConcreteRecipe() {
    using K = SoundRecipe::Kind;
    return {.name = ConcreteSurfaceName,
            .textureLow = {0.42f, 0.42f, 0.44f},
            .textureHigh = {0.62f, 0.62f, 0.64f},
            .textureCell = 4.0f,
            .burstColor = {0.7f, 0.7f, 0.68f},
            .sounds = {{
                {"Concrete Soft Step", K::Noise, 0.07f, 0.22f},
                {"Concrete Hard Step", K::Noise, 0.09f, 0.35f},
                {"Concrete Fall Impact", K::Noise, 0.3f, 0.7f, 2},
                {"Concrete Bullet Hit", K::Noise, 0.12f, 0.6f},
                {"Concrete Slash", K::Noise, 0.18f, 0.4f, 2},
                {"Concrete Stab", K::Noise, 0.1f, 0.45f, 2},
            }},
            .seedBase = 100};
}

// The slash is the one noise row here, so it is the one wood sound that uses a seed.
SurfaceRecipe WoodRecipe() {
    using K = SoundRecipe::Kind;
    return {.name = WoodSurfaceName,
            .textureLow = {0.36f, 0.22f, 0.1f},
            .textureHigh = {0.55f, 0.36f, 0.18f},
            .textureCell = 12.0f,
            .burstColor = {0.5f, 0.33f, 0.15f},
            .sounds = {{
                {"Wood Soft Step", K::Tone, 0.08f, 0.25f, 3, 200.0f, 140.0f},
                {"Wood Hard Step", K::Tone, 0.1f, 0.4f, 3, 170.0f, 110.0f, Waveform::Square},
                {"Wood Fall Impact", K::Tone, 0.3f, 0.7f, 2, 120.0f, 60.0f},
                {"Wood Bullet Hit", K::Tone, 0.08f, 0.5f, 3, 420.0f, 200.0f, Waveform::Saw},
                {"Wood Slash", K::Noise, 0.15f, 0.35f, 2},
                {"Wood Stab", K::Tone, 0.07f, 0.45f, 2, 300.0f, 180.0f, Waveform::Square},
            }},
            .seedBase = 200};
}

SoundPlayer MakeSound(const SoundRecipe& sound, std::uint32_t seed) {
    std::vector<engine::AudioClipRef> clips;
    for (int i = 0; i < sound.variations; ++i) {
        // Clip names count from 1: "Wood Stab 1", "Wood Stab 2".
        const std::string name = std::string(sound.name) + " " + std::to_string(i + 1);
        if (sound.kind == SoundRecipe::Kind::Noise) {
            clips.push_back(engine::AudioClipSynth::Noise(name, sound.seconds, sound.amplitude,
                                                          seed + static_cast<std::uint32_t>(i)));
        } else {
            // Start and end frequency rise together, so the fall keeps its proportions. Wood Soft
            // Step goes 200 to 140, then 216 to 151.2, then 232 to 162.4.
            const float lift = 1.0f + kToneStepUp * static_cast<float>(i);
            clips.push_back(engine::AudioClipSynth::Tone(name, sound.frequency * lift, sound.seconds, sound.amplitude,
                                                         sound.waveform, sound.endFrequency * lift));
        }
    }
    return SoundPlayer(std::move(clips));
}

std::shared_ptr<SurfaceInfo> Build(const SurfaceRecipe& recipe) {
    auto surface = std::make_shared<SurfaceInfo>(recipe.name);
    surface->RegisteredTextures.push_back(engine::Texture::Noise(std::string(recipe.name) + " Texture", kTextureSize,
                                                                 kTextureSize, recipe.textureLow, recipe.textureHigh,
                                                                 recipe.textureCell, recipe.seedBase));
    SurfaceBurstSettings burstSettings;
    burstSettings.Color = recipe.burstColor;
    // One template serves all six effects; between kinds of impact only the sound differs.
    const engine::TemplateRef burst = SurfaceBurst(std::string(recipe.name) + " Burst", burstSettings);
    SurfaceInfo::EffectPair* pairs[] = {&surface->SoftFootstepEffect, &surface->HardFootstepEffect,
                                        &surface->FallImpactEffect,   &surface->BulletHitEffect,
                                        &surface->SlashEffect,        &surface->StabEffect};
    // The count comes from the recipe but also indexes the pointer array above, so the two must
    // stay the same length.
    for (std::size_t kind = 0; kind < recipe.sounds.size(); ++kind) {
        // Kinds are ten seeds apart, which leaves room for ten variations each. Concrete's fall
        // impact is kind 2, so its two clips use 120 and 121; the last concrete seed is 151, below
        // wood's 200.
        const std::uint32_t seed = recipe.seedBase + static_cast<std::uint32_t>(kind) * 10;
        *pairs[kind] = {MakeSound(recipe.sounds[kind], seed), burst};
    }
    return surface;
}

std::string AssetPath(std::string_view name) {
    return std::string(SurfaceManager::kDefaultSurfacesPath) + "/" + std::string(name);
}

void RegisterIfAbsent(engine::Resources& resources, const SurfaceRecipe& recipe) {
    const std::string path = AssetPath(recipe.name);
    // Build runs only for a missing path. A repeated registration generates nothing and keeps the
    // texture that floors may already be drawing with.
    if (!resources.Contains(path)) resources.Register<SurfaceInfo>(path, Build(recipe));
}

}  // namespace

// Goes round the resources: the result is not registered, so LoadSurfaceAsset does not find it.
std::shared_ptr<SurfaceInfo> MakeConcreteSurface() { return Build(ConcreteRecipe()); }

std::shared_ptr<SurfaceInfo> MakeWoodSurface() { return Build(WoodRecipe()); }

void RegisterSurfaceAssets(engine::Resources& resources) {
    RegisterIfAbsent(resources, ConcreteRecipe());
    RegisterIfAbsent(resources, WoodRecipe());
}

SurfaceInfoRef LoadSurfaceAsset(std::string_view name) { return engine::LoadResource<SurfaceInfo>(AssetPath(name)); }

// Gives the first registered texture, which is the one Build adds. Null also covers a surface that
// has no textures. The returned pointer shares ownership, so it stays valid after the local
// surface reference is gone.
std::shared_ptr<const engine::Texture> SurfaceTexture(std::string_view name) {
    const SurfaceInfoRef surface = LoadSurfaceAsset(name);
    if (!surface || surface->RegisteredTextures.empty()) return nullptr;
    return surface->RegisteredTextures.front();
}

}  // namespace Kestrel::Content
