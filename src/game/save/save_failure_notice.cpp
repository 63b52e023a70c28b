/*
 * Shows a message when the preference store goes from saving to failing. For the results failed,
 * failed, stored, failed, it appears at the first and the last.
 */
#include "game/save/save_failure_notice.h"

#include "game/save/i_overlay_service.h"

namespace game {

namespace {

const char* Message(platform::ESaveProblem problem) {
    switch (problem) {
        case platform::ESaveProblem::DiskFull: return "Progress is not being saved: the disk is full.";
        case platform::ESaveProblem::NotWritable:
            return "Progress is not being saved: the game may not write to its folder.";
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        case platform::ESaveProblem::DiskFault: break;
    }
    return "Progress is not being saved: the disk cannot store it.";
}

}  // namespace

SaveFailureNotice::SaveFailureNotice(platform::IPreferences& preferences, IOverlayService& overlays)
    : _overlays(overlays) {
    preferences.Saved.Subscribe(this, &SaveFailureNotice::OnSaved);
}

void SaveFailureNotice::OnSaved(std::optional<platform::ESaveProblem> problem) {
    // A different problem within the same stretch of failures is not shown either.
    if (problem && !_told) _overlays.ShowMessageOverlay(Message(*problem));
    _told = problem.has_value();
}

}  // namespace game
