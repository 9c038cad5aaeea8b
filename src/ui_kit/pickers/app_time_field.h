#pragma once

#include "ui_kit/pickers/picker_field.h"

#include <QTime>

#include <optional>

#include <qcoro/qcorotask.h>

// Shows a time in the active language's format (empty when there is none) with a clock icon;
// pressing it opens the time picker (starting at the value or at the current time) and reports
// a chosen time through timeChosen. A field whose time cannot be changed is disabled, which greys
// it.
class AppTimeField : public PickerField {
    Q_OBJECT
public:
    AppTimeField(const QString &label, std::optional<QTime> value, QWidget *parent = nullptr);

    std::optional<QTime> time() const { return m_time; }
    void setTime(std::optional<QTime> time);

signals:
    void timeChosen(QTime time);

protected:
    const char *debugClassName() const override { return "AppTimeField"; }

private:
    void showTime();
    QCoro::Task<> choose();

    std::optional<QTime> m_time;
};
