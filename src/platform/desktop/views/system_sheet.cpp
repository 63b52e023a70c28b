#include "platform/desktop/views/system_sheet.h"

#include "engine/core/input.h"

namespace platform {

using engine::Input;

void SystemSheet::OnCreate() {
    ++_openSheets;
    Input::SetKeysCaptured(true);
}

// Destruction comes at the end of the frame, so the game never sees the key that closed the sheet.
void SystemSheet::OnDestroy() {
    Input::SetKeysCaptured(--_openSheets > 0);
}

void SystemSheet::OnFrame() {
    if (Input::WasCapturedKeyPressed("escape")) OnBack();
}

void SystemSheet::Close() {
    Object().SetActive(false);
    Object().Destroy();
}

}  // namespace platform
