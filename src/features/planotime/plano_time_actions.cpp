/*
 * Runs time-recording changes against the service behind one shared busy flag, turns failures into
 * snackbar texts, opens the edit and proof pages, and reloads the data afterwards.
 * planoTimeBusyProvider holds the flag, and PlanoBusyHold sets it for the span of a scope.
 * planoRun and stopPresenceWithWorkCheck return at once when the flag is already set. Both catch
 * any failure, show it only while the context widget lives, and then call invalidatePlanoTimeData.
 */
#include "features/planotime/plano_time_actions.h"

#include "features/planotime/plano_time_pages.h"
#include "infrastructure/network/server_exceptions.h"
#include "ui_kit/components/app_snackbar.h"
#include "ui_kit/dialogs/app_dialog.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

const StateNotifierProvider<PlanoTimeBusy, bool> planoTimeBusyProvider{
    "planoTimeBusyProvider", [](Ref &) { return std::make_shared<PlanoTimeBusy>(); }};

namespace {

// Holds the flag for the length of one change.
class PlanoBusyHold {
public:
    // The constructor sets the flag and the destructor clears it. The flag is therefore cleared on
    // every way out of the scope, including exceptions and co_return.
    explicit PlanoBusyHold(std::shared_ptr<PlanoTimeBusy> busy) : m_busy(std::move(busy)) { m_busy->set(true); }
    ~PlanoBusyHold() { m_busy->set(false); }
    // Copying is forbidden so that each hold clears the flag exactly once.
    PlanoBusyHold(const PlanoBusyHold &) = delete;
    PlanoBusyHold &operator=(const PlanoBusyHold &) = delete;

private:
    std::shared_ptr<PlanoTimeBusy> m_busy;
};

} // namespace

QString planoActionFailureText(std::exception_ptr failure) {
    try {
        // Rethrowing is the way to inspect the type stored in an exception_ptr; each catch maps
        // one server exception to its text.
        std::rethrow_exception(failure);
    } catch (const NoPresenceCostCarriersException &) {
        return QCoreApplication::translate("PlanoTimeActions", "No attendance cost object available.");
    } catch (const AccountingLockedException &) {
        return QCoreApplication::translate("PlanoTimeActions",
                                           "This month has already been accounted for. Times can no longer be "
                                           "recorded, changed or deleted.");
    } catch (...) {
        return QCoreApplication::translate("PlanoTimeActions", "Action failed.");
    }
}

void planoToast(QWidget *context, const QString &text) {
    if (context)
        AppSnackbar::show(context, text);
}

QCoro::Task<> planoRun(QWidget *context, ProviderContainer &container, PlanoServiceAction action) {
    const std::shared_ptr<PlanoTimeBusy> busy = container.read(planoTimeBusyProvider.notifier());
    // A second change while one is in flight is dropped silently, with no message and no reload.
    if (busy->state())
        co_return;
    // The context may be destroyed while the coroutine waits. The QPointer then turns null, and
    // planoToast skips a null context.
    QPointer<QWidget> guard(context);
    std::exception_ptr failure;
    {
        // The hold's scope ends before the message and the reload, so the flag is already false by
        // then.
        PlanoBusyHold hold(busy);
        try {
            const std::shared_ptr<PlanoTimeService> service = container.read(planoTimeServiceProvider);
            QCoro::Task<> running = action(*service);
            co_await running;
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (failure)
        planoToast(guard, planoActionFailureText(failure));
    // The data is reloaded after success and failure alike.
    invalidatePlanoTimeData(container);
}

QCoro::Task<> openPlanoTimeEditor(QWidget *from, ProviderContainer &container, PlanoEditMode mode, QDate date,
                                  std::optional<ReportPersonDetail> entry) {
    QCoro::Task<bool> editing = pushPlanoTimeEditPage(from, container, mode, date, std::move(entry));
    if (co_await editing)
        invalidatePlanoTimeData(container);
}

QCoro::Task<> openPlanoTimeConfirm(QWidget *from, ProviderContainer &container, ReportPersonDetail entry,
                                   ReportPersonsDetailList list) {
    QCoro::Task<bool> confirming = pushPlanoTimeConfirmPage(from, container, std::move(entry), std::move(list));
    if (co_await confirming)
        invalidatePlanoTimeData(container);
}

QCoro::Task<> stopPresenceWithWorkCheck(QWidget *context, ProviderContainer &container, QDate date) {
    const std::shared_ptr<PlanoTimeBusy> busy = container.read(planoTimeBusyProvider.notifier());
    if (busy->state())
        co_return;
    QPointer<QWidget> guard(context);
    std::exception_ptr failure;
    try {
        const std::shared_ptr<PlanoTimeService> service = container.read(planoTimeServiceProvider);
        // The hold is kept in an optional so the flag can be released while the dialog and the
        // editor wait on the user, then taken again for the stop call.
        std::optional<PlanoBusyHold> hold(std::in_place, busy);
        // The day is read anew from the service rather than taken from the list on screen, so the
        // job-time check works on its current entries.
        QCoro::Task<ReportPersonsDetailList> reading = service->getReportPersonsDetailsList(date);
        const ReportPersonsDetailList list = co_await reading;
        const std::optional<ReportPersonDetail> work = PlanoTimeService::runningWork(list);
        // Without running job time, attendance stops at once. With job time running, attendance
        // stops only if the editor saved.
        bool stop = !work;
        // If the context is already gone while job time runs, stop stays false and nothing is
        // stopped.
        if (work && guard) {
            hold.reset();
            QCoro::Task<> telling = AppDialog::info(
                guard, QCoreApplication::translate("PlanoTimeActions", "Information"),
                QCoreApplication::translate("PlanoTimeActions",
                                            "If you stop the attendance recording, the currently running jobtime "
                                            "recording is also automatically stopped."));
            co_await telling;
            // The dialog may have closed the context's owner; without it, no editor opens and stop
            // stays false.
            if (guard) {
                QCoro::Task<bool> editing =
                    pushPlanoTimeEditPage(guard, container, PlanoEditMode::recordingWorkStop, date, work);
                stop = co_await editing;
            }
            // The flag is taken again only for the stop call; after a cancelled editor it stays
            // released.
            if (stop)
                hold.emplace(busy);
        }
        if (stop) {
            QCoro::Task<> stopping = service->recordingStopPresence(list);
            co_await stopping;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure)
        planoToast(guard, planoActionFailureText(failure));
    invalidatePlanoTimeData(container);
}
