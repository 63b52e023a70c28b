/*
 * Names the template tables for the asset reader and gives callers one way to reach them.
 */
#include "game/ui/framework/ui_static_data.h"

#include "engine/scene/registry.h"
#include "game/data/i_static_data_service.h"

namespace game {

static const Registered<UIStaticData> registered;

void UIStaticData::Describe(Fields<UIStaticData>& fields) {
    fields.Add("ScreensTemplates", &UIStaticData::ScreensTemplates)
        .Add("PopupsTemplates", &UIStaticData::PopupsTemplates)
        .Add("OverlaysTemplates", &UIStaticData::OverlaysTemplates)
        .Add("CameraTemplate", &UIStaticData::CameraTemplate)
        .Add("HudTemplate", &UIStaticData::HudTemplate);
}

const UIStaticData& LoadUIStaticData(IStaticDataService& staticData) {
    // Load runs on every call, so no caller depends on another having come first. The check after
    // it turns a missing asset into an exception before the pointer is dereferenced.
    staticData.Load();
    if (!staticData.UIStaticData()) throw AssetError("the UI's static data is missing");
    return *staticData.UIStaticData();
}

}  // namespace game
