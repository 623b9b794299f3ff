/*
 * Supplies the default reactions to being looked at and used: four of the hooks play their
 * configured sound, and the start of an interaction also runs the scene's callbacks after it.
 * Overrides that want these effects must call the base version.
 */
#include "items/interaction/InteractiveObject.h"

namespace Kestrel {

void InteractiveObject::OnInteractionStart(Kestrel::Player&) {
    m_Settings.InteractionStartAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
    // A copy: a callback may change the list (or the scene) while the rest run.
    const auto callbacks = m_Settings.InteractEvent;
    for (const auto& callback : callbacks) {
        // Calling an empty std::function throws, so unset entries are skipped.
        if (callback) callback();
    }
}

void InteractiveObject::OnRaycastEnd(Kestrel::Player&) {
    m_Settings.RaycastEndAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
}

void InteractiveObject::OnRaycastUpdate(Kestrel::Player&) {}

void InteractiveObject::OnInteractionEnd(Kestrel::Player&) {
    m_Settings.InteractionEndAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
}

void InteractiveObject::OnInteractionUpdate(Kestrel::Player&) {}

void InteractiveObject::OnRaycastStart(Kestrel::Player&) {
    m_Settings.RaycastStartAudio.Play2D(SelectionMethod::RandomExcludeLast, 1.0f);
}

}  // namespace Kestrel
