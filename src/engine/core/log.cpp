/*
 * Sends each message to the subscribers of one event and, unless it is muted information, to
 * standard error.
 */
#include "engine/core/log.h"

#include <cstdio>

#include "engine/core/event.h"

namespace engine {
namespace {

bool infoPrinted = true;

const char* Prefix(ELogLevel level) {
    return level == ELogLevel::Error ? "error: " : level == ELogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(ELogLevel level, std::string_view message) {
    if (infoPrinted || level != ELogLevel::Info)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    // A plain Raise lets a handler's exception reach the caller. RaiseGuarded would log it through
    // Write, which raises this event again and could recurse without end.
    OnMessage().Raise(level, message);
}

void Log::Format(ELogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::Exception(const std::exception& exception) {
    Write(ELogLevel::Error, exception.what());
}

void Log::SetEnabled(bool enabled) {
    infoPrinted = enabled;
}

bool Log::IsEnabled() {
    return infoPrinted;
}

Event<ELogLevel, std::string_view>& Log::OnMessage() {
    static Event<ELogLevel, std::string_view> event;
    return event;
}

}  // namespace engine
