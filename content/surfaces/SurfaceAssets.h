// The surface assets of the game's content: concrete and wood, each with a
// generated texture that identifies it, generated sounds for every impact
// kind (steps, landings, bullet hits, slashes, stabs) and a small particle
// burst. They live in a runtime's resources under the surface manager's
// folder, so a scene registers them before its surface manager wakes.
#pragma once

#include <memory>
#include <string_view>

#include "core/surfaces/SurfaceInfo.h"
#include "engine/render/Texture.h"

namespace engine {
class Resources;
}

namespace Kestrel::Content {

inline constexpr const char* ConcreteSurfaceName = "Concrete";
inline constexpr const char* WoodSurfaceName = "Wood";

// A fresh asset each call, with a texture of its own.
std::shared_ptr<SurfaceInfo> MakeConcreteSurface();
std::shared_ptr<SurfaceInfo> MakeWoodSurface();

// Adds both under "<surfaces folder>/<name>", leaving any already there.
void RegisterSurfaceAssets(engine::Resources& resources);

// The registered asset of that name in the current runtime, or null.
SurfaceInfoRef LoadSurfaceAsset(std::string_view name);
// The texture that identifies the registered surface: floors draw with it so
// that hits on them find the surface. Null when the surface is not registered.
std::shared_ptr<const engine::Texture> SurfaceTexture(std::string_view name);

}  // namespace Kestrel::Content
