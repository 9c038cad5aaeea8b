/*
 * Holds an optional time and shows it in the current locale's short format, redrawn on every
 * language change through retranslateWith. A press awaits the time picker and emits timeChosen.
 * m_time is left unchanged until the owner calls setTime.
 */
#include "ui_kit/pickers/app_time_field.h"

#include "l10n/l10n.h"
#include "platform/async/object_guard.h"
#include "platform/async/start_detached.h"
#include "ui_kit/pickers/date_time_pickers.h"
#include "ui_kit/theme/material_icons.h"

AppTimeField::AppTimeField(const QString &label, std::optional<QTime> value, QWidget *parent)
    : PickerField(label, MaterialIcons::access_time, parent), m_time(value) {
    registerName();
    retranslateWith(this, [this] { showTime(); });
    connect(this, &QAbstractButton::clicked, this, [this] { startDetached(choose(), QStringLiteral("AppTimeField")); });
}

void AppTimeField::setTime(std::optional<QTime> time) {
    m_time = time;
    showTime();
}

void AppTimeField::showTime() {
    // Both an empty optional and an invalid time show as empty text.
    setText(m_time && m_time->isValid() ? QLocale().toString(*m_time, QLocale::ShortFormat) : QString());
    update();
}

QCoro::Task<> AppTimeField::choose() {
    const ObjectGuard guard(this);
    // With no time set, the picker opens at the current time.
    const std::optional<QTime> picked = co_await pickTime(this, m_time.value_or(QTime::currentTime()));
    if (guard && picked)
        emit timeChosen(*picked);
}
