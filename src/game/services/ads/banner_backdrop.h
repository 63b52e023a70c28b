#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "game/data/prelude.h"

namespace engine {
class Image;
}
namespace platform {
class IDevice;
}

namespace game {

// The banner's size on a screen of that many pixels and dots per inch: a tablet gets a larger one than a phone.
glm::ivec2 BannerPixelSize(Vec2 screen, float dpi);

// The strip behind the banner, off until the banner shows.
class BannerBackground : public Component {
public:
    static void Describe(Fields<BannerBackground>& fields);
    static inline Ref<BannerBackground> Instance;

    // Takes effect in the next frame.
    void ToggleBackground(bool toggle) { Start(ToggleNextFrame(toggle)); }

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;
    Task ToggleNextFrame(bool toggle);

    Ref<Image> backgroundImage;
};

// Makes that strip as high as the banner, once.
class BannerBackResizer : public Component {
public:
    static void Describe(Fields<BannerBackResizer>& fields);
    void Construct(const platform::IDevice& device) { _device = &device; }

private:
    void OnFirstFrame() override;

    const platform::IDevice* _device = nullptr;
    Ref<RectTransform> bannerBack;
};

// Keeps a band at the top of its rectangle free for a second banner.
class BannerSpaceMaker : public Widget {
public:
    static void Describe(Fields<BannerSpaceMaker>& fields);

    void ApplyTopBannerSpace();
    void ResetBannerSpace();

private:
    void OnFirstFrame() override;
    void SetTopInset(float inset);

    float topBannerSpace = 180;  // canvas units
    float safeAreaHeight = 0;    // added on a screen with an unsafe bottom edge
    bool _topBannerSpaceApplied = false;
};

}  // namespace game
