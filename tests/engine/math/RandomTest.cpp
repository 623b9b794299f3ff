/*
 * Checks the seeded generator itself, and then the Random functions drawing from whichever source
 * is current. Random::Override installs a source for the length of a scope and puts the previous
 * one back, so each test controls its draws without disturbing others. A scripted source forces
 * exact values such as 0 and 1, while fixed seeds make the statistical tests give the same result
 * on each run. A change to how numbers are drawn can therefore call for new seeds here.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/math/Random.h"

namespace engine {
namespace {

// Plays back a fixed list of values, cycling, so tests can force the exact ends of a range.
class ScriptedSource final : public RandomSource {
public:
    // The list must not be empty, since Value reads an element at once and then wraps by the size.
    explicit ScriptedSource(std::vector<float> values) : m_Values(std::move(values)) {}
    float Value() override {
        const float value = m_Values[m_Next];
        m_Next = (m_Next + 1) % m_Values.size();
        return value;
    }
    // Scaling by one less than the width keeps max out: for 0 to 5, a value of 1 gives 4. Empty
    // and reversed ranges return min without using up a value.
    int Range(int min, int max) override { return max <= min ? min : min + static_cast<int>(Value() * (max - min - 1)); }

private:
    std::vector<float> m_Values;
    std::size_t m_Next = 0;
};

TEST(SeededRandomSource, SameSeedSameSequence) {
    SeededRandomSource a(42);
    SeededRandomSource b(42);
    SeededRandomSource other(43);
    int differences = 0;
    for (int i = 0; i < 200; ++i) {
        // Kept in a variable because it is compared twice, and calling Value again would advance
        // the stream.
        const float va = a.Value();
        ASSERT_EQ(va, b.Value()) << i;
        ASSERT_EQ(a.Range(-50, 50), b.Range(-50, 50)) << i;
        differences += va != other.Value();
        // The result is dropped on purpose. The draw keeps this source in step with the other two,
        // so the comparison is between streams at the same position.
        other.Range(-50, 50);
    }
    EXPECT_GT(differences, 190) << "a different seed gives a different stream";

    // By now this source has made 400 draws, so matching a new one shows that seeding discards the
    // old position.
    a.Seed(7);
    SeededRandomSource fresh(7);
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(a.Value(), fresh.Value()) << "reseeding restarts the stream";
    }
}

TEST(SeededRandomSource, ValueReachesBothEndsExactly) {
    // These seeds were found by a search; a changed draw scheme needs new ones, but a scheme
    // that can never produce 1 (say, 24 random bits divided by 2^24) must fail here.
    const struct {
        std::uint32_t seed;
        float end;
    } cases[] = {{242, 1.0f}, {761, 0.0f}};
    for (const auto& c : cases) {
        SeededRandomSource source(c.seed);
        bool seen = false;
        // Ends as soon as the value turns up, and the limit stops the search if the seed no longer
        // reaches it.
        for (int i = 0; i < 20000 && !seen; ++i) {
            const float v = source.Value();
            ASSERT_GE(v, 0.0f);
            ASSERT_LE(v, 1.0f);
            // Exact equality is intended: a value merely close to 1 would not show that the end
            // can be reached.
            seen = v == c.end;
        }
        EXPECT_TRUE(seen) << "seed " << c.seed << " should reach " << c.end;
    }
}

TEST(SeededRandomSource, IntegerRangeExcludesTheTop) {
    SeededRandomSource source(99);
    // A set keeps each value once, so comparing it at the end shows that none is missing and none
    // is extra.
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        const int v = source.Range(-1, 3);
        ASSERT_GE(v, -1);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{-1, 0, 1, 2})) << "every value below the top comes up";

    EXPECT_EQ(source.Range(5, 6), 5) << "a one-wide range has one answer";
    EXPECT_EQ(source.Range(5, 5), 5) << "an empty range gives min";
    EXPECT_EQ(source.Range(5, -2), 5) << "a reversed range gives min";
    // The full int span overflows a naive max - min.
    for (int i = 0; i < 100; ++i) {
        // The width here is 2^32 - 1, which does not fit in an int. Only the top needs checking,
        // because no int lies below INT_MIN.
        const int v = source.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, FloatRangeIncludesBothEnds) {
    // The guard owns the source, and the three draws below use up its values in order. The last
    // gives 2 + 3 * 0.5 = 3.5.
    Random::Override scripted(std::make_unique<ScriptedSource>(std::vector<float>{0.0f, 1.0f, 0.5f}));
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 3.5f);
}

TEST(Random, OverridesNestAndRestore) {
    // A plain pointer used for comparing identity. It owns nothing.
    RandomSource* const original = &Random::Current();
    {
        Random::Override outer(std::make_unique<ScriptedSource>(std::vector<float>{0.25f}));
        EXPECT_EQ(&Random::Current(), &outer.Source());
        {
            Random::Override inner(std::make_unique<ScriptedSource>(std::vector<float>{0.75f}));
            EXPECT_EQ(&Random::Current(), &inner.Source());
            EXPECT_EQ(Random::Value(), 0.75f);
        }
        EXPECT_EQ(&Random::Current(), &outer.Source()) << "the inner guard hands back the outer source";
        EXPECT_EQ(Random::Value(), 0.25f);
    }
    EXPECT_EQ(&Random::Current(), original) << "the process-wide source comes back last";
}

TEST(Random, SeededOverrideMakesDrawsRepeatable) {
    std::vector<float> first;
    std::vector<float> second;
    for (std::vector<float>* run : {&first, &second}) {
        // Built anew in each pass and destroyed at its end, so the second run starts from the same
        // state as the first. Moving it out of the loop would make the runs continue one stream
        // and differ.
        Random::Override seeded(std::make_unique<SeededRandomSource>(2024));
        for (int i = 0; i < 10; ++i) {
            run->push_back(Random::Range(-3.0f, 3.0f));
            run->push_back(Random::InsideUnitSphere().x);
        }
    }
    EXPECT_EQ(first, second);
}

TEST(Random, GeometricSamplesAreInsideAndEvenlySpread) {
    Random::Override seeded(std::make_unique<SeededRandomSource>(5));
    constexpr int kSamples = 20000;
    int innerSphere = 0;
    int innerCircle = 0;
    // Both sums depend on a default-constructed Vector3 being zero.
    Vector3 sphereSum;
    Vector3 directionSum;
    for (int i = 0; i < kSamples; ++i) {
        const Vector3 inside = Random::InsideUnitSphere();
        ASSERT_LE(inside.SqrMagnitude(), 1.0f);
        innerSphere += inside.Magnitude() < 0.5f;
        sphereSum += inside;

        const Vector2 disc = Random::InsideUnitCircle();
        ASSERT_LE(disc.SqrMagnitude(), 1.0f);
        innerCircle += disc.Magnitude() < 0.5f;

        const Vector3 on = Random::OnUnitSphere();
        ASSERT_NEAR(on.Magnitude(), 1.0f, 1e-5f);

        const Quaternion q = Random::Rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // Turning one fixed axis by each random rotation gives directions that should cover the
        // sphere evenly, so their average should be close to zero.
        directionSum += q * Vector3::Forward();
    }
    // Uniform by volume or area: the inner half-radius holds 1/8 of a ball and 1/4 of a disc.
    // Sampling a random radius along a random direction would put half the points there.
    EXPECT_NEAR(static_cast<float>(innerSphere) / kSamples, 0.125f, 0.015f);
    EXPECT_NEAR(static_cast<float>(innerCircle) / kSamples, 0.25f, 0.02f);
    // Points spread evenly around the centre cancel out, so a mean away from zero reveals a lean
    // to one side.
    EXPECT_LT((sphereSum / kSamples).Magnitude(), 0.03f);
    EXPECT_LT((directionSum / kSamples).Magnitude(), 0.03f) << "random rotations favour no direction";
}

// Drawing again until a point fits would never finish with a constant source, so the sampler needs
// a limit and a fallback. The fallback must still meet the promises on length, with a little room
// for rounding.
TEST(Random, RejectionSamplingEndsEvenIfTheSourceNeverCooperates) {
    // Always 1 puts every candidate at a corner of the cube, outside the ball.
    Random::Override corners(std::make_unique<ScriptedSource>(std::vector<float>{1.0f}));
    EXPECT_LE(Random::InsideUnitSphere().SqrMagnitude(), 1.0f + 1e-6f);
    EXPECT_LE(Random::InsideUnitCircle().SqrMagnitude(), 1.0f + 1e-6f);
    EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);

    // Always 0.5 puts every candidate at the centre, which has no direction.
    Random::Override centre(std::make_unique<ScriptedSource>(std::vector<float>{0.5f}));
    EXPECT_NEAR(Random::OnUnitSphere().Magnitude(), 1.0f, 1e-5f);
    const Quaternion q = Random::Rotation();
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
