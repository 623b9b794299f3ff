// A round as the first-person view shows it loaded in a weapon (a shell in
// its holder, a belt's end, a bolt in its groove): one mesh in its
// materials, on the view's layer, with the CartridgeObject the weapon's
// corrector hides and shows it by.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Template.h"

namespace Kestrel::Content {

engine::TemplateRef RoundVisual(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                                std::vector<std::shared_ptr<engine::Material>> materials);

}  // namespace Kestrel::Content
