/*
 * Checks the localized texts used by the report views in both languages. These are shift, travel
 * role and result names, placeholders for empty entry fields, one entry's readable value, and the
 * row and group names that the day views build from a ReportPersonsDetailList. Each case compares
 * the English and the German result by switching with use(). Inputs outside the known keys show
 * which fallback applies.
 */
#include "features/records/report_texts.h"

#include "models/clock.h"
#include "record_texts_fixture.h"

#include <QStringList>

#include <tuple>

namespace {

// Serves as both the list's own staff id and an entry's staff id, so those entries count as the
// user's; it also appears as the presence group's name "12".
constexpr qint64 reportTextsMe = 12;

// Builds a work_time entry edited by date and time, for one staff member and name, marked as
// presence or not, with its begin and end.
ReportPersonDetail reportTextsEntry(qint64 staff, QString name, bool presence, QString begin, QString end) {
    ReportPersonDetail entry;
    entry.staffId = staff;
    entry.staffName = std::move(name);
    entry.isPresence = presence;
    entry.detailType = {QStringLiteral("work_time"), QString(), QStringLiteral(";editdatetime;"), QString(),
                        QString()};
    entry.employeeBegin = std::move(begin);
    entry.employeeEnd = std::move(end);
    return entry;
}

class ReportTextsTest : public RecordTextsTest {};

TEST_F(ReportTextsTest, ShiftNames) {
    // Only 1, 2 and 4 have their own names; 0, 3 and 5 all fall back on the early shift.
    const std::tuple<qint64, const char *, const char *> cases[] = {
        {1, "Frühschicht", "Early shift"},  {2, "Spätschicht", "Late shift"},
        {4, "Nachtschicht", "Night shift"}, {0, "Frühschicht", "Early shift"},
        {3, "Frühschicht", "Early shift"},  {5, "Frühschicht", "Early shift"},
    };
    for (const auto &[value, de, en] : cases) {
        use("en");
        EXPECT_EQ(shiftName(Shift{value}), QString::fromUtf8(en)) << value;
        use("de");
        EXPECT_EQ(shiftName(Shift{value}), QString::fromUtf8(de)) << value;
    }
}

TEST_F(ReportTextsTest, TravelRolesAndResults) {
    // Keys are matched with exact case: "KMC" and the empty key both give an empty name in both
    // languages.
    const std::tuple<const char *, const char *, const char *> roles[] = {
        {"kmc", "Fahrer Firmenfahrzeug", "Driver company vehicle"},
        {"kmp", "Fahrer Privatfahrzeug", "Driver private vehicle"},
        {"kma", "Beifahrer", "Passenger"},
        {"KMC", "", ""},
        {"", "", ""},
    };
    for (const auto &[key, de, en] : roles) {
        use("en");
        EXPECT_EQ(travelKmSelectorTypeName(TravelKmSelectorType{key}), en) << key;
        use("de");
        EXPECT_EQ(travelKmSelectorTypeName(TravelKmSelectorType{key}), de) << key;
    }

    // Unknown results, including the upper-case "OK", read as not specified.
    const std::tuple<const char *, const char *, const char *> results[] = {
        {"ok", "Keine Mängel sind aufgetreten", "No defects were found"},
        {"notok", "Folgende Mängel sind aufgetreten", "The following defects have occurred"},
        {"", "Nicht angegeben", "not specified"},
        {"OK", "Nicht angegeben", "not specified"},
    };
    for (const auto &[key, de, en] : results) {
        use("en");
        EXPECT_EQ(resultName(ReportPersonDetailResult{key}), en) << key;
        use("de");
        EXPECT_EQ(resultName(ReportPersonDetailResult{key}), QString::fromUtf8(de)) << key;
    }
}

// A description of only spaces counts as missing and gets the placeholder, while one with text is
// shown untrimmed; client and location join as "client (location)".
TEST_F(ReportTextsTest, EntryTextsFallBackOnPlaceholders) {
    ReportPersonDetail entry;
    entry.description = " ";
    use("en");
    EXPECT_EQ(clientAndLocationNameLine(entry), "No customer");
    EXPECT_EQ(descriptionDisplay(entry), "No description specified");
    EXPECT_EQ(personGroupCcmItemNameDisplay(entry), "No activity specified");
    use("de");
    EXPECT_EQ(clientAndLocationNameLine(entry), "Kein Kunde");
    EXPECT_EQ(descriptionDisplay(entry), "Keine Beschreibung angegeben");
    EXPECT_EQ(personGroupCcmItemNameDisplay(entry), "Keine Tätigkeitsangabe angegeben");

    entry.clientName = "Rheintal";
    entry.locationName = "Werk";
    entry.description = " Text";
    entry.personGroupCcmItemName = "QS";
    EXPECT_EQ(clientAndLocationNameLine(entry), "Rheintal (Werk)");
    EXPECT_EQ(descriptionDisplay(entry), " Text");
    EXPECT_EQ(personGroupCcmItemNameDisplay(entry), "QS");
}

TEST_F(ReportTextsTest, ReadableValueSaysWhenTheEntryRuns) {
    struct Case {
        QString editorType;
        bool running;
        QString de, en;
    };
    // The prefix "running: " depends only on isRunning. For editdatetime the editor type adds the
    // time range with its duration, and for editvalue it adds ", value unit"; editkmselector alone
    // adds nothing after the prefix.
    const Case cases[] = {
        {";editdatetime;", false, "08:00 - 10:30 (2:30 h)", "08:00 - 10:30 (2:30 h)"},
        {";editdatetime;", true, "läuft: 08:00 - 10:30 (2:30 h)", "running: 08:00 - 10:30 (2:30 h)"},
        {";editdatetime;editvalue;", true, "läuft: 08:00 - 10:30 (2:30 h), 2.5 km",
         "running: 08:00 - 10:30 (2:30 h), 2.5 km"},
        {";editkmselector;", true, "läuft: ", "running: "},
    };
    for (const Case &c : cases) {
        ReportPersonDetail entry;
        // The fifth field, "km", is the unit printed after employeeValue 2.5 in the editvalue
        // case.
        entry.detailType = {"work_time", "", c.editorType, "", "km"};
        entry.employeeValue = 2.5;
        entry.isRunning = c.running;
        entry.employeeBeginReadable = "08:00";
        entry.employeeEndReadable = "10:30";
        entry.employeeDurationReadable = "2:30";
        use("en");
        EXPECT_EQ(readableValue(entry), c.en) << c.editorType.toStdString() << c.running;
        use("de");
        EXPECT_EQ(readableValue(entry), c.de) << c.editorType.toStdString() << c.running;
    }
}

TEST_F(ReportTextsTest, TheDaysViewsNameTheInfoRowAndTheUsersGroup) {
    const Clock::Fixed noon(QDateTime(QDate(2025, 5, 5), QTime(12, 0)));
    // An hour of job time outside attendance gives the info row.
    const ReportPersonsDetailList list{reportTextsMe,
                                       {reportTextsEntry(reportTextsMe, " Wagner ", false, "07:00", "09:00"),
                                        reportTextsEntry(reportTextsMe, "Wagner", true, "08:00", "17:00"),
                                        reportTextsEntry(30, "Zimmer", false, "08:00", "09:00")}};

    use("en");
    const QList<ReportPersonDetail> presence = reportPersonDetailsPresence(list);
    // There are two presence rows. One is the attendance entry itself, with an empty type name.
    // The other is an info row for the job time from 07:00 to 08:00, before attendance begins at
    // 08:00, which reads "1.00 h".
    ASSERT_EQ(presence.size(), 2);
    EXPECT_EQ(presence[0].detailType.name, "");
    EXPECT_EQ(presence[1].detailType.name, "+ separately recorded service");
    EXPECT_EQ(readableValue(presence[1]), "1.00 h");
    const QList<ReportPersonDetailGroup> presenceGroups = reportPersonDetailsPresenceGrouped(list);
    // Presence forms a single group named after staff id 12, holding the same two rows.
    ASSERT_EQ(presenceGroups.size(), 1);
    EXPECT_EQ(presenceGroups[0].name, "12");
    ASSERT_EQ(presenceGroups[0].details.size(), 2);
    EXPECT_EQ(presenceGroups[0].details[1].detailType.name, "+ separately recorded service");
    QStringList names;
    // There is one work group per person. The user's group reads "Me (...)" with the name trimmed
    // from " Wagner ", followed by staff 30 under its plain name.
    for (const ReportPersonDetailGroup &group : reportPersonDetailsWorkGrouped(list))
        names.append(group.name);
    EXPECT_EQ(names, QStringList({"Me (Wagner)", "Zimmer"}));

    use("de");
    EXPECT_EQ(reportPersonDetailsPresence(list)[1].detailType.name, "+ separat erfasste Leistung");
    EXPECT_EQ(reportPersonDetailsPresenceGrouped(list)[0].details[1].detailType.name,
              "+ separat erfasste Leistung");
    EXPECT_EQ(reportPersonDetailsWorkGrouped(list)[0].name, "Ich (Wagner)");
}

} // namespace
