#pragma once

// The pages the time-recording views open: the entry editor and the proof of activity. Each
// resumes with true once the page saved.

#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The editor in `mode` for `date`, with the entry to edit or stop.
QCoro::Task<bool> pushPlanoTimeEditPage(QWidget *from, ProviderContainer &container, PlanoEditMode mode, QDate date,
                                        std::optional<ReportPersonDetail> entry);

// The proof of activity for `entry`, with the day's entries it may confirm together.
QCoro::Task<bool> pushPlanoTimeConfirmPage(QWidget *from, ProviderContainer &container, ReportPersonDetail entry,
                                           ReportPersonsDetailList list);
