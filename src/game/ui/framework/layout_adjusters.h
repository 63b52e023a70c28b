#pragma once

#include "engine/ui/rect_transform.h"
#include "game/data/prelude.h"

namespace game {

// Moves what hangs from the top edge clear of the camera cut-out of a narrow screen.
void LowerOnNarrowScreen(RectTransform& rect);
// The same for a screen of very many rows of pixels, whatever its shape.
void LowerOnTallScreen(RectTransform& rect);

// Leaves as much free below its root as the screen has unsafe at the top.
class SafeScreenResizer : public Component {
public:
    static void Describe(Fields<SafeScreenResizer>& fields);

private:
    void OnFirstFrame() override;

    Ref<RectTransform> screenRoot;
};

// Lowers the HUD's progress bar on a narrow screen.
class NarrowScreenPositioner : public Component {
public:
    static void Describe(Fields<NarrowScreenPositioner>& fields);

private:
    void OnCreate() override { LowerOnNarrowScreen(*levelProgress); }

    Ref<RectTransform> levelProgress;
};

}  // namespace game
