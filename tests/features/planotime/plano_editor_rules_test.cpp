/*
 * Table tests for the plano entry editor's rules: which fields each edit mode, configuration,
 * detail type and job turn on, which check refuses a save first, which employees and activities a
 * job offers, which part GUID is saved, and how time and number strings are read. The planoRules
 * helpers build a ConfigStore from key-value pairs, a detail type with a given editorType string,
 * and person groups and persons with fixed defaults, so each case states only what it varies.
 */
#include "features/planotime/plano_editor_rules.h"

#include "support/qstring_printing.h"

#include <QDateTime>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using Mode = PlanoEditMode;

// Keys and values are Latin-1 literals; a key given twice keeps its last value, because
// QMap::insert replaces the earlier one.
ConfigStore planoRulesConfig(std::initializer_list<std::pair<const char *, const char *>> entries) {
    QMap<QString, QString> map;
    for (const auto &[key, value] : entries)
        map.insert(QString::fromLatin1(key), QString::fromLatin1(value));
    return ConfigStore(map);
}

// Only editorType varies; it lists editor features between semicolons, such as ";editdatetime;".
ReportPersonDetailType planoRulesType(const char *editorType) {
    ReportPersonDetailType type;
    type.key = QStringLiteral("t");
    type.editorType = QString::fromLatin1(editorType);
    return type;
}

// showAlways defaults to the string "0", and no test here passes another value.
PersonGroup planoRulesGroup(const char *guid, const char *name, QList<PersonGroupPerson> persons = {},
                            const char *always = "0") {
    PersonGroup group;
    group.guid = QString::fromLatin1(guid);
    group.name = QString::fromLatin1(name);
    group.showAlways = QString::fromLatin1(always);
    group.persons = std::move(persons);
    return group;
}

// The GUID is built from the id, so person 10 gets "p10"; every person is marked scheduled.
PersonGroupPerson planoRulesPerson(qint64 id, const char *name) {
    PersonGroupPerson person;
    person.guid = QStringLiteral("p%1").arg(id);
    person.id = id;
    person.name = QString::fromLatin1(name);
    person.scheduled = QStringLiteral("1");
    return person;
}

TEST(PlanoEditorRulesTest, DerivedPropertiesFollowModeConfigurationTypeAndJob) {
    // In the first case an empty ConfigStore still allows time editing, so time editing is on
    // unless allowedittime switches it off.
    const ConfigStore none;
    const ConfigStore all = planoRulesConfig({{"zr.zrwkp.planotime.useshifts", "1"},
                                              {"zr.zrwkp.planotime.allowpartassignment", "1"},
                                              {"zr.zrwkp.planotime.allowworkresult", "1"}});
    // Per the cases, allowedittime "0" clears timeWritable in the edit and stop modes but not in
    // the insert modes.
    const ConfigStore noTimeEdit = planoRulesConfig({{"zr.zrwkp.planotime.allowedittime", "0"}});
    Job withParts;
    // One part lets the part flag come on; withoutParts keeps it off even with allowpartassignment
    // set.
    withParts.parts = {JobPositionPart{}};
    withParts.parts[0].guid = QStringLiteral("part");
    const Job withoutParts;
    const auto timed = planoRulesType(";editdatetime;");
    // everything also turns on the travel and value fields, which timed leaves off.
    const auto everything = planoRulesType(";editdatetime;editkmselector;editvalue;");
    struct Case {
        const char *name;
        Mode mode;
        const ConfigStore &config;
        std::optional<ReportPersonDetailType> type;
        std::optional<Job> job;
        PlanoEditorFlags flags;
    };
    // work, base, recording, employee, timeWritable, time, travel, value, shift, part, result
    const Case cases[] = {
        {"insert, nothing configured", Mode::workInsert, none, timed, withParts,
         {true, true, false, true, true, true, false, false, false, false, false}},
        {"insert, all configured", Mode::workInsert, all, everything, withParts,
         {true, true, false, true, true, true, true, true, true, true, true}},
        {"job without parts", Mode::workInsert, all, timed, withoutParts,
         {true, true, false, true, true, true, false, false, true, false, true}},
        {"edit keeps base data", Mode::workEdit, all, timed, withParts,
         {true, false, false, false, true, true, false, false, true, true, true}},
        {"edit without time editing", Mode::workEdit, noTimeEdit, timed, withParts,
         {true, false, false, false, false, true, false, false, false, false, false}},
        {"insert without time editing", Mode::workInsert, noTimeEdit, timed, withParts,
         {true, true, false, true, true, true, false, false, false, false, false}},
        {"start hides the times", Mode::recordingWorkStart, all, timed, withParts,
         {true, true, true, false, true, false, false, false, true, true, true}},
        {"stop", Mode::recordingWorkStop, noTimeEdit, timed, withParts,
         {true, false, true, false, false, true, false, false, false, false, false}},
        {"recorded insert", Mode::recordingWorkInsert, noTimeEdit, timed, withParts,
         {true, true, true, false, true, true, false, false, false, false, false}},
        {"attendance never shifts, parts or results", Mode::presenceInsert, all, everything, withParts,
         {false, true, false, true, true, true, true, true, false, false, false}},
        {"attendance edit", Mode::presenceEdit, noTimeEdit, timed, withParts,
         {false, false, false, false, false, true, false, false, false, false, false}},
        {"recorded attendance", Mode::recordingPresenceInsert, noTimeEdit, std::nullopt, std::nullopt,
         {false, true, true, false, true, false, false, false, false, false, false}},
    };
    // Read against the field order above: base is on for inserts and off for edits and stop,
    // recording is on only in recording modes, employee only in non-recording inserts, time is
    // hidden in the two recording-start modes, and the attendance modes never get work, shift,
    // part or result.
    for (const Case &c : cases)
        EXPECT_EQ(planoEditorFlags(c.mode, c.config, c.type, c.job), c.flags) << c.name;
}

TEST(PlanoEditorRulesTest, SaveChecksRunInTheOrderTheUserFixesThem) {
    ReportPersonDetail complete;
    complete.jobId = 7;
    complete.personGroupGuid = QStringLiteral("g");
    complete.detailType.key = QStringLiteral("work_time");
    complete.employeeBegin = QStringLiteral("08:00:00");
    complete.employeeEnd = QStringLiteral("09:00:00");
    // Copies complete and applies one change, so each case differs from a valid entry only where
    // it says.
    const auto with = [&](auto change) {
        ReportPersonDetail entry = complete;
        change(entry);
        return entry;
    };
    // nothing fails every check at once, end before begin included, so the refusal it gets shows
    // which check runs first.
    const ReportPersonDetail nothing = with([](ReportPersonDetail &e) {
        e.jobId = 0;
        e.personGroupGuid.clear();
        e.detailType.key.clear();
        e.employeeBegin = QStringLiteral("17:00:00");
        e.employeeEnd = QStringLiteral("08:00:00");
    });
    struct Case {
        const char *name;
        Mode mode;
        bool jobPicked;
        ReportPersonDetail entry;
        std::optional<PlanoSaveRefusal> refusal;
    };
    const Case cases[] = {
        {"complete", Mode::workInsert, true, complete, std::nullopt},
        {"no job picked comes first", Mode::workInsert, false, nothing, PlanoSaveRefusal::noJob},
        {"then end before begin", Mode::workInsert, true, nothing, PlanoSaveRefusal::endBeforeBegin},
        {"end equal to begin passes", Mode::workInsert, true,
         with([](ReportPersonDetail &e) { e.employeeEnd = e.employeeBegin; }), std::nullopt},
        {"running entry has no end", Mode::recordingWorkStart, true,
         with([](ReportPersonDetail &e) { e.employeeEnd.clear(); }), std::nullopt},
        {"then the activity", Mode::workEdit, true,
         with([](ReportPersonDetail &e) {
             e.personGroupGuid.clear();
             e.jobId = 0;
             e.detailType.key.clear();
         }),
         PlanoSaveRefusal::noActivity},
        {"attendance needs no activity", Mode::presenceInsert, false,
         with([](ReportPersonDetail &e) { e.personGroupGuid.clear(); }), std::nullopt},
        {"then the job id", Mode::presenceEdit, true,
         with([](ReportPersonDetail &e) {
             e.jobId = 0;
             e.detailType.key.clear();
         }),
         PlanoSaveRefusal::noJob},
        {"then the type", Mode::recordingPresenceInsert, true,
         with([](ReportPersonDetail &e) { e.detailType.key.clear(); }), PlanoSaveRefusal::noType},
    };
    // In work modes the order is: no job picked, end before begin, then the activity before a zero
    // job id, then the type; an end equal to the begin and an empty end both pass, and attendance
    // passes with neither a picked job nor an activity.
    for (const Case &c : cases)
        EXPECT_EQ(planoSaveRefusal(c.mode, c.jobPicked, c.entry), c.refusal) << c.name;
}

TEST(PlanoEditorRulesTest, CascadeOffersEmployeesAndActivitiesByTheJobsRules) {
    const PersonGroupPerson me = planoRulesPerson(10, "Keller");
    const PersonGroupPerson colleague = planoRulesPerson(20, "Yilmaz");
    Job project;
    project.id = 1;
    project.isProjectPerson = true;
    // Person 10 is only in group w, person 20 is in w and f, and group x has nobody.
    project.personGroups = {planoRulesGroup("w", "Wartung", {me, colleague}), planoRulesGroup("f", "Fahrt", {colleague}),
                            planoRulesGroup("x", "Ausbau", {})};
    Job internal = project;
    internal.id = 2;
    internal.isInternal = 1;
    Job foreign = project;
    foreign.id = 3;
    foreign.isProjectPerson = false;
    const ConfigStore none;
    const ConfigStore treatAll = planoRulesConfig({{"zr.planotime.treatallpersonsasprojectpersons", "1"}});
    const auto names = [](const QList<PersonGroup> &groups) {
        QStringList result;
        for (const PersonGroup &group : groups)
            result << group.name;
        return result;
    };

    ReportPersonDetail fresh;
    // Person 10 gets only the group listing that person, preselected, and both persons are offered
    // as employees because this is a project-person job.
    const PlanoCascade mine = planoJobCascade(Mode::workInsert, none, project, fresh, 10, 10);
    EXPECT_EQ(mine.employees.size(), 2);
    ASSERT_TRUE(mine.employee.has_value());
    EXPECT_EQ(mine.employee->id, 10);
    EXPECT_EQ(names(mine.activities), QStringList({"Wartung"}));
    EXPECT_EQ(mine.activity->guid, "w");
    // With 20 as the first id the activities are that person's two groups, sorted by name rather
    // than in the job's order.
    EXPECT_EQ(names(planoJobCascade(Mode::workInsert, none, project, fresh, 20, 10).activities),
              QStringList({"Fahrt", "Wartung"}));

    // An internal job offers no employees and every group, sorted by name.
    const PlanoCascade onInternal = planoJobCascade(Mode::workInsert, none, internal, fresh, 10, 10);
    EXPECT_TRUE(onInternal.employees.isEmpty());
    EXPECT_EQ(names(onInternal.activities), QStringList({"Ausbau", "Fahrt", "Wartung"}));

    EXPECT_TRUE(planoJobCascade(Mode::workInsert, none, foreign, fresh, 10, 10).employees.isEmpty());
    // treatallpersonsasprojectpersons makes a non-project job offer employees, except in the
    // recording-start mode.
    EXPECT_EQ(planoJobCascade(Mode::workInsert, treatAll, foreign, fresh, 10, 10).employees.size(), 2);
    EXPECT_TRUE(planoJobCascade(Mode::recordingWorkStart, treatAll, foreign, fresh, 10, 10).employees.isEmpty());

    // Nobody is assigned: every activity, so the user can still book.
    EXPECT_EQ(names(planoJobCascade(Mode::workInsert, none, project, fresh, 99, 99).activities),
              QStringList({"Ausbau", "Fahrt", "Wartung"}));

    // An edited entry keeps an activity the rules would no longer offer.
    ReportPersonDetail edited;
    edited.jobId = 1;
    edited.personGroupGuid = QStringLiteral("x");
    // The edited entry's group x is kept and preselected alongside person 10's own group w.
    const PlanoCascade kept = planoJobCascade(Mode::workEdit, none, project, edited, 10, 10);
    EXPECT_EQ(names(kept.activities), QStringList({"Ausbau", "Wartung"}));
    EXPECT_EQ(kept.activity->guid, "x");
    // Once the entry's job differs from the job shown, x is dropped and the preselection falls
    // back to w.
    edited.jobId = 3;
    EXPECT_EQ(planoJobCascade(Mode::workEdit, none, project, edited, 10, 10).activity->guid, "w");

    // Without a job there is nothing to offer.
    EXPECT_TRUE(planoJobCascade(Mode::workInsert, none, std::nullopt, fresh, 10, 10).activities.isEmpty());
}

TEST(PlanoEditorRulesTest, PartStaysWhileTheJobIsUnchangedAndTheListOffersNoParts) {
    ReportPersonDetail entry;
    entry.jobId = 5;
    entry.partGuid = QStringLiteral("housing");
    JobPositionPart housing;
    housing.guid = QStringLiteral("housing");
    JobPositionPart cover;
    cover.guid = QStringLiteral("cover");
    struct Case {
        const char *name;
        qint64 jobId;
        QList<JobPositionPart> offered;
        std::optional<JobPositionPart> picked;
        QString saved;
    };
    const Case cases[] = {
        {"list without parts keeps it", 5, {}, std::nullopt, QStringLiteral("housing")},
        {"another part picked", 5, {housing, cover}, cover, QStringLiteral("cover")},
        {"none picked among the offered", 5, {housing, cover}, std::nullopt, QString()},
        {"job changed", 6, {}, std::nullopt, QString()},
        {"job changed, part picked", 6, {cover}, cover, QStringLiteral("cover")},
    };
    // The saved part stays when the job is unchanged and no parts are offered; when parts are
    // offered the pick wins, or empty if none was picked; after a job change only a pick is saved.
    for (const Case &c : cases)
        EXPECT_EQ(planoPartGuidToSave(entry, c.jobId, c.offered, c.picked), c.saved) << c.name;
}

TEST(PlanoEditorRulesTest, TimesAndValuesReadAsTheTotalsDo) {
    const QDate day(2026, 3, 10);
    // Built from a UTC time so the expected local time comes from the machine's own zone, whatever
    // it is.
    const QString isoUtc = QDateTime(day, QTime(7, 45), QTimeZone::utc()).toString(Qt::ISODate);
    const QTime isoLocal = QDateTime(day, QTime(7, 45), QTimeZone::utc()).toLocalTime().time();
    EXPECT_EQ(planoEditorTimeOf(QStringLiteral("08:15"), day), QTime(8, 15));
    // Spaces around the text are trimmed and seconds are dropped, not rounded, so 16:30:59 reads
    // as 16:30.
    EXPECT_EQ(planoEditorTimeOf(QStringLiteral(" 16:30:59 "), day), QTime(16, 30));
    EXPECT_EQ(planoEditorTimeOf(QStringLiteral("2026-03-10T09:05:00"), day), QTime(9, 5));
    // A UTC ISO string is turned into local time before its hour and minute are taken, while the
    // zoneless one above reads as written.
    EXPECT_EQ(planoEditorTimeOf(isoUtc, day), QTime(isoLocal.hour(), isoLocal.minute()));
    EXPECT_EQ(planoEditorTimeOf(QString(), day), std::nullopt);
    // Empty or unreadable text gives no time at all.
    EXPECT_EQ(planoEditorTimeOf(QStringLiteral("bald"), day), std::nullopt);

    // A comma works as the decimal separator like a dot, so "2,5" reads as 2.5.
    EXPECT_EQ(planoEditorValueOf(QStringLiteral("2,5")), 2.5);
    EXPECT_EQ(planoEditorValueOf(QStringLiteral(" 3.25 ")), 3.25);
    // Unreadable or empty text counts as 0 rather than as no value.
    EXPECT_EQ(planoEditorValueOf(QStringLiteral("zwei")), 0);
    EXPECT_EQ(planoEditorValueOf(QString()), 0);
}

} // namespace
