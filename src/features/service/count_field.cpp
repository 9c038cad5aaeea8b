/*
 * Implements a piece-count text field. A regular-expression validator accepts only up to maxDigits
 * decimal digits, including none. count and setCount convert through countOf and textOf, so 0 and
 * an empty field map onto each other.
 */
#include "features/service/count_field.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

CountField::CountField(QWidget *parent) : AppFormTextField(appFieldDecoration(QString()), parent) {
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(maxDigits)), this));
    setMaxLength(maxDigits);
    setInputMethodHints(Qt::ImhDigitsOnly);
}

void CountField::setLabel(const QString &label) {
    setDecoration(appFieldDecoration(label));
    setAccessibleName(label);
}

qint64 CountField::count() const {
    return countOf(text());
}

void CountField::setCount(qint64 count) {
    setText(textOf(count));
}

QString CountField::textOf(qint64 count) {
    return count == 0 ? QString() : QString::number(count);
}

qint64 CountField::countOf(const QString &text) {
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? value : 0;
}
