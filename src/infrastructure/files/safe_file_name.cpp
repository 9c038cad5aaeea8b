/*
 * Builds a writable file name in three steps: trim it, replace each forbidden character with "_",
 * and drop trailing dots and blanks. When the part before the first dot is a reserved device name,
 * "_" is then prefixed.
 */
#include "infrastructure/files/safe_file_name.h"

#include <QStringList>

namespace {

bool isForbidden(QChar c) {
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    // Every character below U+0020 counts as a control character, in addition to the listed
    // punctuation.
    return c.unicode() < 0x20 || forbidden.contains(c);
}

bool isReservedDeviceName(QString stem) {
    static const QStringList plain = {QStringLiteral("CON"),    QStringLiteral("PRN"),
                                      QStringLiteral("AUX"),    QStringLiteral("NUL"),
                                      QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
    // Trimming and upper-casing let "con " and "Con" match the list as well.
    stem = stem.trimmed().toUpper();
    if (plain.contains(stem))
        return true;
    // COM0-9 and LPT0-9, also with the superscript digits Windows accepts there.
    static const QString numbered = QStringLiteral("0123456789\u00B9\u00B2\u00B3");
    return stem.size() == 4 &&
           (stem.startsWith(QLatin1String("COM")) || stem.startsWith(QLatin1String("LPT"))) &&
           numbered.contains(stem.at(3));
}

} // namespace

QString safeFileName(const QString &name) {
    QString safe = name.trimmed();
    for (QChar &c : safe) {
        if (isForbidden(c))
            c = u'_';
    }
    // Example: "a . ." loses its dots and blanks one at a time and ends as "a".
    while (safe.endsWith(u'.') || safe.endsWith(u' '))
        safe.chop(1);
    if (safe.isEmpty())
        return QStringLiteral("dokument");
    // Windows treats "CON.pdf" as the device as well, whatever the extension.
    if (isReservedDeviceName(safe.section(u'.', 0, 0)))
        safe.prepend(u'_');
    return safe;
}
