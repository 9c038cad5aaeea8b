/*
 * Converts typed prices into stored point-decimal text, and stored text into comma display.
 * Thousands separators are removed first, then a strict pattern decides whether what is left is a
 * number at all.
 */
#include "features/sales/price_entry.h"

#include <QRegularExpression>

#include <optional>

namespace {

// A plain decimal with an optional sign and at most one point; nothing else parses.
std::optional<double> priceEntryNumber(const QString &text) {
    static const QRegularExpression plain(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+)$)"));
    if (!plain.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString priceEntryWithoutThousands(const QString &text) {
    if (text.contains(QLatin1Char(','))) {
        QString plain = text;
        plain.remove(QLatin1Char('.'));
        return plain.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    // With no comma, the last point is decimal only if one or two digits follow it: "1.234.5"
    // gives "1234.5", while "1.234" has three decimals and loses every dot.
    const qsizetype point = text.lastIndexOf(QLatin1Char('.'));
    const qsizetype decimals = point < 0 ? 0 : text.size() - point - 1;
    QString integral = text.left(point < 0 ? text.size() : point);
    integral.remove(QLatin1Char('.'));
    if (decimals == 1 || decimals == 2)
        return integral + QLatin1Char('.') + text.mid(point + 1);
    QString plain = text;
    return plain.remove(QLatin1Char('.'));
}

} // namespace

QString normalisedPrice(const QString &typed) {
    const std::optional<double> value = priceEntryNumber(priceEntryWithoutThousands(typed.trimmed()));
    return value ? QString::number(*value, 'f', 2) : QStringLiteral("0");
}

QString displayedPrice(const QString &value1) {
    QString text = value1.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // A stored text with either separator comes out with a comma, so "12.5" and "12,5" both show
    // as "12,50".
    return QString::number(priceEntryNumber(text).value_or(0.0), 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}
