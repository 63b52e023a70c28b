/*
 * Binds the colour and touch switch of drawn widgets to data.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::_color).Add("raycast", &Graphic::_raycast);
}

}  // namespace engine
