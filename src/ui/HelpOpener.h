// Opening the help with the desktop's viewer, without a shell.
#pragma once

#include <QString>

namespace dv {

// Opens the compiled help; where no viewer for it is registered, opens the
// same pages as HTML (the folder of the same name beside it). Never waits;
// a missing file does nothing. False when the desktop has no way to open it.
bool openHelp(const QString& chmPath);
// Whether the desktop has an application registered for compiled help. Reads
// only regular files of the desktop's MIME registrations, and only small ones,
// so that a FIFO or a device in their place can neither block nor exhaust it.
bool chmViewerRegistered();

}  // namespace dv
