// Closing the program by itself after start-up, for smoke tests of an
// installed copy where no one is there to press the close button.
#pragma once

#include <QWidget>

namespace dv {

// When DORVANTO_QUIT_AFTER_MS holds a whole number of milliseconds, closes
// window that long after the event loop starts, as the window manager would.
// Unset or not a number: does nothing.
void closeAfterDelayFromEnvironment(QWidget& window);

}  // namespace dv
