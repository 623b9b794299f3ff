// The local push-messaging stand-in: a registration token made once and kept
// in the preference store, announced to each handler on the frame after it
// attaches; messages are delivered by Deliver (a test, a tool).
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/services/MessagingService.h"

namespace engine {

class Runtime;
class MainThreadQueue;

class LocalMessaging final : public IMessagingService, public std::enable_shared_from_this<LocalMessaging> {
public:
    static constexpr const char* TokenKey = "Services.MessagingToken";

    explicit LocalMessaging(Runtime& runtime);

    int AddTokenReceived(TokenHandler handler) override;
    void RemoveTokenReceived(int id) override;
    int AddMessageReceived(MessageHandler handler) override;
    void RemoveMessageReceived(int id) override;

    // Hands `message` to every message handler on the next frame.
    void Deliver(MessagingMessage message);
    // The token, made (and stored) on first use.
    const std::string& Token();

private:
    Runtime& m_Runtime;
    MainThreadQueue& m_Queue;
    std::string m_Token;
    int m_NextId = 1;
    std::map<int, TokenHandler> m_TokenHandlers;
    std::map<int, MessageHandler> m_MessageHandlers;
};

}  // namespace engine
