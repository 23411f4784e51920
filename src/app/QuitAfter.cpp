// Reads the delay once at start-up; the close takes the window's own road.
#include "QuitAfter.h"

#include <QTimer>
#include <QtGlobal>

namespace dv {

void closeAfterDelayFromEnvironment(QWidget& window) {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("DORVANTO_QUIT_AFTER_MS", &ok);
    if (!ok || ms < 0)
        return;
    QTimer::singleShot(ms, &window, [&window] { window.close(); });
}

}  // namespace dv
