// Opening the help with the desktop's viewer, without a shell.
#pragma once

#include <QString>

namespace dv {

// Opens the compiled help; where no viewer for it is registered, opens the
// same pages as HTML (the folder of the same name beside it). Never waits;
// a missing file does nothing.
void openHelp(const QString& chmPath);
// Whether the desktop has an application registered for compiled help.
bool chmViewerRegistered();

}  // namespace dv
