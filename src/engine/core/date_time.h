#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Ticks of 100 ns. Any coarser std::chrono duration converts to it.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

TimeSpan FromSeconds(double seconds);
inline double ToSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

enum class EDateTimeKind { Unspecified, Utc, Local };

// A reading of a clock, counted from 0001-01-01, and which clock it was. Comparing and subtracting ignore the kind.
class DateTime {
public:
    DateTime() = default;
    DateTime(TimeSpan sinceYearOne, EDateTimeKind kind);  // clamped to the years 1 to 9999
    DateTime(std::chrono::year_month_day date, TimeSpan timeOfDay, EDateTimeKind kind);

    static DateTime UtcNow();
    static DateTime Now();  // in the local zone
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    // ISO 8601. "Z" gives Utc, an offset gives that moment in Local, neither gives Unspecified.
    static std::optional<DateTime> Parse(std::string_view text);
    // "2027-03-01T09:00:00.25Z": the fraction without trailing zeros; then "Z", the local offset or nothing.
    std::string ToString() const;

    int64_t Ticks() const { return _sinceYearOne.count(); }
    EDateTimeKind Kind() const { return _kind; }
    DateTime WithKind(EDateTimeKind kind) const { return {_sinceYearOne, kind}; }
    DateTime ToUtc() const;    // Unspecified counts as local
    DateTime ToLocal() const;  // Unspecified counts as UTC
    int64_t UnixMilliseconds() const;

    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return _sinceYearOne % std::chrono::days(1); }
    std::chrono::year_month_day Calendar() const;
    std::chrono::weekday DayOfWeek() const;

    DateTime operator+(TimeSpan span) const { return {_sinceYearOne + span, _kind}; }
    DateTime operator-(TimeSpan span) const { return {_sinceYearOne - span, _kind}; }
    TimeSpan operator-(DateTime other) const { return _sinceYearOne - other._sinceYearOne; }
    bool operator==(DateTime other) const { return Ticks() == other.Ticks(); }
    std::strong_ordering operator<=>(DateTime other) const { return Ticks() <=> other.Ticks(); }

private:
    TimeSpan _sinceYearOne{0};
    EDateTimeKind _kind = EDateTimeKind::Unspecified;
};

}  // namespace engine
