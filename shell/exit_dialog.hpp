// The question that the back key asks, over whatever screen is shown.
#pragma once

#include "display/clip.hpp"

namespace tallowby::shell {

/// Brings the dialog into view. Its yes button calls `quit`; its no button fades it away.
void openExitDialog(const display::Clip& dialog, display::Handler quit);

} // namespace tallowby::shell
