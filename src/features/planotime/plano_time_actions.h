#pragma once

// What the time-recording views do with the server and the pages: run a change and reload,
// open the editor or the proof page, stop attendance after asking about running job time. One
// flag covers every start, stop and delete: while one runs, every time-recording button waits.

#include "data/plano_time_providers.h"
#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_persons_detail_list.h"
#include "platform/providers/providers.h"

#include <QDate>
#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <optional>

class QWidget;

class PlanoTimeBusy : public StateNotifier<bool> {
public:
    PlanoTimeBusy() : StateNotifier(false) {}
    void set(bool busy) { setState(busy); }
};
// True while a time-recording change is on its way to the server.
extern const StateNotifierProvider<PlanoTimeBusy, bool> planoTimeBusyProvider;

using PlanoServiceAction = std::function<QCoro::Task<>(PlanoTimeService &service)>;

// Runs the change with the service unless another one runs; a failure becomes a transient
// message (none once `context` is gone); the time-recording data reloads in every case.
QCoro::Task<> planoRun(QWidget *context, ProviderContainer &container, PlanoServiceAction action);

// The transient message for a failed change: no attendance carrier, a closed month, or failed.
QString planoActionFailureText(std::exception_ptr failure);

// Shows the text as a transient message while `context` lives.
void planoToast(QWidget *context, const QString &text);

// The editor for `date`; reloads the data when it saved.
QCoro::Task<> openPlanoTimeEditor(QWidget *from, ProviderContainer &container, PlanoEditMode mode, QDate date,
                                  std::optional<ReportPersonDetail> entry = std::nullopt);

// The proof of activity for the entry; reloads the data when it saved.
QCoro::Task<> openPlanoTimeConfirm(QWidget *from, ProviderContainer &container, ReportPersonDetail entry,
                                   ReportPersonsDetailList list);

// Reads the day anew; with job time running it tells that stopping attendance stops it too and
// opens the editor to stop it, and stops attendance only when the editor saved. Reloads the data
// in every case.
QCoro::Task<> stopPresenceWithWorkCheck(QWidget *context, ProviderContainer &container, QDate date);
