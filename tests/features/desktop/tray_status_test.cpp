// What the notification-area icon shows and offers for each situation of the user and the day,
// and when a running attendance counts as forgotten.

#include "features/desktop/tray_status.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Checks the pure function trayStatus, which turns a TraySituation (logged in, right to record
// time, locked, today's recordings) into what the tray icon shows and offers. It also checks
// forgottenAttendance, which picks out the user's running attendance once it has run past ten
// hours. The helpers build running entries and a day list for one user, and each parameterised
// case sets the same fixed time before comparing whole TrayStatus values. PrintTo lets gtest print
// a mismatching status field by field instead of as raw bytes.
void PrintTo(const TrayStatus &status, std::ostream *out) {
    *out << "{shown " << status.shown << ", running " << status.running << ", tip \""
         << status.toolTip.toStdString() << "\", attendance " << int(status.attendance) << ", quit "
         << status.offersQuit << "}";
}

namespace {

// The user every day list belongs to and the default staff id of each entry; an entry with any
// other staff id stands for a colleague.
constexpr qint64 kTrayUser = 7;

// The single clock all cases share, so durations are fixed: attendance begun at 07:58 has run 4:12
// h by 12:10.
QDateTime trayNow() { return QDateTime(QDate(2026, 12, 14), QTime(12, 10)); }

// The guid is the begin text plus "-p" for attendance or "-w" for job time, so
// forgottenAttendance's answer can be matched to an entry. Every entry is running. The begin may
// be a bare time or a full date and time; the cases use both.
ReportPersonDetail trayEntry(bool presence, const char *begin, qint64 staff = kTrayUser) {
    ReportPersonDetail entry;
    entry.guid = QString::fromLatin1(begin) + (presence ? QStringLiteral("-p") : QStringLiteral("-w"));
    entry.staffId = staff;
    entry.isPresence = presence;
    entry.isRunning = true;
    entry.employeeBegin = QString::fromLatin1(begin);
    entry.jobNumberTitle = QStringLiteral("4711 Kälteanlage");
    return entry;
}

// Wraps the entries in a list for kTrayUser; an empty vector gives a loaded day with nothing
// recorded.
ReportPersonsDetailList trayDay(std::vector<ReportPersonDetail> entries) {
    ReportPersonsDetailList list;
    list.userId = kTrayUser;
    for (ReportPersonDetail &entry : entries)
        list.details.append(entry);
    return list;
}

// name becomes the gtest case name through the lambda at the end of the instantiation.
struct TrayCase {
    std::string name;
    TraySituation situation;
    TrayStatus expected;
};

class TrayStatusTest : public testing::TestWithParam<TrayCase> {};

TEST_P(TrayStatusTest, ShowsAndOffersWhatTheSituationAllows) {
    // Copied so that now can be set; situationOf leaves it unset in every case.
    TraySituation situation = GetParam().situation;
    situation.now = trayNow();
    EXPECT_EQ(trayStatus(situation), GetParam().expected);
}

// Every expected tool tip begins with this, and the per-situation lines follow it.
const QString product = QStringLiteral("Brantel Mobile");

// Leaving today empty means the day has not loaded yet, which differs from a loaded day with no
// entries.
TraySituation situationOf(bool loggedIn, bool mayRecordTime, bool locked = false,
                          std::optional<ReportPersonsDetailList> today = std::nullopt) {
    TraySituation situation;
    situation.loggedIn = loggedIn;
    situation.mayRecordTime = mayRecordTime;
    situation.locked = locked;
    situation.today = std::move(today);
    return situation;
}

// Every value built here has shown set, unlike the default-built TrayStatus expected when logged
// out or without the right. An empty tip leaves just the product name.
TrayStatus statusOf(bool running, const QString &tip, TrayAttendanceAction attendance, bool offersQuit) {
    TrayStatus status;
    status.shown = true;
    status.running = running;
    status.toolTip = product + tip;
    status.attendance = attendance;
    status.offersQuit = offersQuit;
    return status;
}

// In the app's default language.
const QString idle = QStringLiteral("\nAktuell läuft keine Leistungserfassung");
// 07:58 to 12:10 is 4 h 12 min.
const QString present = QStringLiteral("\nAnwesend seit 07:58 (4:12 h)");
// 11:05 to 12:10 is 1:05 h, with the job title trayEntry puts on every entry.
const QString job = QStringLiteral("\nAuftrag 4711 Kälteanlage seit 11:05 (1:05 h)");

// Read together: a locked screen shows only the product and offers neither attendance nor quit; an
// unloaded day offers quit but no attendance action; only running attendance turns start into
// stop, so job time alone still offers start; with both running, the attendance line comes before
// the job line; a colleague's entry leaves the user idle.
INSTANTIATE_TEST_SUITE_P(
    Situations, TrayStatusTest,
    testing::Values(
        TrayCase{"logged_out", situationOf(false, true), TrayStatus()},
        TrayCase{"without_the_right", situationOf(true, false), TrayStatus()},
        TrayCase{"locked_tells_nothing_and_only_opens", situationOf(true, true, true, trayDay({trayEntry(true, "07:58")})),
                 statusOf(false, QString(), TrayAttendanceAction::none, false)},
        TrayCase{"before_the_day_loaded", situationOf(true, true),
                 statusOf(false, QString(), TrayAttendanceAction::none, true)},
        TrayCase{"nothing_running", situationOf(true, true, false, trayDay({})),
                 statusOf(false, idle, TrayAttendanceAction::start, true)},
        TrayCase{"attendance_running", situationOf(true, true, false, trayDay({trayEntry(true, "07:58")})),
                 statusOf(true, present, TrayAttendanceAction::stop, true)},
        TrayCase{"job_time_running_without_attendance",
                 situationOf(true, true, false, trayDay({trayEntry(false, "2026-12-14T11:05:00")})),
                 statusOf(true, job, TrayAttendanceAction::start, true)},
        TrayCase{"both_running",
                 situationOf(true, true, false, trayDay({trayEntry(true, "07:58"), trayEntry(false, "11:05")})),
                 statusOf(true, present + job, TrayAttendanceAction::stop, true)},
        TrayCase{"a_colleagues_recording_is_not_the_users",
                 situationOf(true, true, false, trayDay({trayEntry(true, "07:58", 99)})),
                 statusOf(false, idle, TrayAttendanceAction::start, true)}),
    [](const testing::TestParamInfo<TrayCase> &info) { return info.param.name; });

// The boundary at ten hours: 02:09 to 12:10 is 10 h 1 min and counts, 02:11 is 9 h 59 min and does
// not.
TEST(ForgottenAttendanceTest, CountsOnlyTheUsersAttendanceBeyondTenHours) {
    const QDateTime now = trayNow();
    EXPECT_EQ(forgottenAttendance(trayDay({trayEntry(true, "02:09")}), now), QStringLiteral("02:09-p"));
    EXPECT_FALSE(forgottenAttendance(trayDay({trayEntry(true, "02:11")}), now)) << "nine hours and 59 minutes";
    // A job-time entry is passed over however long it has run.
    EXPECT_FALSE(forgottenAttendance(trayDay({trayEntry(false, "01:00")}), now)) << "job time is not attendance";
    EXPECT_FALSE(forgottenAttendance(trayDay({trayEntry(true, "01:00", 99)}), now)) << "a colleague's";
    // Begun at 22:00 the day before, so 14 h 10 min across midnight; a bare-time begin could not
    // express this.
    EXPECT_EQ(forgottenAttendance(trayDay({trayEntry(true, "2026-12-13T22:00:00")}), now),
              QStringLiteral("2026-12-13T22:00:00-p"))
        << "begun yesterday";
}

} // namespace
