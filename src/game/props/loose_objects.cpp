/*
 * Lets room objects fall or roll once the bottle disturbs them. A touched book tells its Books
 * group, which calls UnfreezeBook on each book it lists, while a WoodStack frees the bodies of its
 * pieces directly. RoomObjectResetter objects go back to their first place on every revive and
 * whenever they are disabled.
 */
#include "game/props/loose_objects.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<RoomObjectResetter, Books, WoodStack, WoodStackPiece> registered;

void RoomObjectResetter::Describe(Fields<RoomObjectResetter>& fields) {
    fields.Add("resetPosition", &RoomObjectResetter::resetPosition)
        .Add("resetRotation", &RoomObjectResetter::resetRotation)
        .Add("resetRigidbody", &RoomObjectResetter::resetRigidbody)
        .Add("rb", &RoomObjectResetter::rb);
}

void RoomObjectResetter::OnCreate() {
    _books = Object().FindInParents<Books>();
    // Only an object below a Books group is held here; others keep the body settings they came
    // with.
    if (_books) rb->SetKinematic(true);
    _initialPosition = Object().LocalPosition();
    _initialRotation = Object().LocalRotation();
    ResetOnRevive(&RoomObjectResetter::ResetEverything);
}

void RoomObjectResetter::OnBottleTouch() {
    if (_books) _books->UnfreezeBooks();
}

void RoomObjectResetter::UnfreezeBook() {
    rb->SetKinematic(false);
}

void RoomObjectResetter::ResetEverything() {
    if (resetPosition) Object().SetLocalPosition(_initialPosition);
    if (resetRotation) Object().SetLocalRotation(_initialRotation);
    if (!resetRigidbody || !rb) return;
    rb->SetVelocity(Vec3(0));
    rb->SetAngularVelocity(Vec3(0));
}

void Books::Describe(Fields<Books>& fields) {
    fields.Add("books", &Books::books);
}

void Books::UnfreezeBooks() {
    for (const auto& book : books) book->UnfreezeBook();
}

void WoodStack::Describe(Fields<WoodStack>& fields) {
    fields.Add("stackPieces", &WoodStack::stackPieces);
}

void WoodStack::OnPlayerCollided() {
    // exchange returns the old flag, so the first touch frees the pile and later touches of any
    // piece stop here.
    if (std::exchange(_collided, true)) return;
    for (const auto& piece : stackPieces) piece->SetKinematic(false);
}

}  // namespace game
