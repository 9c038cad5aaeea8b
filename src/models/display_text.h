#pragma once

// Small rules the records' display texts share.

#include <QString>
#include <QStringView>

// True when the text holds more than white space.
inline bool hasText(const QString &text) {
    return !text.trimmed().isEmpty();
}

// The trimmed texts, the non-empty ones joined by `separator`.
inline QString joinTrimmed(const QString &first, const QString &second, QStringView separator) {
    const QString a = first.trimmed();
    const QString b = second.trimmed();
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    QString joined = a;
    return joined.append(separator).append(b);
}
