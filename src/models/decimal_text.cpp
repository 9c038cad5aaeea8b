#include "models/decimal_text.h"

#include <QLocale>

QString shortestDecimal(double value) {
    // Negative zero has no fractional part either; it is written as 0.
    if (value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString shortestDecimalWithFraction(double value) {
    QString text = shortestDecimal(value);
    if (!text.contains(u'.'))
        text += QLatin1String(".0");
    return text;
}

QString fixedDecimal(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}
