// Help files are opened through the desktop's URL handling; the check for a
// compiled-help viewer reads the desktop's MIME registrations directly.
#include "ui/HelpOpener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace dv {

namespace {

bool mentionsChm(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray text = f.readAll();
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

void openHelp(const QString& chmPath) {
    if (!QFileInfo::exists(chmPath))
        return;
    QString target = chmPath;
    if (!chmViewerRegistered()) {
        QFileInfo chm(chmPath);
        QString html = chm.path() + "/" + chm.completeBaseName() + "/index.html";
        if (QFileInfo::exists(html))
            target = html;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(target));
}

}  // namespace dv
