// Push messaging: a registration token and incoming messages, both announced
// to the handlers attached (on the main thread).
#pragma once

#include <functional>
#include <string>

namespace engine {

struct MessagingMessage {
    std::string from;
    std::string body;
};

class IMessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const MessagingMessage& message)>;

    virtual ~IMessagingService() = default;

    // Returns an id for the matching Remove call. A token already made is
    // announced to a new handler too.
    virtual int AddTokenReceived(TokenHandler handler) = 0;
    virtual void RemoveTokenReceived(int id) = 0;
    virtual int AddMessageReceived(MessageHandler handler) = 0;
    virtual void RemoveMessageReceived(int id) = 0;
};

}  // namespace engine
