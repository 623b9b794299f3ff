/*
 * Checks how StoreSettings::Resolve picks a password and a salt from two optional override
 * strings, null meaning no override. Usable overrides replace the defaults silently; unusable ones
 * bring the defaults back with one error line.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/log/Log.h"
#include "progress/StoreSettings.h"

namespace Kestrel {
namespace {

TEST(StoreSettingsTest, TheEnvironmentOverridesTheBuildDefaults) {
    engine::LogCapture log;
    const StoreSecrets defaults = StoreSettings::Resolve(nullptr, nullptr);
    EXPECT_FALSE(defaults.password.empty());
    EXPECT_EQ(defaults.salt.size(), StoreSettings::SaltLength);

    // The salt text is hex, two digits to a byte, so these sixteen digits give the eight bytes
    // compared below.
    const StoreSecrets overridden = StoreSettings::Resolve("from-the-environment", "0011223344556677");
    EXPECT_EQ(overridden.password, "from-the-environment");
    EXPECT_EQ(overridden.salt, (Bytes{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StoreSettingsTest, BadOverridesFallBackToTheDefaultsWithoutShowingAnySecret) {
    const StoreSecrets defaults = StoreSettings::Resolve(nullptr, nullptr);
    struct Case {
        const char* why;
        const char* password;
        const char* salt;
    };
    // Each row spoils one value and leaves the other null, so the single error belongs to the
    // spoiled one.
    const Case cases[] = {
        {"an empty password", "", nullptr},
        {"a salt too short", nullptr, "0011223344"},
        {"a salt that is not hex", nullptr, "00112233445566zz"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        const StoreSecrets resolved = StoreSettings::Resolve(c.password, c.salt);
        EXPECT_EQ(resolved.password, defaults.password) << c.why;
        EXPECT_EQ(resolved.salt, defaults.salt) << c.why;
        // An ASSERT, because the next line takes the front of the list, which must not be empty.
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1) << c.why;
        const std::string& line = log.Lines().front().text;
        EXPECT_EQ(line.find(defaults.password), std::string::npos) << c.why;
        // Rows without a salt hold a null pointer, which find must not be given.
        if (c.salt != nullptr) {
            EXPECT_EQ(line.find(c.salt), std::string::npos) << c.why;
        }
    }
}

}  // namespace
}  // namespace Kestrel
