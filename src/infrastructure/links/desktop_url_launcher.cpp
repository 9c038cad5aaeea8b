/*
 * Hands a URL to QDesktopServices only when it is valid and its scheme, compared
 * case-insensitively, is tel, mailto, http or https; any other URL returns false.
 */
#include "infrastructure/links/desktop_url_launcher.h"

#include <QDesktopServices>
#include <QStringList>

bool DesktopUrlLauncher::open(const QUrl &url) {
    static const QStringList allowed{QStringLiteral("tel"), QStringLiteral("mailto"), QStringLiteral("http"),
                                     QStringLiteral("https")};
    if (!url.isValid() || !allowed.contains(url.scheme().toLower()))
        return false;
    return QDesktopServices::openUrl(url);
}
