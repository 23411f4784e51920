// A session ending the program with SIGTERM closes the window the way its
// close button does, so the program ends with status 0.
#pragma once

#include <QWidget>

namespace dv {

void closeOnTermSignal(QWidget& window);

}  // namespace dv
