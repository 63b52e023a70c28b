/*
 * Converts between tick counts, calendar dates, ISO 8601 text and the system's time zone. A
 * DateTime is one count plus a kind, so the zone offset is looked up when needed and not stored.
 * OffsetAt answers for a UTC moment, and OffsetOfReading works back from a local one. Parsing runs
 * a Scanner through the fields in order and accepts the text only if it reached the end without a
 * mismatch.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/time.h"

namespace engine {
namespace {

using namespace std::chrono;

constexpr sys_days kYearOne = year(1) / 1 / 1;
constexpr TimeSpan kUnixEpoch = sys_days(year(1970) / 1 / 1) - kYearOne;
constexpr TimeSpan kLast = sys_days(year(10000) / 1 / 1) - kYearOne - TimeSpan(1);

// How far the local zone is ahead of UTC at that moment, in whole minutes as ISO 8601 can write it.
minutes OffsetAt(TimeSpan utc) {
    const std::time_t moment = floor<seconds>(utc - kUnixEpoch).count();
    std::tm local{};
    localtime_r(&moment, &local);
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

// A reading that a change of offset skips or repeats is taken in standard time, the smaller offset.
minutes OffsetOfReading(TimeSpan local) {
    // Both probes treat the reading as UTC; a day exceeds any zone offset, so they fall on either
    // side of the true moment. Take +1 in winter, +2 in summer and a spring change at 02:00: the
    // skipped 02:30 fits neither offset and gets +1, 03:30 that day fits only +2, and the repeated
    // 02:30 in autumn fits both and gets +1.
    const minutes before = OffsetAt(local - days(1));
    const minutes after = OffsetAt(local + days(1));
    const minutes standard = std::min(before, after);
    const minutes summer = std::max(before, after);
    const bool onlySummerFits = OffsetAt(local - standard) != standard && OffsetAt(local - summer) == summer;
    return onlySummerFits ? summer : standard;
}

// Reads a text from left to right; after the first mismatch it stays failed.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _rest(text) {}

    bool Skip(char expected) {
        const bool found = _rest.starts_with(expected);
        if (found) _rest.remove_prefix(1);
        return found;
    }

    void Expect(char expected) { _failed |= !Skip(expected); }
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }
    bool Succeeded() const { return !_failed && _rest.empty(); }

    // Needs exactly that many digits, so "7" fails where two are asked for. A failed read still
    // returns a number, and callers may scan on because the failure is remembered.
    int Number(int digits, int max) {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, _rest.remove_prefix(1)) value = value * 10 + (_rest[0] - '0');
        _failed |= digits > 0 || value > max;
        return value;
    }

private:
    std::string_view _rest;
    bool _failed = false;
};

year_month_day ScanDate(Scanner& scanner) {
    const int y = scanner.Number(4, 9999);
    scanner.Expect('-');
    const int m = scanner.Number(2, 12);
    scanner.Expect('-');
    return year(y) / m / scanner.Number(2, 31);
}

minutes ScanHoursAndMinutes(Scanner& scanner) {
    const hours whole(scanner.Number(2, 23));
    scanner.Expect(':');
    return whole + minutes(scanner.Number(2, 59));
}

TimeSpan ScanTimeOfDay(Scanner& scanner) {
    TimeSpan time = ScanHoursAndMinutes(scanner);
    if (scanner.Skip(':')) time += seconds(scanner.Number(2, 59));
    if (!scanner.Skip('.')) return time;
    // Each digit is worth a tenth of the one before: ".25" adds 2 * 1,000,000 and 5 * 100,000
    // ticks. After the seventh digit the place is zero, so further digits are read but add
    // nothing.
    TimeSpan place = seconds(1);
    do time += (place /= 10) * scanner.Number(1, 9);
    while (scanner.AtDigit());
    return time;
}

}  // namespace

TimeSpan FromSeconds(double seconds) {
    // NaN would pass through the clamp and has no integer value, so it becomes zero. The limit,
    // about 3.2e18 ticks, fits in int64_t.
    const double limit = ToSeconds(kLast);
    return TimeSpan(std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -limit, limit) * TimeSpan::period::den));
}

DateTime::DateTime(TimeSpan sinceYearOne, EDateTimeKind kind)
    : _sinceYearOne(std::clamp(sinceYearOne, TimeSpan(0), kLast)), _kind(kind) {}

DateTime::DateTime(year_month_day date, TimeSpan timeOfDay, EDateTimeKind kind)
    : DateTime(sys_days(date) - kYearOne + timeOfDay, kind) {}

DateTime DateTime::UtcNow() {
    return Time::WallClock();
}

DateTime DateTime::Now() {
    return UtcNow().ToLocal();
}

DateTime DateTime::FromUnixMilliseconds(int64_t count) {
    // The clamp comes before the conversion to ticks, which multiplies by 10,000 and could
    // overflow.
    const int64_t limit = duration_cast<milliseconds>(kLast).count();
    return {kUnixEpoch + milliseconds(std::clamp(count, -limit, limit)), EDateTimeKind::Utc};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const year_month_day date = ScanDate(scanner);
    // The scanner checks each field alone and lets 2027-02-30 through; ok() rejects it.
    if (!date.ok() || date.year() < year(1)) return std::nullopt;
    DateTime result(date, scanner.Skip('T') ? ScanTimeOfDay(scanner) : TimeSpan(0), EDateTimeKind::Unspecified);
    if (scanner.Skip('Z')) {
        result = result.WithKind(EDateTimeKind::Utc);
    } else if (const int sign = scanner.Skip('+') ? 1 : scanner.Skip('-') ? -1 : 0; sign != 0) {
        // "09:00+02:00" is 07:00 UTC, which a zone at +1 stores as 08:00.
        const TimeSpan utc = result._sinceYearOne - sign * ScanHoursAndMinutes(scanner);
        result = DateTime(utc + OffsetAt(utc), EDateTimeKind::Local);
    }
    return scanner.Succeeded() ? std::optional(result) : std::nullopt;
}

std::string DateTime::ToString() const {
    const year_month_day date = Calendar();
    const hh_mm_ss time(TimeOfDay());
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), time.hours().count(),
                                   time.minutes().count(), time.seconds().count(), time.subseconds().count());
    // The dot stops the trim, so the zeros of the seconds survive: "09:00:00.0000000" becomes
    // "09:00:00." and then loses the dot.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (_kind == EDateTimeKind::Unspecified) return text;
    if (_kind == EDateTimeKind::Utc) return text + 'Z';
    const int64_t offset = OffsetOfReading(_sinceYearOne).count();
    // The sign is written apart because -30 minutes divided by 60 is 0 and would lose it.
    return fmt::format("{}{}{:02}:{:02}", text, offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

DateTime DateTime::ToUtc() const {
    if (_kind == EDateTimeKind::Utc) return *this;
    return {_sinceYearOne - OffsetOfReading(_sinceYearOne), EDateTimeKind::Utc};
}

DateTime DateTime::ToLocal() const {
    if (_kind == EDateTimeKind::Local) return *this;
    return {_sinceYearOne + OffsetAt(_sinceYearOne), EDateTimeKind::Local};
}

int64_t DateTime::UnixMilliseconds() const {
    // Floor puts the tick before 1970 at -1, where a cast would give 0.
    return floor<milliseconds>(ToUtc()._sinceYearOne - kUnixEpoch).count();
}

year_month_day DateTime::Calendar() const {
    return kYearOne + floor<days>(_sinceYearOne);
}

weekday DateTime::DayOfWeek() const {
    return kYearOne + floor<days>(_sinceYearOne);
}

}  // namespace engine
