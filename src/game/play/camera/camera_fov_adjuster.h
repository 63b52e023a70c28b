#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// Keeps the designed width in view on a narrower screen. It sits beside a camera.
class CameraFovAdjuster : public Component {
public:
    static void Describe(Fields<CameraFovAdjuster>& fields);

private:
    void OnFirstFrame() override;

    float defaultFov = 60;  // vertical degrees on the designed screen
    float minFov = 60;
    int defaultWidth = 1080;
    int defaultHeight = 1920;
};

}  // namespace game
