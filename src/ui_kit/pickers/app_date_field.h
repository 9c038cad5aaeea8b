#pragma once

#include "ui_kit/pickers/picker_field.h"

#include <QDate>

#include <qcoro/qcorotask.h>

// Shows a date as "dd.MM.yyyy" with a calendar icon; pressing it opens the date picker (starting
// at the value, limited to [first, last]) and reports a chosen date through dateChosen. The
// owner decides what the field shows next (setDate).
class AppDateField : public PickerField {
    Q_OBJECT
public:
    AppDateField(const QString &label, QDate value, QDate first, QDate last, QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    void setDate(QDate date);
    void setRange(QDate first, QDate last);

signals:
    void dateChosen(QDate date);

protected:
    const char *debugClassName() const override { return "AppDateField"; }

private:
    QCoro::Task<> choose();

    QDate m_date;
    QDate m_first;
    QDate m_last;
};
