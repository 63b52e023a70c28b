/*
 * Holds the flight arithmetic that needs no scene: angles, the course of a flip, and when the
 * bottle is off the screen.
 */
#include "game/play/bottle/flight.h"

namespace game {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestTurn = 90;
constexpr float kSteepestLanding = 15;  // degrees of the normal above the horizontal
constexpr float kBannerZone = 165;      // pixels from the bottom of the screen
constexpr float kBehindBanner = 80;

// Without this, float noise would decide how far a bottle that lies flat turns.
float RoundAngle(float degrees) {
    return std::round(degrees * 10) / 10;
}

}  // namespace

float BodyAngle(Quat rotation) {
    // A z rotation of -30 gives 30, and 30 gives 330.
    return Repeat(-RoundAngle(ToEuler(rotation).z), kFullTurn);
}

bool IsLandingNormal(Vec3 normal) {
    const float angle = RoundAngle(glm::degrees(std::atan2(normal.y, normal.x)));
    return angle > kSteepestLanding && angle < 180 - kSteepestLanding;
}

void Flip::Begin(float bodyAngle, float seconds, EKickDirection direction, bool alreadyInAir) {
    _jumpTimer = 0;
    _jumpHalfTime = seconds;
    _startAngle = bodyAngle;
    // This is the turn to add, not the final angle. From 300 degrees only 60 remain, under 90, so
    // a forward kick turns 420 and ends upright at 720.
    _finishAngle = kFullTurn - bodyAngle;
    if (_finishAngle < kShortestTurn || alreadyInAir)
        _finishAngle += direction == EKickDirection::Forward ? kFullTurn : -kFullTurn;
}

float Flip::Advance(float deltaSeconds, float speedKoeff) {
    // A flip of no duration counts as finished, which also avoids dividing by zero.
    const float elapsed = _jumpTimer < _jumpHalfTime ? _jumpTimer / _jumpHalfTime : 1;
    _jumpTimer = std::min(_jumpTimer + deltaSeconds, _jumpHalfTime);
    return _startAngle + _finishAngle * std::pow(elapsed, 1 / speedKoeff);
}

bool ScreenBottomWatch::IsBelow(float screenY, bool bannerShown) {
    if (screenY < kBannerZone && !bannerShown) _offScreenWhenBannerWasDisabled = true;
    if (screenY > kBannerZone) _offScreenWhenBannerWasDisabled = false;
    // If the bottle was under 165 while the banner was hidden, a banner that then appears does not
    // raise the limit to 80 until it climbs above 165.
    return screenY < (bannerShown && !_offScreenWhenBannerWasDisabled ? kBehindBanner : 0);
}

}  // namespace game
