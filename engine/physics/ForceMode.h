// How a force or torque passed to a Rigidbody is read:
//   Force          - newtons, spread over the next physics step (dv = F / m * dt);
//   Acceleration   - like Force but ignoring the mass (dv = a * dt);
//   Impulse        - newton-seconds, applied at once (dv = J / m);
//   VelocityChange - like Impulse but ignoring the mass (dv = given value).
// Torques read the same way with the inertia tensor in place of the mass.
#pragma once

namespace engine {

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

}  // namespace engine
