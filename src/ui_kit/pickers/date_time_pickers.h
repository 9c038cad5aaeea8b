#pragma once

// The date and time pickers, awaited like the other dialogs. None when the user cancels.

#include <QDate>
#include <QTime>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// A month calendar starting at `initial`, limited to [first, last].
QCoro::Task<std::optional<QDate>> pickDate(QWidget *context, QDate initial, QDate first, QDate last);

// Hours and minutes (24-hour clock), starting at `initial`.
QCoro::Task<std::optional<QTime>> pickTime(QWidget *context, QTime initial);
