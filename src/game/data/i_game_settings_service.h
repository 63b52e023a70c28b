#pragma once

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

namespace game {

// Sound and vibration, which stay on the device, and the rate-us state, which is part of the saved game.
class IGameSettingsService {
public:
    virtual ~IGameSettingsService() = default;

    // These two setters store at once.
    virtual bool SoundIsOn() const = 0;
    virtual void SetSoundIsOn(bool on) = 0;
    virtual bool VibroIsOn() const = 0;
    virtual void SetVibroIsOn(bool on) = 0;
    // Makes the master volume follow SoundIsOn.
    virtual void ApplySettings() = 0;

    virtual bool Rated5Stars() const = 0;
    virtual void SetRated5Stars(bool rated) = 0;  // saves
    virtual bool RatedAlready() const = 0;
    virtual void SetRatedAlready(bool rated) = 0;  // saves
    virtual int RateUsShown() const = 0;
    virtual void SetRateUsShown(int count) = 0;  // saves
    virtual bool ReviewShowed() const = 0;
    virtual void SetReviewShowed(bool showed) = 0;  // saves
    virtual DateTime LastTimeRateUsRequested() const = 0;
    virtual void SetLastTimeRateUsRequested(DateTime localTime) = 0;

    virtual void SaveProgress() = 0;
};

}  // namespace game
