// How the local advert network behaves: how many loads come back with an
// advert, how many fail, how long a load takes, how many shows fail, and how
// long a full-screen advert counts down before a rewarded one pays.
//
// Runs set it with KESTREL_ADVERTS, a comma-separated list of NAME=VALUE:
//   fill=0.5,failure=0.1,delay=1,showfailure=0,countdown=5,init=fail,seed=3
// A name prefixed "fallback." sets the fallback network only, e.g.
//   fill=0,fallback.fill=1   (the primary never fills, the fallback always)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct LocalAdvertSettings {
    static constexpr const char* EnvironmentVariable = "KESTREL_ADVERTS";

    float fill = 1.0f;         // share of loads (that do not fail) with an advert
    float failure = 0.0f;      // share of loads that fail with an error
    float loadDelay = 1.0f;    // seconds of real time a load takes
    float showFailure = 0.0f;  // share of full-screen shows that fail
    float countdown = 5.0f;    // seconds a full-screen advert runs
    bool initFails = false;    // the start answers with no status
    std::uint32_t seed = 1;

    // Applies `text` over the values held; false (with the first bad entry in
    // `error`, the rest still applied) when an entry is not understood.
    bool Apply(std::string_view text, bool fallback, std::string& error);
    // The defaults with the environment applied (a bad entry is logged).
    static LocalAdvertSettings FromEnvironment(bool fallback);
};

}  // namespace engine
