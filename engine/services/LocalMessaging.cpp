/*
 * Keeps two handler maps and one registration token, and calls handlers only from tasks posted to
 * the main-thread queue. The token comes from memory, then the preference store, then a fresh
 * random one. Posted tasks hold the service weakly, so the object must be owned by a shared_ptr or
 * they do nothing.
 */
#include "engine/services/LocalMessaging.h"

#include <openssl/rand.h>

#include <fmt/format.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {
namespace {

// Sixteen random bytes give 32 hex digits after the prefix; a byte of 10 is written "0a", so the
// length stays fixed.
std::string NewToken() {
    unsigned char bytes[16] = {};
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        // Only uniqueness matters for a stand-in token; the clock will do.
        return fmt::format("local-{}", std::chrono::steady_clock::now().time_since_epoch().count());
    }
    std::string token = "local-";
    for (unsigned char byte : bytes) token += fmt::format("{:02x}", byte);
    return token;
}

}  // namespace

LocalMessaging::LocalMessaging(Runtime& runtime) : m_Runtime(runtime), m_Queue(runtime.Module<MainThreadQueue>()) {}

const std::string& LocalMessaging::Token() {
    if (!m_Token.empty()) return m_Token;
    Preferences& prefs = m_Runtime.Module<Preferences>();
    m_Token = prefs.GetString(TokenKey);
    if (m_Token.empty()) {
        m_Token = NewToken();
        prefs.SetString(TokenKey, m_Token);
        // Saved at once, so that a later run finds this token instead of making another.
        prefs.Save();
    }
    return m_Token;
}

int LocalMessaging::AddTokenReceived(TokenHandler handler) {
    // Both kinds of handler draw from this counter, so an id given to the wrong Remove call
    // matches nothing.
    const int id = m_NextId++;
    m_TokenHandlers[id] = std::move(handler);
    std::weak_ptr<LocalMessaging> weak = weak_from_this();
    m_Queue.Post([weak, id] {
        auto self = weak.lock();
        if (!self) return;
        // Looked up again by id, since the handler may have been removed before this frame.
        const auto found = self->m_TokenHandlers.find(id);
        if (found == self->m_TokenHandlers.end() || !found->second) return;
        const std::string token = self->Token();
        found->second(token);
    });
    return id;
}

void LocalMessaging::RemoveTokenReceived(int id) { m_TokenHandlers.erase(id); }

int LocalMessaging::AddMessageReceived(MessageHandler handler) {
    const int id = m_NextId++;
    m_MessageHandlers[id] = std::move(handler);
    return id;
}

void LocalMessaging::RemoveMessageReceived(int id) { m_MessageHandlers.erase(id); }

void LocalMessaging::Deliver(MessagingMessage message) {
    std::weak_ptr<LocalMessaging> weak = weak_from_this();
    m_Queue.Post([weak, message = std::move(message)] {
        auto self = weak.lock();
        if (!self) return;
        // A handler may detach itself (or another) while being called.
        const auto handlers = self->m_MessageHandlers;
        // The copy fixes who is asked: a handler attached during the loop misses this message, and
        // one removed by an earlier handler is skipped.
        for (const auto& [id, handler] : handlers) {
            if (self->m_MessageHandlers.contains(id) && handler) handler(message);
        }
    });
}

}  // namespace engine
