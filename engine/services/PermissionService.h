// Runtime permissions of the operating system: whether a named permission is
// granted, and a request answered later on the main thread.
#pragma once

#include <functional>
#include <string>

namespace engine {

// The operating system's own numbering.
enum class PermissionAnswer { Denied = 0, Granted = 1, ShouldAsk = 2 };

class IPermissionService {
public:
    virtual ~IPermissionService() = default;

    virtual bool IsGranted(const std::string& permission) const = 0;
    virtual void Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) = 0;
};

}  // namespace engine
