#pragma once

#include <string>

#include "engine/core/event.h"

namespace platform {

enum class RateAnswer { Rated, Remind, Declined };

// The system's own "rate this app" dialog.
class IRateDialog {
public:
    virtual ~IRateDialog() = default;

    // Choosing to rate opens the store link before the answer is reported.
    virtual void Show(const std::string& title, const std::string& message, const std::string& storeLink) = 0;
    virtual engine::Event<RateAnswer>& OnCompleted() = 0;
};

}  // namespace platform
