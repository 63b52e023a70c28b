/*
 * Writes the consent code's log lines at three levels, with one common prefix.
 */
#pragma once

#include "engine/core/log.h"

namespace consent {

inline constexpr std::string_view kLogPrefix = "[Halcyra User Consent Manager] ";

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    // The text is formatted first and then passed as an argument, so braces that came in with the
    // arguments are not read as placeholders a second time.
    engine::Log::Info("{}{}", kLogPrefix, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Warning("{}{}", kLogPrefix, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Error("{}{}", kLogPrefix, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace consent
