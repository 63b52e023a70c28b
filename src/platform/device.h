#pragma once

#include <string>
#include <string_view>

namespace platform {

// What the operating system knows and does for the game.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual bool IsInternetReachable() const = 0;
    // Language and country, as in "de-DE"; empty when the system names none.
    virtual std::string Locale() const = 0;
    // Hands an http, https or market link to the system. Anything else is refused and logged.
    virtual bool OpenUrl(std::string_view url) = 0;
    // Pixels of the logical screen per inch; 0 when unknown.
    virtual float ScreenDpi() const = 0;
    virtual void KeepScreenAwake() = 0;
};

}  // namespace platform
