#pragma once

// What the entry editor shows and allows, which job cascade it offers and which save it
// refuses: pure functions of the mode, the tenant's configuration and the current choices, so
// the page only wires them to widgets.

#include "data/config_store.h"
#include "models/job.h"
#include "models/job_position_part.h"
#include "models/person_group.h"
#include "models/person_group_person.h"
#include "models/plano_edit_mode.h"
#include "models/report_person_detail.h"
#include "models/report_person_detail_type.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <optional>

struct PlanoEditorFlags {
    bool workMode = false;
    bool baseDataWritable = false;
    bool recording = false;
    bool employeeWritable = false;
    bool timeWritable = false;
    bool timeVisible = false;
    bool travelVisible = false;
    bool valueVisible = false;
    bool shiftVisible = false;
    bool partVisible = false;
    bool resultVisible = false;

    bool operator==(const PlanoEditorFlags &) const = default;
};

PlanoEditorFlags planoEditorFlags(PlanoEditMode mode, const ConfigStore &config,
                                  const std::optional<ReportPersonDetailType> &type, const std::optional<Job> &job);

// The choices that follow the selected job.
struct PlanoCascade {
    QList<JobPositionPart> parts;
    std::optional<JobPositionPart> part;
    // Empty when the employee choice is hidden.
    QList<PersonGroupPerson> employees;
    std::optional<PersonGroupPerson> employee;
    QList<PersonGroup> activities;
    std::optional<PersonGroup> activity;
};

// `employeeId` is the employee the choices are made for (the entry's, the one picked, or the
// user); the entry keeps its activity and part where the job still holds them.
PlanoCascade planoJobCascade(PlanoEditMode mode, const ConfigStore &config, const std::optional<Job> &job,
                             const ReportPersonDetail &entry, qint64 employeeId, qint64 currentUserId);

// A begin or end as the day's totals read it (an ISO date-time or a time of day); none when
// neither form parses.
std::optional<QTime> planoEditorTimeOf(const QString &stored, QDate date);

enum class PlanoSaveRefusal { noJob, endBeforeBegin, noActivity, noType };

// The first reason the entry (with the form and the times copied in) cannot be saved, checked in
// the order the user fixes them; none when it can. `jobPicked` says whether a job is selected.
std::optional<PlanoSaveRefusal> planoSaveRefusal(PlanoEditMode mode, bool jobPicked, const ReportPersonDetail &entry);

// The part to write: the one picked; the entry's own while its job is unchanged and the job's
// list does not offer it (lists for time recording come without parts).
QString planoPartGuidToSave(const ReportPersonDetail &original, qint64 jobId, const QList<JobPositionPart> &offered,
                            const std::optional<JobPositionPart> &picked);

// "2,5" and "2.5" are 2.5; anything that is no number is 0.
double planoEditorValueOf(const QString &typed);
