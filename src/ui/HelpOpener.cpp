// Help files are opened through the desktop's URL handling; the check for a
// compiled-help viewer reads the desktop's MIME registrations directly.
#include "ui/HelpOpener.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

#include "text/TextFile.h"

namespace dv {

namespace {

// A crowded desktop's MIME cache takes some tens of kilobytes.
constexpr std::size_t kMaiorRegistro = 256 << 10;

bool mentionsChm(const QString& file) {
    FileRead read = readRegularFile(file.toStdString(), kMaiorRegistro);
    if (read.status != ReadStatus::Read)
        return false;
    QByteArray text = QByteArray::fromStdString(read.bytes);
    return text.contains("application/vnd.ms-htmlhelp") || text.contains("application/x-chm");
}

}  // namespace

bool chmViewerRegistered() {
    QStringList files;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        files << dir + "/mimeinfo.cache" << dir + "/mimeapps.list";
    for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ConfigLocation))
        files << dir + "/mimeapps.list";
    for (const QString& file : files) {
        if (mentionsChm(file))
            return true;
    }
    return false;
}

bool openHelp(const QString& chmPath) {
    if (!QFileInfo::exists(chmPath))
        return true;
    QString target = chmPath;
    if (!chmViewerRegistered()) {
        QFileInfo chm(chmPath);
        QString html = chm.path() + "/" + chm.completeBaseName() + "/index.html";
        if (QFileInfo::exists(html))
            target = html;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

}  // namespace dv
