/*
 * Each frame derives the texture offset anew from the camera's total travel, so no error builds up
 * here.
 */
#include "game/play/camera/camera_parallax.h"

#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "game/play/camera/camera_follow.h"

namespace game {

static const Registered<CameraParallax> registered;

void CameraParallax::Describe(Fields<CameraParallax>& fields) {
    fields.Add("parallaxMaterial", &CameraParallax::parallaxMaterial)
        .Add("parallaxSpeed", &CameraParallax::parallaxSpeed);
}

void CameraParallax::OnFrame() {
    // The way upward in tower jump scrolls the picture sideways too. At a speed of 0.1, 5 metres
    // shift it by half a width.
    if (const auto follow = CameraFollow::Instance; follow && parallaxMaterial)
        parallaxMaterial->SetTextureOffset({follow->TotalTraveled() * parallaxSpeed, 0});
}

}  // namespace game
