// The picture view of a run: the screen drawn as text for a terminal, the way the dialog looks.
//
// A dialog is drawn at three dialog units a column and eight a row (about 105 by 31 cells for the
// Network test dialog): its frame and caption, group boxes as frames with their titles, labels,
// radio buttons as (o) and ( ), fields as [text], push buttons as [ caption ] (the default one as
// < caption >), contained controls as cells in their own colours (ANSI true colour) with their
// caption. Disabled controls are dim, hidden ones absent, the focused one underlined. An open
// message box is drawn over the middle of the dialog.
#pragma once

#include <string>

#include "hostapp/screen_snapshot.h"

namespace hostapp {

// The picture as lines ending in "\n", with ANSI styles.
std::string DrawPicture(const ScreenSnapshot& snapshot);

}  // namespace hostapp
