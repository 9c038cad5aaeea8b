#pragma once

#include <QByteArray>
#include <QString>

// The image bytes of the tenant's logo as the login sends it: Base64, perhaps as a data URL and
// with line breaks. Empty when there is none or it is no Base64. The last text and its bytes are
// remembered, so the same logo on every build of the page is decoded once.
QByteArray decodeCompanyLogo(const QString &logo);
