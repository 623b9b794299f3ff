#include "core/entity/PlayerComponent.h"

#include "core/entity/Player.h"
#include "engine/core/GameObject.h"

namespace Kestrel {

Kestrel::Player* PlayerComponent::Player() const {
    if (!m_Player) m_Player = engine::Handle<Kestrel::Player>(GetComponentInParent<Kestrel::Player>(true));
    return m_Player.Get();
}

}  // namespace Kestrel
