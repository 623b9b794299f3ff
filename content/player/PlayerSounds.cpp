/*
 * Generates the player's sound clips from a table of short recipes and hands them to the
 * components that play them. Make turns a recipe into a SoundPlayer with one clip per variation,
 * and AddPlayerSounds stores the results in the vitals, the death handler and the hitboxes found
 * under the root. Nothing is kept between calls, so a second rig gets clips of its own. The
 * components must be on the rig first: one added later is left without its sound.
 */
#include "content/player/PlayerSounds.h"

#include <cstdint>
#include <string>
#include <vector>

#include "core/audio/SoundPlayer.h"
#include "core/death/PlayerDeath.h"
#include "core/vitals/Hitbox.h"
#include "core/vitals/PlayerVitals.h"
#include "engine/audio/AudioClipSynth.h"
#include "engine/core/GameObject.h"

namespace Kestrel::Content {
namespace {

using engine::AudioClipSynth::Waveform;

// A breath or a cloth rustle is a soft noise burst; a voice is a falling
// buzz; a ringing ear is a thin high tone; a thud is a low sine drop.
struct Recipe {
    // Decides which fields count: Noise uses the length, the amplitude and the seed, while Tone
    // also reads the frequencies and the waveform and ignores the seed.
    enum class Kind { Noise, Tone };
    const char* name;
    Kind kind;
    float seconds;
    float amplitude;
    int variations;
    float frequency = 0.0f;
    float endFrequency = 0.0f;
    Waveform waveform = Waveform::Sine;
};

// Each variation of a voice sits a little higher, so repeats differ.
constexpr float StepUp = 0.07f;
// AddPlayerSounds starts each recipe ten seeds after the one before, and each variation takes the
// next seed, so no two noises share one while a recipe has at most ten variations. Jump uses 900
// to 902, Crouch 910 and 911.
constexpr std::uint32_t SeedBase = 900;

SoundPlayer Make(const Recipe& recipe, std::uint32_t seed) {
    std::vector<engine::AudioClipRef> clips;
    for (int i = 0; i < recipe.variations; ++i) {
        std::string name = std::string("Player ") + recipe.name + " " + std::to_string(i + 1);
        if (recipe.kind == Recipe::Kind::Noise) {
            clips.push_back(engine::AudioClipSynth::Noise(std::move(name), recipe.seconds, recipe.amplitude,
                                                          seed + static_cast<std::uint32_t>(i)));
        } else {
            // Start and end are raised by the same factor, so the glide keeps its interval. Hurt
            // runs from 320 to 190, then 342.4 to 203.3, then 364.8 to 216.6.
            const float lift = 1.0f + StepUp * static_cast<float>(i);
            clips.push_back(engine::AudioClipSynth::Tone(std::move(name), recipe.frequency * lift, recipe.seconds,
                                                         recipe.amplitude, recipe.waveform,
                                                         recipe.endFrequency * lift));
        }
    }
    return SoundPlayer(std::move(clips));
}

using K = Recipe::Kind;
const Recipe Jump{"Jump", K::Noise, 0.14f, 0.22f, 3};
const Recipe Crouch{"Crouch", K::Noise, 0.16f, 0.18f, 2};
const Recipe StandUp{"Stand Up", K::Noise, 0.2f, 0.2f, 2};
// Long enough to read as a gasp, well short of the 11 s between two of them.
const Recipe HeavyBreathing{"Heavy Breathing", K::Noise, 0.9f, 0.3f, 2};
const Recipe EarRinging{"Ear Ringing", K::Tone, 2.5f, 0.18f, 1, 3100.0f, 2900.0f};
const Recipe Hurt{"Hurt", K::Tone, 0.28f, 0.4f, 3, 320.0f, 190.0f, Waveform::Saw};
const Recipe FallDamage{"Fall Damage", K::Tone, 0.35f, 0.5f, 2, 240.0f, 120.0f, Waveform::Square};
const Recipe Death{"Death", K::Tone, 1.1f, 0.5f, 1, 280.0f, 70.0f, Waveform::Saw};
const Recipe HeadThud{"Head Thud", K::Tone, 0.18f, 0.6f, 2, 110.0f, 45.0f};

}  // namespace

void AddPlayerSounds(engine::GameObject& root) {
    if (auto* vitals = root.GetComponent<PlayerVitals>()) {
        vitals->MovementSounds().JumpAudio = Make(Jump, SeedBase);
        vitals->MovementSounds().CrouchAudio = Make(Crouch, SeedBase + 10);
        vitals->MovementSounds().StandUpAudio = Make(StandUp, SeedBase + 20);
        vitals->Stamina().BreathingHeavyAudio = Make(HeavyBreathing, SeedBase + 30);
        vitals->EarRinging().Audio = Make(EarRinging, SeedBase + 40);
        vitals->Reactions().HurtAudio = Make(Hurt, SeedBase + 50);
        vitals->Reactions().FallDamageAudio = Make(FallDamage, SeedBase + 60);
    }
    if (auto* death = root.GetComponent<PlayerDeath>()) death->Settings().DeathAudio = Make(Death, SeedBase + 70);
    for (Hitbox* hitbox : root.GetComponentsInChildren<Hitbox>(true)) {
        hitbox->Settings().GroundImpactSound = Make(HeadThud, SeedBase + 80);
    }
}

}  // namespace Kestrel::Content
