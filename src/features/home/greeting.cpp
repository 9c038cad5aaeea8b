/*
 * Picks a translated greeting by the hour and appends the name. For example, 9:59 gives "Good
 * morning", 16:59 "Good day" and 17:00 "Good evening".
 */
#include "features/home/greeting.h"

#include <QCoreApplication>

QString greeting(QTime time, const QString &fullName) {
    QString text;
    if (time.hour() < 10)
        text = QCoreApplication::translate("Greeting", "Good morning");
    else if (time.hour() < 17)
        text = QCoreApplication::translate("Greeting", "Good day");
    else
        text = QCoreApplication::translate("Greeting", "Good evening");
    if (!fullName.isEmpty())
        text += QStringLiteral(", ") + fullName;
    return text;
}
