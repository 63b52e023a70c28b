/*
 * Turns values into JSON text and parsed JSON back into values. Writer appends to one string,
 * leaving a comma after each element that Close then removes. Reader::Parse checks the whole text
 * first, then passes a Reader over the parsed tree to the callback, and inner Readers carry the
 * path and the list of omissions down. Every refusal is a RecordError, which Forgiving either
 * rethrows with a name in front or notes in that list.
 */
#include "game/data/record_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/numbers.h"

namespace game::record_json {
namespace {

// Bounds the recursion over nested input, both in IsDeeperThan and in the reading that follows it.
constexpr int kMaxDepth = 64;

// JSON allows these line breaks inside a text, but not everything that stores or shows JSON does.
constexpr std::pair<std::string_view, std::string_view> kUnicodeLineBreaks[] = {
    {"\u0085", "\\u0085"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};

// The length of the well-formed UTF-8 sequence that starts the text with a byte above 127; 0 when there is none.
size_t SequenceLength(std::string_view text) {
    // Past the end this gives 0, which fails the range checks below, so a sequence cut off by the
    // end of the text is rejected without reading beyond it.
    const auto byte = [text](size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0; };
    const int lead = byte(0);
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms,
    // and anything above 0xF4 lies past the last code point.
    if (lead < 0xC2 || lead > 0xF4) return 0;
    const int lowest = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;   // no overlong forms
    const int highest = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;  // no surrogates, nothing past U+10FFFF
    if (byte(1) < lowest || byte(1) > highest) return 0;
    const size_t length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    for (size_t i = 2; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    return length;
}

// Expects a byte below 0x80; Write sends the others to AppendSequence.
void AppendAscii(std::string& out, char character) {
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kLetters = "\"\\bfnrt";
    if (character >= ' ' && character != '"' && character != '\\') {
        out += character;
    } else if (const size_t special = kSpecial.find(character); special != std::string_view::npos) {
        // The two tables run in parallel: a newline is at index 4 of kSpecial, and index 4 of
        // kLetters is 'n'.
        out += {'\\', kLetters[special]};
    } else {
        fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(character));
    }
}

// Gives the number of bytes used. A stray byte becomes a replacement mark: kept, it would make the save unreadable.
size_t AppendSequence(std::string& out, std::string_view text) {
    const size_t length = SequenceLength(text);
    std::string_view written = length == 0 ? "\uFFFD" : text.substr(0, length);
    // Only the written form changes here. The returned length still counts source bytes, so the
    // caller steps over 2 or 3 bytes although the escape has six characters.
    for (const auto& [lineBreak, escape] : kUnicodeLineBreaks)
        if (written == lineBreak) written = escape;
    out += written;
    // A stray byte counts as one, or the loop in Write would never advance.
    return std::max<size_t>(length, 1);
}

template <std::floating_point T>
void AppendNumber(std::string& out, T value) {
    // JSON has no number for NaN or the infinities, so they are stored as texts that Read(double&)
    // recognizes.
    if (std::isnan(value)) {
        out += "\"NaN\"";
    } else if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
        const size_t start = out.size();
        fmt::format_to(std::back_inserter(out), "{}", value);  // the shortest text that reads back the same
        // Keeps a whole value recognizable as floating point: 5 is written as 5.0, while 1e+20
        // stays. The search begins at `start` because earlier text may contain these characters.
        if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
    }
}

// Counts nested lists and objects, the outermost included: with `levels` 1, [1] passes and [[1]]
// is too deep. It stops descending at level 0, so its own recursion is bounded too.
bool IsDeeperThan(int levels, const nlohmann::json& json) {
    if (!json.is_structured()) return false;
    const auto tooDeep = [levels](const nlohmann::json& inner) { return IsDeeperThan(levels - 1, inner); };
    return levels == 0 || std::any_of(json.begin(), json.end(), tooDeep);
}

// Names the JSON type that was found, not its value. Since it never returns, callers may use the
// value right after their check.
[[noreturn]] void Refuse(std::string_view expected, const nlohmann::json& found) {
    throw RecordError(fmt::format("expected {}, found {}", expected, found.type_name()));
}

}  // namespace

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        // SequenceLength gives 0 for ASCII as well, so those bytes must be handled before it is
        // asked.
        const size_t length = static_cast<unsigned char>(text.front()) < 0x80 ? 1 : SequenceLength(text);
        if (length == 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

void Writer::Write(bool value) {
    _text += value ? "true" : "false";
}

void Writer::Write(int value) {
    _text += std::to_string(value);
}

void Writer::Write(std::int64_t value) {
    _text += std::to_string(value);
}

void Writer::Write(float value) {
    AppendNumber(_text, value);
}

void Writer::Write(double value) {
    AppendNumber(_text, value);
}

void Writer::Write(std::string_view value) {
    _text += '"';
    for (size_t i = 0; i < value.size();) {
        if (static_cast<unsigned char>(value[i]) < 0x80)
            AppendAscii(_text, value[i++]);
        else
            i += AppendSequence(_text, value.substr(i));
    }
    _text += '"';
}

void Writer::Write(const DateTime& value) {
    Write(value.ToString());
}

void Writer::Close(char bracket) {
    // "[1,2," becomes "[1,2]", and an empty list has no comma to drop. A comma inside a text is
    // never hit, because a text ends with its quote.
    if (_text.back() == ',') _text.pop_back();
    _text += bracket;
}

void Reader::Parse(std::string_view text, const std::function<void(Reader)>& read, LeftOut* leftOut) {
    // With `false` a syntax error gives a discarded value instead of the library's own exception,
    // so callers see only RecordError.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) throw RecordError("not JSON");
    if (!json.is_object()) Refuse("an object", json);
    if (IsDeeperThan(kMaxDepth, json)) throw RecordError(fmt::format("nested deeper than {} levels", kMaxDepth));
    // Readers refer to the local `json`, so `read` must not keep one after it returns.
    read(Reader(json, leftOut));
}

void Reader::Read(bool& value) const {
    if (!_json.is_boolean()) Refuse("true or false", _json);
    value = _json.get<bool>();
}

void Reader::Read(int& value) const {
    // Reading through 64 bits lets 3000000000 be refused instead of wrapping to a negative number.
    const auto wide = As<std::int64_t>();
    if (!std::in_range<int>(wide)) Refuse("a 32-bit integer", _json);
    value = static_cast<int>(wide);
}

void Reader::Read(std::int64_t& value) const {
    // The library keeps large positive integers as unsigned, and those above the signed 64-bit
    // maximum would wrap. A number written as 5.0 is refused too, as it is not an integer.
    const bool tooLarge = _json.is_number_unsigned() && !std::in_range<std::int64_t>(_json.get<std::uint64_t>());
    if (!_json.is_number_integer() || tooLarge) Refuse("an integer", _json);
    value = _json.get<std::int64_t>();
}

void Reader::Read(float& value) const {
    value = static_cast<float>(As<double>());
    // A number such as 1e300 becomes infinite as a float and is refused, while the stored text
    // "Infinity" is no JSON number and passes.
    if (_json.is_number() && std::isinf(value)) Refuse("a 32-bit number", _json);
}

void Reader::Read(double& value) const {
    using Limits = std::numeric_limits<double>;
    if (_json.is_number())
        value = _json.get<double>();
    else if (_json == "NaN")
        value = Limits::quiet_NaN();
    else if (_json == "Infinity")
        value = Limits::infinity();
    else if (_json == "-Infinity")
        value = -Limits::infinity();
    else
        Refuse("a number", _json);
}

void Reader::Read(std::string& value) const {
    if (IsNull()) return;
    if (!_json.is_string()) Refuse("a text", _json);
    value = _json.get<std::string>();
}

void Reader::Read(DateTime& value) const {
    const auto time = _json.is_string() ? DateTime::Parse(_json.get<std::string>()) : std::nullopt;
    if (!time) Refuse("a date and time", _json);
    value = *time;
}

int Reader::ParseIntegerKey(const std::string& name) {
    // ParseKey tries enumeration names first, so this also handles the numeric keys that KeyText
    // writes for unnamed enumeration values.
    if (const std::optional<int> key = engine::ParseNumber<int>(name)) return *key;
    throw RecordError("a key is neither a number nor a known name");
}

bool Reader::IsNull() const {
    return _json.is_null();
}

void Reader::ForEachElement(const std::function<void(Reader)>& read) const {
    if (!_json.is_array()) Refuse("a list", _json);
    // Nothing is caught per element: one that cannot be read fails the whole list, whereas a map
    // loses only the bad entry.
    for (size_t i = 0; i < _json.size(); ++i) read(Inner(_json[i], fmt::format("[{}]", i)));
}

void Reader::ForEachMember(const std::function<void(const std::string&, Reader)>& read) const {
    if (!_json.is_object()) Refuse("an object", _json);
    for (const auto& [name, value] : _json.get_ref<const nlohmann::json::object_t&>())
        read(name, Inner(value, "." + name));
}

void Reader::WithMember(std::string_view name, const std::function<void(Reader)>& read) const {
    if (!_json.is_object()) Refuse("an object", _json);
    const auto member = _json.find(name);
    if (member == _json.end()) return;
    // The first name has no leading dot, which gives paths such as "Metadata.SaveVersion".
    const Reader value = Inner(*member, _path.empty() ? std::string(name) : fmt::format(".{}", name));
    value.Forgiving(name, [&] { read(value); });
}

Reader Reader::Inner(const nlohmann::json& json, std::string_view name) const {
    return Reader(json, _leftOut, _path + std::string(name));
}

void Reader::Forgiving(std::string_view name, const std::function<void()>& step) const {
    try {
        step();
    } catch (const RecordError& error) {
        // Each enclosing level adds its name in front, so the message reads from the outside in,
        // as in "a: b: expected a list, found string".
        if (!_leftOut) throw RecordError(fmt::format("{}: {}", name, error.what()));
        // The error ends here, so the remaining members are still read. The path already includes
        // the name.
        _leftOut->push_back(fmt::format("{}: {}", _path, error.what()));
    }
}

}  // namespace game::record_json
