// A scene-wide manager reachable through a static accessor. The accessor
// finds the first active instance in the loaded scenes and keeps it until
// that object is gone; it never makes one, so every scene that uses a
// singleton must hold it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"

namespace Kestrel {

template <typename T>
class Singleton : public engine::Behaviour {
public:
    // None when no active instance exists.
    static T* Instance() {
        if (!s_Instance && engine::Runtime::HasCurrent()) {
            s_Instance = engine::Handle<T>(engine::Runtime::Current().FindObjectOfType<T>());
        }
        return s_Instance.Get();
    }

protected:
    Singleton() = default;

private:
    static inline engine::Handle<T> s_Instance;
};

}  // namespace Kestrel
