/*
 * Holds a date and its allowed range. A press starts choose() detached, which awaits the date
 * picker and emits dateChosen only when the user picked a date and the field still exists. An
 * invalid date shows as empty text.
 */
#include "ui_kit/pickers/app_date_field.h"

#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/theme/material_icons.h"

AppDateField::AppDateField(const QString &label, QDate value, QDate first, QDate last, QWidget *parent)
    : PickerField(label, MaterialIcons::calendar_today, parent), m_first(first), m_last(last) {
    registerName();
    setDate(value);
    // Detached, so the click handler returns at once while the dialog stays open.
    connect(this, &QAbstractButton::clicked, this, [this] { startDetached(choose(), QStringLiteral("AppDateField")); });
}

void AppDateField::setDate(QDate date) {
    m_date = date;
    setText(date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString());
    update();
}

void AppDateField::setRange(QDate first, QDate last) {
    m_first = first;
    m_last = last;
}

QCoro::Task<> AppDateField::choose() {
    const ObjectGuard guard(this);
    const std::optional<QDate> picked = co_await pickDate(this, m_date, m_first, m_last);
    // The guard is checked after the await because the field may be gone by the time the dialog
    // closes.
    if (guard && picked)
        emit dateChosen(*picked);
}
