/*
 * Forwards each call to the tween state shared by all copies of the handle, and does nothing when
 * there is none. Setters only store values for later steps, while Restart and Complete can run the
 * value setter before they return.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/internal/tween/TweenState.h"

namespace engine {

TweenHandle& TweenHandle::SetEase(std::function<float(float)> ease) {
    if (m_State) m_State->ease = std::move(ease);
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    // NaN fails the comparison too and becomes 0.
    if (m_State) m_State->delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (m_State) m_State->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object& target) {
    if (m_State) m_State->target = target.GetAnchor();
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (m_State) m_State->onComplete = std::move(callback);
    return *this;
}

void TweenHandle::Kill() {
    if (m_State) m_State->Kill();
}

void TweenHandle::Restart() {
    if (!m_State || m_State->phase == TweenState::Phase::Killed) return;
    if (m_State->IsTargetGone()) {
        m_State->Kill();
        return;
    }
    // Still listed, either mid-play or finished and not yet swept. Enlisting it again would step
    // it twice per frame.
    if (m_State->enlisted) {
        m_State->Rewind();
        return;
    }
    // A finished tween plays again only while its module is there to step it.
    std::shared_ptr<Tweens*> owner = m_State->owner.lock();
    if (!owner) return;
    // Hands out the start value at once; elapsed time returns to 0, so any delay is waited out
    // again.
    m_State->Rewind();
    (*owner)->Enlist(m_State);
}

void TweenHandle::Complete() {
    if (!m_State) return;
    if (m_State->IsTargetGone()) {
        m_State->Kill();
        return;
    }
    // Skips any remaining delay. Finish ignores a tween that is not playing, so completing twice
    // runs the callback once.
    m_State->Finish();
}

bool TweenHandle::IsPlaying() const { return m_State && m_State->IsPlaying(); }

}  // namespace engine
