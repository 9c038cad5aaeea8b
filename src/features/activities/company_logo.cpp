/*
 * Turns the logo text from the login into image bytes and remembers the last result. Any `data:`
 * prefix is cut up to the first comma, whitespace is dropped, and the rest is decoded strictly as
 * Base64.
 */
#include "features/activities/company_logo.h"

namespace {

QByteArray decodeCompanyLogoUncached(const QString &logo) {
    QString text = logo.trimmed();
    if (text.isEmpty())
        return {};
    // Without a comma the whole text is kept, and its colon then makes the strict decode fail.
    if (text.startsWith(QLatin1String("data:"))) {
        const qsizetype comma = text.indexOf(QLatin1Char(','));
        if (comma >= 0)
            text = text.mid(comma + 1);
    }
    QByteArray base64;
    base64.reserve(text.size());
    for (QChar c : std::as_const(text)) {
        if (!c.isSpace())
            base64.append(char(c.unicode() < 0x80 ? c.unicode() : '!'));
    }
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    return *decoded;
}

} // namespace

QByteArray decodeCompanyLogo(const QString &logo) {
    // The page is built on the UI thread only.
    static QString lastText;
    static QByteArray lastLogo;
    // The flag stops the very first call from returning the untouched cache just because its text
    // equals the default `lastText`.
    static bool decodedOnce = false;
    if (decodedOnce && logo == lastText)
        return lastLogo;
    lastText = logo;
    lastLogo = decodeCompanyLogoUncached(logo);
    decodedOnce = true;
    return lastLogo;
}
