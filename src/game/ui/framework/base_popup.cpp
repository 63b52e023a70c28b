/*
 * Showing and hiding switch the scene object together with the flag that back-key handling reads;
 * hiding then raises OnClose and empties it.
 */
#include "game/ui/framework/base_popup.h"

#include "engine/scene/fields.h"

namespace game {

void BasePopup::Describe(Fields<BasePopup>& fields) {
    fields.Bindable("Hide", &BasePopup::Hide);
}

void BasePopup::Show() {
    Object().SetActive(true);
    _isVisible = true;
}

void BasePopup::Hide() {
    Object().SetActive(false);
    _isVisible = false;
    OnClose.Raise();
    OnClose.Clear();
}

}  // namespace game
