#pragma once

#include "engine/core/time.h"

namespace game {

class IPauseService {
public:
    virtual ~IPauseService() = default;
    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

// Pauses by stopping game time, which runs again when the scene goes.
class TimeScalePauseService final : public IPauseService {
public:
    ~TimeScalePauseService() override { Resume(); }

    bool IsPaused() const override { return engine::Time::Scale() == 0; }
    void Pause() override { engine::Time::SetScale(0); }
    void Resume() override { engine::Time::SetScale(1); }
};

}  // namespace game
