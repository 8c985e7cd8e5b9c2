#include "gui/SystemeQt.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace gui {

bool SystemeQt::ouvre(const QString& adresse) {
    const QUrl url = QFileInfo::exists(adresse) ? QUrl::fromLocalFile(adresse) : QUrl(adresse);
    return QDesktopServices::openUrl(url);
}

} // namespace gui
