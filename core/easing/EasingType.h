// The easing curves, by number (settings store the number).
#pragma once

namespace Kestrel {

// Values count up from 0 in this order, so inserting or moving an entry changes what stored
// numbers mean. A new curve belongs at the end, with its own case in Ease.
enum class EasingType {
    Linear,
    QuadraticEaseIn,
    QuadraticEaseOut,
    QuadraticEaseInOut,
    CubicEaseIn,
    CubicEaseOut,
    CubicEaseInOut,
    QuarticEaseIn,
    QuarticEaseOut,
    QuarticEaseInOut,
    QuinticEaseIn,
    QuinticEaseOut,
    QuinticEaseInOut,
    SineEaseIn,
    SineEaseOut,
    SineEaseInOut,
    CircularEaseIn,
    CircularEaseOut,
    CircularEaseInOut,
    ExponentialEaseIn,
    ExponentialEaseOut,
    ExponentialEaseInOut,
    ElasticEaseIn,
    ElasticEaseOut,
    ElasticEaseInOut,
    BackEaseIn,
    BackEaseOut,
    BackEaseInOut,
    BounceEaseIn,
    BounceEaseOut,
    BounceEaseInOut,
};

// Kept by hand: BounceEaseInOut is 30, hence 31.
inline constexpr int kEasingTypeCount = 31;

}  // namespace Kestrel
