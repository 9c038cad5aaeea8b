#pragma once

// What the notification-area icon shows and offers: whether it is shown at all, whether a
// recording runs (the icon's two states), the tooltip with the running entries, and the
// attendance action of its menu, by the same rules as the day view's control row.

#include "models/report_persons_detail_list.h"

#include <QDateTime>
#include <QString>

#include <optional>

struct TraySituation {
    bool loggedIn = false;
    // The user's right to record time.
    bool mayRecordTime = false;
    bool locked = false;
    // Today's entries, once they have loaded.
    std::optional<ReportPersonsDetailList> today;
    QDateTime now;
};

enum class TrayAttendanceAction { none, start, stop };

struct TrayStatus {
    bool shown = false;
    bool running = false;
    QString toolTip;
    TrayAttendanceAction attendance = TrayAttendanceAction::none;
    // Only "Open window" while the app is locked; "Quit" otherwise.
    bool offersQuit = false;

    bool operator==(const TrayStatus &) const = default;
};

TrayStatus trayStatus(const TraySituation &situation);

// The user's attendance that has run longer than the limit, if any: its GUID, so that one
// entry is announced once.
std::optional<QString> forgottenAttendance(const ReportPersonsDetailList &list, const QDateTime &now);
