/*
 * Sends each written line to stderr, subject to a threshold, and to the open captures, all held in
 * one shared state. A capture enlists its own address while it lives and searches its own copies
 * of the lines.
 */
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::vector<LogCapture*> captures;
    LogLevel stderrLevel = LogLevel::Info;
};

LogState& State() {
    // Built on first use, so code running during static initialisation can already log.
    static LogState state;
    return state;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    // Relies on LogLevel's declaration order: with the threshold at Warning (2), Info (1) is
    // skipped and Error (3) is printed.
    if (level >= state.stderrLevel) {
        // The precision bounds the read, since a string_view need not be null-terminated.
        std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
    }
    for (LogCapture* capture : state.captures) {
        capture->m_Lines.push_back({level, std::string(text)});
    }
}

void Log::SetStderrLevel(LogLevel level) { State().stderrLevel = level; }
LogLevel Log::StderrLevel() { return State().stderrLevel; }

LogCapture::LogCapture() { State().captures.push_back(this); }

LogCapture::~LogCapture() {
    auto& captures = State().captures;
    // Matches by address, so captures may close in any order.
    captures.erase(std::remove(captures.begin(), captures.end(), this), captures.end());
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(),
                                          [level](const LogLine& l) { return l.level == level; }));
}

int LogCapture::Count(LogLevel level, std::string_view fragment) const {
    return static_cast<int>(std::count_if(m_Lines.begin(), m_Lines.end(), [&](const LogLine& l) {
        // An empty fragment matches every line of the level.
        return l.level == level && l.text.find(fragment) != std::string::npos;
    }));
}

bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(m_Lines.begin(), m_Lines.end(),
                       [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
