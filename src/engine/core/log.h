#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace engine {

template <class... Args>
class Event;

enum class ELogLevel { Info, Warning, Error };

// The log, written to standard error. Main thread only.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(ELogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(ELogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(ELogLevel::Error, format, fmt::make_format_args(args...));
    }
    static void Exception(const std::exception& exception);
    static void Write(ELogLevel level, std::string_view message);

    // Switched off, only warnings and errors are printed.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Raised for every message, printed or not.
    static Event<ELogLevel, std::string_view>& OnMessage();

private:
    static void Format(ELogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs the step and logs what it throws. False when it threw.
template <class Step>
bool Guarded(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace engine
