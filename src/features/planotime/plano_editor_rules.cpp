/*
 * Pure rules for the entry editor: planoEditorFlags derives what is visible and writable from the
 * mode, the configuration, the entry type and the job; planoJobCascade builds the part, employee
 * and activity choices for a job; the rest parse stored times and typed values, choose the part to
 * save and give the first reason a save is refused. No widgets or state are touched here.
 */
#include "features/planotime/plano_editor_rules.h"

#include "models/entry_moment.h"

#include <QDateTime>
#include <QStringList>

#include <algorithm>

namespace {

bool planoRulesModeIn(PlanoEditMode mode, std::initializer_list<PlanoEditMode> modes) {
    return std::find(modes.begin(), modes.end(), mode) != modes.end();
}

// Minutes of the day of a saved "HH:mm:ss"; none when it does not read as one.
std::optional<int> planoRulesMinutesOf(const QString &time) {
    // Only the first two pieces count, so "08:30:00" and "08:30" both give 510; seconds are
    // dropped and hours and minutes are not bounded.
    const QStringList pieces = time.trimmed().split(QLatin1Char(':'));
    if (pieces.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = pieces.at(0).toInt(&hourOk);
    const int minute = pieces.at(1).toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return std::nullopt;
    return hour * 60 + minute;
}

QList<PersonGroup> planoRulesSortedByName(QList<PersonGroup> groups) {
    // Stable, so groups with equal names keep their incoming order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const PersonGroup &a, const PersonGroup &b) { return a.name < b.name; });
    return groups;
}

} // namespace

PlanoEditorFlags planoEditorFlags(PlanoEditMode mode, const ConfigStore &config,
                                  const std::optional<ReportPersonDetailType> &type, const std::optional<Job> &job) {
    using enum PlanoEditMode;
    PlanoEditorFlags flags;
    flags.workMode = isWorkMode(mode);
    // Base data is locked while editing an existing entry and while stopping a work recording.
    flags.baseDataWritable = !planoRulesModeIn(mode, {workEdit, presenceEdit, recordingWorkStop});
    flags.recording =
        planoRulesModeIn(mode, {recordingWorkInsert, recordingWorkStart, recordingWorkStop, recordingPresenceInsert});
    // The employee stays fixed in every recording mode, even those where base data is writable.
    flags.employeeWritable = flags.baseDataWritable && !flags.recording;
    // The setting defaults to true when unset; the insert modes allow time editing whatever it
    // says.
    flags.timeWritable = config.getBool(QStringLiteral("zr.zrwkp.planotime.allowedittime"), true) ||
                         planoRulesModeIn(mode, {workInsert, presenceInsert, recordingWorkInsert, recordingPresenceInsert});
    // Starting a work recording hides the times whatever the type; with no type every
    // type-dependent flag is false.
    flags.timeVisible = mode != recordingWorkStart && type && type->hasDateTime();
    flags.travelVisible = type && type->hasKmSelector();
    flags.valueVisible = type && type->hasValue();
    flags.shiftVisible = flags.workMode && config.getBool(QStringLiteral("zr.zrwkp.planotime.useshifts"));
    flags.partVisible = flags.workMode && job && !job->parts.isEmpty() &&
                        config.getBool(QStringLiteral("zr.zrwkp.planotime.allowpartassignment"));
    flags.resultVisible = flags.workMode && config.getBool(QStringLiteral("zr.zrwkp.planotime.allowworkresult"));
    return flags;
}

PlanoCascade planoJobCascade(PlanoEditMode mode, const ConfigStore &config, const std::optional<Job> &job,
                             const ReportPersonDetail &entry, qint64 employeeId, qint64 currentUserId) {
    PlanoCascade cascade;
    // Without a job every list is empty and nothing is selected.
    if (!job)
        return cascade;
    const bool onlyScheduled = config.getBool(QStringLiteral("zr.zrwkp.planotime.limittoschedule"));
    cascade.parts = job->parts;
    cascade.part = JobPositionPart::getBindable(entry.partGuid, cascade.parts);

    const bool treatAllAsProjectPersons =
        config.getBool(QStringLiteral("zr.planotime.treatallpersonsasprojectpersons"));
    // Internal jobs always hide the employee choice; otherwise a non-project person is shown only
    // when the setting treats everyone as project persons, and starting a work recording ignores
    // that setting.
    const bool employeeHidden =
        job->isInternal != 0 ||
        (!job->isProjectPerson && (!treatAllAsProjectPersons || mode == PlanoEditMode::recordingWorkStart));
    if (!employeeHidden) {
        cascade.employees = job->getPersonGroupPersons(onlyScheduled);
        cascade.employee = Job::getBindablePersonGroupPerson(employeeId, cascade.employees);
    }

    // With the employee choice hidden or nothing bound, activities are looked up for the current
    // user.
    const qint64 activityEmployee = cascade.employee ? cascade.employee->id : currentUserId;
    cascade.activities = job->getPersonGroups(activityEmployee, onlyScheduled);
    // Falls back in steps: the employee's scheduled activities, then all of the employee's, then
    // every group of the job sorted by name.
    if (cascade.activities.isEmpty() && onlyScheduled)
        cascade.activities = job->getPersonGroups(activityEmployee);
    if (cascade.activities.isEmpty())
        cascade.activities = planoRulesSortedByName(job->personGroups);
    // When the entry belongs to this job and its stored activity is missing from the list, it is
    // added back from the job's groups and the list re-sorted, so the saved choice stays
    // selectable.
    if (entry.jobId == job->id && !entry.personGroupGuid.isEmpty() &&
        std::none_of(cascade.activities.begin(), cascade.activities.end(),
                     [&](const PersonGroup &group) { return group.guid == entry.personGroupGuid; })) {
        for (const PersonGroup &group : job->personGroups) {
            if (group.guid == entry.personGroupGuid)
                cascade.activities.append(group);
        }
        cascade.activities = planoRulesSortedByName(cascade.activities);
    }
    cascade.activity = PersonGroup::getBindable(entry.personGroupGuid, cascade.activities);
    return cascade;
}

std::optional<QTime> planoEditorTimeOf(const QString &stored, QDate date) {
    EntryMoments moments(date);
    const std::optional<qint64> moment = moments.parse(stored.trimmed());
    if (!moment)
        return std::nullopt;
    const QTime time = QDateTime::fromMSecsSinceEpoch(*moment).toLocalTime().time();
    // Seconds and milliseconds are dropped, e.g. a stored 08:30:45 reads as 08:30.
    return QTime(time.hour(), time.minute());
}

std::optional<PlanoSaveRefusal> planoSaveRefusal(PlanoEditMode mode, bool jobPicked, const ReportPersonDetail &entry) {
    using enum PlanoEditMode;
    if (isWorkMode(mode) && !jobPicked)
        return PlanoSaveRefusal::noJob;
    // Checked only when both times parse; there is no overnight case, so begin 22:00 with end
    // 06:00 gives 360 < 1320 and is refused.
    if (!entry.employeeEnd.isEmpty()) {
        const std::optional<int> begin = planoRulesMinutesOf(entry.employeeBegin);
        const std::optional<int> end = planoRulesMinutesOf(entry.employeeEnd);
        if (begin && end && *end < *begin)
            return PlanoSaveRefusal::endBeforeBegin;
    }
    // Only the attendance modes may be saved without an activity.
    if (!planoRulesModeIn(mode, {presenceInsert, recordingPresenceInsert, presenceEdit}) &&
        entry.personGroupGuid.isEmpty())
        return PlanoSaveRefusal::noActivity;
    // Reached in attendance modes too, so every saved entry needs a positive job id.
    if (entry.jobId <= 0)
        return PlanoSaveRefusal::noJob;
    if (entry.detailType.key.isEmpty())
        return PlanoSaveRefusal::noType;
    return std::nullopt;
}

QString planoPartGuidToSave(const ReportPersonDetail &original, qint64 jobId, const QList<JobPositionPart> &offered,
                            const std::optional<JobPositionPart> &picked) {
    if (picked)
        return picked->guid;
    const bool sameJob = original.jobId == jobId;
    const bool offeredHere = std::any_of(offered.begin(), offered.end(),
                                         [&](const JobPositionPart &part) { return part.guid == original.partGuid; });
    // A part the job still offers but the user left unpicked is cleared; an unoffered part
    // survives only on the same job, e.g. moving the entry to another job clears it.
    return sameJob && !offeredHere ? original.partGuid : QString();
}

double planoEditorValueOf(const QString &typed) {
    QString text = typed.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : 0;
}
