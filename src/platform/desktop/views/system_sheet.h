#pragma once

#include "engine/scene/component.h"

namespace platform {

// The base of a full-screen view from outside the game. While it is up it has the keys to itself; its template covers
// the screen with something that stops touches.
class SystemSheet : public engine::Component {
protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    virtual void OnBack() { Close(); }
    void Close();

private:
    static inline int _openSheets = 0;
};

}  // namespace platform
