#pragma once

#include "game/data/prelude.h"

// The rules of a jump that need no scene.
namespace game {

inline constexpr float kBottleHeight = 0.8f;

enum class EKickDirection { Forward, Backward };

// How far the rotation has turned clockwise on screen, in [0, 360) degrees.
float BodyAngle(Quat rotation);

// Whether a surface with that normal can be stood on.
bool IsLandingNormal(Vec3 normal);

// The scripted turn of a jump, which always ends upright. Angles are clockwise degrees.
class Flip {
public:
    void Begin(float bodyAngle, float seconds, EKickDirection direction, bool alreadyInAir);
    // The angle for this frame. A `speedKoeff` above 1 turns faster at first.
    float Advance(float deltaSeconds, float speedKoeff);
    float Turn() const { return _finishAngle; }

private:
    float _startAngle = 0;
    float _finishAngle = 0;  // counted from the start angle
    float _jumpTimer = 0;
    float _jumpHalfTime = 0;
};

// Tells when the bottle has left the bottom of the screen, or has gone behind the banner. A banner that appears over
// the bottle does not kill it.
class ScreenBottomWatch {
public:
    bool IsBelow(float screenY, bool bannerShown);

private:
    bool _offScreenWhenBannerWasDisabled = false;
};

}  // namespace game
