// The local runtime-permission stand-in: a granted permission is kept in the
// preference store, and a request answers Granted on the next frame unless
// the stand-in is set to refuse (KESTREL_NOTIFICATIONS=refuse for runs), in
// which case it answers Denied and nothing is kept.
#pragma once

#include <string>

#include "engine/services/PermissionService.h"

namespace engine {

class Runtime;
class MainThreadQueue;

class LocalPermissions final : public IPermissionService {
public:
    static constexpr const char* EnvironmentVariable = "KESTREL_NOTIFICATIONS";
    static constexpr const char* KeyPrefix = "Services.Permission.";

    explicit LocalPermissions(Runtime& runtime, bool refuse = RefuseFromEnvironment());

    bool IsGranted(const std::string& permission) const override;
    void Request(const std::string& permission, std::function<void(PermissionAnswer)> answer) override;

    void SetRefuse(bool refuse) { m_Refuse = refuse; }
    int RequestCount() const { return m_Requests; }

    static bool RefuseFromEnvironment();

private:
    Runtime& m_Runtime;
    MainThreadQueue& m_Queue;
    bool m_Refuse = false;
    int m_Requests = 0;
};

}  // namespace engine
