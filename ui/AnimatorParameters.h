// The animator parameter texts the interface's animators share. "Show" is
// both the trigger that shows a panel and the bool that shows the weapon
// panel and the interaction prompts; "Hide" is both the hide trigger and the
// state a panel jumps to when hidden at once.
#pragma once

namespace Kestrel::UserInterface::AnimatorParameters {

inline constexpr const char* Show = "Show";
inline constexpr const char* Hide = "Hide";
inline constexpr const char* Refresh = "Refresh";
inline constexpr const char* DefaultSpeed = "DefaultSpeed";
inline constexpr const char* ShowSpeed = "ShowSpeed";
inline constexpr const char* HideSpeed = "HideSpeed";
inline constexpr const char* RefreshSpeed = "RefreshSpeed";
// The weapon panel's shot and fire-mode animations.
inline constexpr const char* Shot = "Shot";
inline constexpr const char* FireMode = "FireModeChanged";

}  // namespace Kestrel::UserInterface::AnimatorParameters
