/*
 * Holds consent back until the box is ticked and OK is pressed; any other way out leaves the flag
 * false.
 */
#include "app/backup_window.h"

namespace app {

Dialog::Dialog(ui::Window& owner, ToolState& state)
    : Window{owner,
             {.caption = "备份提示",
              .clientSize = {6030, 2820},
              .border = ui::Border::FixedDialog,
              .taskbarButton = false,
              .centredOverOwner = true}} {
    // An earlier run may have left this true, so every new dialog starts from a refusal.
    state.gBackupConfirmed = false;
    OKButton.setEnabled(false);

    Check1.onClick = [this] { OKButton.setEnabled(Check1.checked()); };
    OKButton.onClick = [this, &state] {
        state.gBackupConfirmed = true;
        unload();
    };
    CancelButton.onClick = [this] { unload(); };
}

}  // namespace app
