// The engine log: lines go to stderr and to any capture sinks that are open.
// Tests open a LogCapture to read what was written. Never log a secret.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error, Exception };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view text);

    template <typename... Args>
    static void Debug(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void Exception(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Exception, fmt::format(f, std::forward<Args>(args)...));
    }

    // Lines below this level are not written to stderr (captures still see them).
    static void SetStderrLevel(LogLevel level);
    static LogLevel StderrLevel();
};

// Collects every line written while it is alive (captures nest).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return m_Lines; }
    int Count(LogLevel level) const;
    // Lines of `level` whose text contains `fragment`.
    int Count(LogLevel level, std::string_view fragment) const;
    bool Contains(std::string_view fragment) const;
    void Clear() { m_Lines.clear(); }

private:
    friend class Log;
    std::vector<LogLine> m_Lines;
};

const char* ToString(LogLevel level);

}  // namespace engine
