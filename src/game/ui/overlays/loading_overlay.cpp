/*
 * Drives a loading bar by time alone. Show starts a slow linear fill, and Hide lets the bar run to
 * its end before the overlay really goes, so OnHidden may come about a second after the call. One
 * routine handle serves both phases, and each public method stops it first.
 */
#include "game/ui/overlays/loading_overlay.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {
namespace {

const Registered<LoadingOverlay> registered;

constexpr float kSimulatedSeconds = 10;
constexpr float kCompletionSeconds = 1;
constexpr float kAsGoodAsFull = 0.95f;

}  // namespace

void LoadingOverlay::Describe(Fields<LoadingOverlay>& fields) {
    fields.Base<BaseOverlay>()
        .Add("_fillImage", &LoadingOverlay::_fillImage)
        .Add("_bar", &LoadingOverlay::_bar)
        .Add("_errorText", &LoadingOverlay::_errorText);
}

void LoadingOverlay::Show() {
    BaseOverlay::Show();
    _bar->SetActive(true);
    _errorText->Object().SetActive(false);
    // A completion still running from Hide would otherwise hide the overlay that has just been
    // shown.
    _progressRoutine.Stop();
    _progressRoutine = StartWhileActive(SimulateProgress());
}

void LoadingOverlay::Hide() {
    _progressRoutine.Stop();
    if (IsVisible() && _fillImage->FillAmount() < kAsGoodAsFull)
        _progressRoutine = StartWhileActive(CompleteProgress());
    else
        BaseOverlay::Hide();
}

void LoadingOverlay::ShowError(std::string message) {
    _progressRoutine.Stop();
    _bar->SetActive(false);
    _errorText->SetText(std::move(message));
    _errorText->Object().SetActive(true);
}

Task LoadingOverlay::SimulateProgress() {
    // At 5 seconds the bar is half full. The loop has no end of its own and runs until it is
    // stopped.
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        _fillImage->SetFillAmount(elapsed / kSimulatedSeconds);
        co_await NextFrame();
    }
}

Task LoadingOverlay::CompleteProgress() {
    const double start = Time::Now();
    const float startFill = _fillImage->FillAmount();
    // From a fill of 0.4, half a second leads to 0.7. The last pass writes a full bar and leaves
    // it up for one more frame.
    for (float progress = 0; progress < 1;) {
        progress = Clamp01(static_cast<float>(Time::Now() - start) / kCompletionSeconds);
        _fillImage->SetFillAmount(Lerp(startFill, 1.0f, progress));
        co_await NextFrame();
    }
    // The base version, because this class's own Hide begins by stopping the very routine that
    // runs here.
    BaseOverlay::Hide();
}

}  // namespace game
