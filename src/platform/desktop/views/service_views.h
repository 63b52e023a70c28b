#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/task.h"
#include "platform/desktop/services/local_consent.h"

namespace platform {

class LocalServices;

// Draws what a vendor's service would draw by itself: ads, forms and dialogs, over everything of the game's.
class ServiceViews : public engine::Owner {
public:
    explicit ServiceViews(LocalServices& services);

    // Labels are set left to right as they come: a right-to-left line has to be turned into the order in which it is
    // seen by whoever knows the script. Without one, such lines are shown as they are written.
    using RightToLeftWriter = std::function<std::string(std::string_view language, std::string_view line)>;
    static void SetRightToLeftWriter(RightToLeftWriter writer) { _rightToLeft = std::move(writer); }

private:
    void OpenAd();
    void OpenConsentForm(LocalConsent::Form form);
    void OpenRateDialog(const std::string& title, const std::string& message);

    LocalServices& _services;
    static inline RightToLeftWriter _rightToLeft;
};

}  // namespace platform
