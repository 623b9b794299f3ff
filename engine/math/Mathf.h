// Scalar helpers shared by gameplay and the engine.
#pragma once

namespace engine::Mathf {

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Epsilon = 1.401298e-45f;

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);            // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value); // 0 when a == b
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Shortest difference from `current` to `target` in degrees, in -180..180.
float DeltaAngle(float current, float target);
// t wrapped into 0..length (floor-based, so negative t wraps too).
float Repeat(float t, float length);
float PingPong(float t, float length);
float SmoothStep(float from, float to, float t);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = 1e30f);
bool Approximately(float a, float b);
float Sign(float value);                            // 1 for 0 and above, -1 below
int RoundToInt(float value);                        // half to even
int FloorToInt(float value);
int CeilToInt(float value);
// Two-dimensional gradient noise with values in 0..1.
float PerlinNoise(float x, float y);

}  // namespace engine::Mathf
