// Building a dialog's windows from its template: the dialog window itself (hidden until the
// modal run shows it) and every control in template order, contained controls with the persisted
// state of the dialog's initialisation data.
#pragma once

#include <stdexcept>
#include <string>

#include "platform/resource_format.h"
#include "platform/types.h"

namespace platform::detail {

// Names what kept the dialog from being built.
class DialogBuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The template of dialog `template_id`, found along the resource search path.
DialogTemplate LoadDialogTemplate(UINT template_id);
// The dialog window, placed centred on `owner` (or the screen when there is none).
HWND CreateDialogFrame(const DialogTemplate& dialog, HWND owner);
// Every control of the template, in order. Throws DialogBuildError; what was created stays for the
// caller to destroy with the dialog.
void CreateDialogControls(HWND dialog, const DialogTemplate& dialog_template, UINT template_id);

// Why the last dialog that could not be built failed (see LastDialogFailure in window_view.h).
void RememberBuildFailure(std::string reason);
const std::string& LastBuildFailure();

}  // namespace platform::detail
