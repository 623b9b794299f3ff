// What a living entity knows of its hitboxes: nothing but that they are
// hitboxes. The body-part collider component implements this so that the
// entity can collect it at start without depending on the vitals code; users
// that need the collider itself cast the handle's target to it.
#pragma once

namespace Kestrel {

class IHitbox {
public:
    virtual ~IHitbox() = default;

protected:
    IHitbox() = default;
    IHitbox(const IHitbox&) = default;
    IHitbox& operator=(const IHitbox&) = default;
};

}  // namespace Kestrel
