/*
 * Converts rotations to and from Euler angles, wraps values into a range and reads hexadecimal
 * colors.
 */
#include "engine/core/math.h"

#include <charconv>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // This length is never negative, so x comes out between -90 and 90 before it is wrapped: -30
    // becomes 330.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    Vec3 angles(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1]));
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (cosX < 1e-4f) angles = {angles.x, std::atan2(-m[0][2], m[0][0]), 0};
    angles = glm::degrees(angles);
    return {Repeat(angles.x, 360), Repeat(angles.y, 360), Repeat(angles.z, 360)};
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the length itself, as -1e-8 wrapped into 360 gives 360; that becomes 0,
    // and so does NaN.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) return std::nullopt;
    const size_t digits = text.size() == 4 ? 1 : 2;
    // Starts at one, so a text without alpha is opaque.
    Vec4 channels(1);
    for (size_t at = 1, channel = 0; at < text.size(); at += digits, ++channel) {
        unsigned value = 0;
        const char* const end = text.data() + at + digits;
        if (std::from_chars(text.data() + at, end, value, 16).ptr != end) return std::nullopt;
        // One digit is divided by 15, so "8" means the same as "88": 8/15 = 136/255.
        channels[static_cast<int>(channel)] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels.r, channels.g, channels.b, channels.a};
}

}  // namespace engine
