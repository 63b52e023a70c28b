#pragma once

#include "engine/core/task.h"

namespace platform {

class LocalServices;

// Draws what a vendor's service would draw by itself: ads, forms and dialogs, over everything of the game's.
class ServiceViews : public engine::Owner {
public:
    explicit ServiceViews(LocalServices& services);

private:
    void OpenAd();
    void OpenConsentForm();
    void OpenRateDialog(const std::string& title, const std::string& message);

    LocalServices& _services;
};

}  // namespace platform
