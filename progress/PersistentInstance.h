// The first-instance rule of the scene-spanning components: the first one
// made becomes the instance and is kept across scene loads; a later copy (the
// same component in a scene loaded afterwards) destroys its own object.
//
// The slot is a weak handle, so when the instance's runtime ends (a test's)
// the next runtime starts with none.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Kestrel {

template <typename T>
class PersistentInstance {
public:
    // The live instance, or nullptr: callers skip their work when it is empty.
    static T* Get() { return Slot().Get(); }

    // True when `candidate` became the instance; false when another one is
    // live, in which case the candidate's object is destroyed (end of frame).
    static bool Claim(T& candidate) {
        T* live = Get();
        if (live != nullptr && live != &candidate) {
            engine::Destroy(candidate.GetGameObject());
            return false;
        }
        Slot() = engine::Handle<T>(&candidate);
        engine::GameObject& object = candidate.GetGameObject();
        object.GetRuntime().Scenes().DontDestroyOnLoad(object);
        return true;
    }

    // Empties the slot when `candidate` holds it.
    static void Release(const T& candidate) {
        if (Get() == &candidate) Slot().Reset();
    }

private:
    static engine::Handle<T>& Slot() {
        static engine::Handle<T> slot;
        return slot;
    }
};

}  // namespace Kestrel
