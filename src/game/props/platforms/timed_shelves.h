#pragma once

#include "game/props/prop.h"

// Shelves that can be landed on only part of the time.
namespace game {

// Turns round and round in the play plane. Its object has a kinematic body.
class RotatingShelf : public Component {
public:
    static void Describe(Fields<RotatingShelf>& fields);

private:
    void OnFirstFrame() override;

    float rotationSpeed = 5;      // seconds that one turn takes
    bool rotateBackward = false;  // anticlockwise
};

// Fades in and out for ever; solid from the start of a fade-in to the end of the next fade-out.
class ShelfTransparent : public Component {
public:
    static void Describe(Fields<ShelfTransparent>& fields);

private:
    void OnFirstFrame() override { Start(StartWithDelay()); }
    Task StartWithDelay();
    Task FadeIn();
    Task FadeOut();

    float startDelay = 0;        // seconds
    float delayBetweenFade = 3;  // seconds
    float fadeInOutSpeed = 3;    // seconds that one fade takes
    Ref<MeshRenderer> renderer;
    Ref<Collider> collider;
};

}  // namespace game
