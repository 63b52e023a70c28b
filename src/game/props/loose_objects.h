#pragma once

#include <vector>

#include "game/props/prop.h"

// Things that fall and roll freely.
namespace game {

class Books;

// A loose object that a revive puts back. Below a Books group it waits, kinematic, until the group is released.
class RoomObjectResetter : public Prop {
public:
    static void Describe(Fields<RoomObjectResetter>& fields);

    void UnfreezeBook();
    void ResetEverything();

private:
    void OnCreate() override;
    void OnDisable() override { ResetEverything(); }
    void OnBottleTouch() override;

    bool resetPosition = true;
    bool resetRotation = true;
    bool resetRigidbody = true;
    Ref<RigidBody> rb;

    Ref<Books> _books;
    Vec3 _initialPosition{0};
    Quat _initialRotation = kNoRotation;
};

// Books that come loose together.
class Books : public Component {
public:
    static void Describe(Fields<Books>& fields);

    void UnfreezeBooks();

private:
    std::vector<Ref<RoomObjectResetter>> books;
};

// A pile that collapses when the bottle touches any piece of it.
class WoodStack : public Component {
public:
    static void Describe(Fields<WoodStack>& fields);

    void OnPlayerCollided();

private:
    std::vector<Ref<RigidBody>> stackPieces;

    bool _collided = false;
};

// A log or a plank of the WoodStack above it.
class WoodStackPiece : public Prop {
private:
    void OnCreate() override { _woodStack = Object().FindInParents<WoodStack>(); }
    void OnBottleTouch() override { _woodStack->OnPlayerCollided(); }

    Ref<WoodStack> _woodStack;
};

}  // namespace game
