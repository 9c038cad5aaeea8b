#include "features/home/greeting.h"

QString greeting(const AppLocalizations &localizations, QTime time, const QString &fullName) {
    QString text;
    if (time.hour() < 10)
        text = localizations.pick(QStringLiteral("Guten Morgen"), QStringLiteral("Good morning"));
    else if (time.hour() < 17)
        text = localizations.pick(QStringLiteral("Guten Tag"), QStringLiteral("Good day"));
    else
        text = localizations.pick(QStringLiteral("Guten Abend"), QStringLiteral("Good evening"));
    if (!fullName.isEmpty())
        text += QStringLiteral(", ") + fullName;
    return text;
}
