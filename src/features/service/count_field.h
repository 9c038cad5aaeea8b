#pragma once

#include "ui_kit/components/app_form_text_field.h"

// A piece count: digits only, typed or pasted, at most nine, with the digits input hint. A count
// of 0 shows as an empty field, and an empty field counts 0.
class CountField : public AppFormTextField {
    Q_OBJECT
public:
    static constexpr int maxDigits = 9;

    explicit CountField(QWidget *parent = nullptr);

    void setLabel(const QString &label);
    qint64 count() const;
    void setCount(qint64 count);

    // The text a stored count starts with: empty for 0.
    static QString textOf(qint64 count);
    // The count a text stands for: trimmed, decimal; 0 when empty or not a number.
    static qint64 countOf(const QString &text);
};
