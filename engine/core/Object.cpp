/*
 * Gives each object a new id, counted from 1, and an anchor cleared at destruction.
 */
#include "engine/core/Object.h"


namespace engine {
namespace {
std::uint64_t NextInstanceId() {
    static std::uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : m_Anchor(std::make_shared<Anchor>()), m_InstanceId(NextInstanceId()) {}

Object::~Object() { m_Anchor->alive = false; }

}  // namespace engine
