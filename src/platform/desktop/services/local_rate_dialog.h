/*
 * Keeps a rating request's store link between Show, which hands title and message to the view, and
 * Answer, through which the view returns the player's choice.
 */
#pragma once

#include "platform/device.h"
#include "platform/rate_dialog.h"

namespace platform {

// The rate dialog, apart from the view that draws it.
class LocalRateDialog final : public IRateDialog {
public:
    explicit LocalRateDialog(IDevice& device) : _device(device) {}

    void Show(const std::string& title, const std::string& message, const std::string& storeLink) override {
        // Set before the event is raised, so that a listener that answers at once opens this link.
        _storeLink = storeLink;
        OnOpened.Raise(title, message);
    }
    engine::Event<RateAnswer>& OnCompleted() override { return _onCompleted; }

    // For the view.
    engine::Event<const std::string&, const std::string&> OnOpened;
    void Answer(RateAnswer answer) {
        if (answer == RateAnswer::Rated) _device.OpenUrl(_storeLink);
        _onCompleted.Raise(answer);
    }

private:
    IDevice& _device;
    engine::Event<RateAnswer> _onCompleted;
    std::string _storeLink;
};

}  // namespace platform
