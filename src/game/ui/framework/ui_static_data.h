#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/data/prelude.h"
#include "game/ui/framework/view_types.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

class IStaticDataService;

// Which template answers each key.
struct UIStaticData {
    static void Describe(Fields<UIStaticData>& fields);

    std::map<EScreenType, Template> ScreensTemplates;
    std::map<EPopupType, Template> PopupsTemplates;
    std::map<EOverlayType, Template> OverlaysTemplates;
    Template CameraTemplate;  // of the overlays
    Template HudTemplate;
};

// An overlay may be asked for before start-up has loaded the static data. Throws when the asset is missing.
const UIStaticData& LoadUIStaticData(IStaticDataService& staticData);

}  // namespace game
