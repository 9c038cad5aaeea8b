/*
 * Turns a snapshot of login, time-recording right, lock and today's entries into what the tray
 * shows, and finds a presence entry that has run too long. trayStatus fills the status in stages,
 * with each gate returning early. Login and the right decide whether the icon is shown, the lock
 * decides whether more than the product name appears, and loaded entries add the running flag, the
 * tooltip lines and the start or stop action. Both functions read an entry's begin through
 * EntryMoments for the local date of `now`.
 */
#include "features/desktop/tray_status.h"

#include "features/planotime/plano_control_rules.h"
#include "infrastructure/services/plano_time_service.h"
#include "models/entry_moment.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <chrono>

namespace {

// forgottenAttendance compares this as 36000 seconds and needs strictly more, so an entry at
// exactly ten hours is not yet reported.
constexpr std::chrono::hours kForgottenAfter{10};

// The running entry's begin as a moment, read on the day it is shown for.
std::optional<QDateTime> trayBeginOf(const ReportPersonDetail &entry, const QDateTime &now) {
    // A begin that cannot be parsed yields nullopt, and every caller skips that entry instead of
    // failing.
    EntryMoments moments(now.toLocalTime().date());
    const std::optional<qint64> begin = moments.parse(entry.employeeBegin);
    if (!begin)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*begin);
}

// "07:58 (4:12 h)": the begin and how long it has run, in whole minutes.
QString traySinceText(const QDateTime &begin, const QDateTime &now) {
    // A begin later than now clamps to zero. For example, a begin at 07:58 with now at 12:10 gives
    // 252 minutes, shown as 4:12.
    const qint64 minutes = std::max<qint64>(0, begin.secsTo(now) / 60);
    return QStringLiteral("%1 (%2:%3 h)")
        .arg(begin.toLocalTime().toString(QStringLiteral("HH:mm")))
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// Only the logged-in user's own running entries count; running entries of other staff in the list
// are ignored.
bool trayIsUsersRunning(const ReportPersonsDetailList &list, const ReportPersonDetail &entry) {
    return entry.isRunning && entry.staffId == list.userId;
}

QString trayToolTip(const ReportPersonsDetailList &list, const QDateTime &now) {
    QStringList lines;
    for (const ReportPersonDetail &entry : list.details) {
        if (!trayIsUsersRunning(list, entry))
            continue;
        const std::optional<QDateTime> begin = trayBeginOf(entry, now);
        if (!begin)
            continue;
        const QString since = traySinceText(*begin, now);
        lines << (entry.isPresence ? QCoreApplication::translate("TrayStatus", "Present since %1").arg(since)
                                   : QCoreApplication::translate("TrayStatus", "Job %1 since %2")
                                         .arg(entry.jobNumberTitle.trimmed(), since));
    }
    // Also reached when running entries exist but none has a readable begin.
    if (lines.isEmpty())
        return QCoreApplication::translate("TrayStatus", "No performance recording is currently running");
    return lines.join(QLatin1Char('\n'));
}

} // namespace

TrayStatus trayStatus(const TraySituation &situation) {
    TrayStatus status;
    status.shown = situation.loggedIn && situation.mayRecordTime;
    if (!status.shown)
        return status;
    const QString product = QStringLiteral("Brantel Mobile");
    // While locked, the tooltip is the product name only, and there is no quit option, no running
    // flag and no attendance action.
    if (situation.locked) {
        status.toolTip = product;
        return status;
    }
    status.offersQuit = true;
    // Entries not loaded yet: quit is already offered, but the icon shows idle and the tooltip
    // only names the product.
    if (!situation.today) {
        status.toolTip = product;
        return status;
    }
    const ReportPersonsDetailList &list = *situation.today;
    const bool presenceRunning = PlanoTimeService::isRunningPresence(list);
    const bool workRunning = PlanoTimeService::runningWork(list).has_value();
    status.running = presenceRunning || workRunning;
    status.toolTip = product + QLatin1Char('\n') + trayToolTip(list, situation.now);
    const PlanoControls controls = planoControls(
        {.day = PlanoDayKind::today, .presenceRunning = presenceRunning, .workRunning = workRunning});
    // When the controls offer both, stop wins over start.
    if (controls.presence.stop)
        status.attendance = TrayAttendanceAction::stop;
    else if (controls.presence.start)
        status.attendance = TrayAttendanceAction::start;
    return status;
}

std::optional<QString> forgottenAttendance(const ReportPersonsDetailList &list, const QDateTime &now) {
    for (const ReportPersonDetail &entry : list.details) {
        if (!entry.isPresence || !trayIsUsersRunning(list, entry))
            continue;
        const std::optional<QDateTime> begin = trayBeginOf(entry, now);
        if (begin && begin->secsTo(now) > std::chrono::seconds(kForgottenAfter).count())
            return entry.guid.isEmpty() ? entry.employeeBegin : entry.guid;
    }
    return std::nullopt;
}
