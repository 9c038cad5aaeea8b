#pragma once

#include "models/check_instruction.h"
#include "models/job_position_part.h"
#include "models/person_group.h"
#include "models/person_group_person.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// A job or an offer as the server lists it.
struct Job {
    qint64 id = 0;
    QString jobNumber;
    QString offerNumber;
    QString jobTitle;
    // "offer" for an offer; anything else is a job.
    QString objectBaseType;
    QString start;
    QString end;
    QString clientGuid;
    QString clientName;
    QString clientPersonGuid;
    QString clientPersonName;
    QString workflowStateName;
    qint64 workflowState = 0;
    QString locationGuid;
    QString locationName;
    // "1" when the job is one of the user's scheduled assignments on the requested day.
    QString scheduled;
    QString locationPersonGuid;
    QString locationPersonName;
    qint64 isInternal = 0;
    // 1 for a presence cost carrier: a job that attendance time is booked on.
    qint64 isPresence = 0;
    // The user is a project member of the job.
    bool isProjectPerson = false;
    QString timeReadable;
    QString ccmItemName;
    QString personGroupName;
    QString workName;
    QList<PersonGroup> personGroups;
    // Filled only when the list was asked for parts.
    QList<JobPositionPart> parts;
    QList<CheckInstruction> checkInstructions;

    static Job fromXml(const pugi::xml_node &node);

    bool isOffer() const { return objectBaseType == QLatin1String("offer"); }
    // The offer number of an offer, else the job number.
    QString number() const;

    bool hasClient() const;
    bool hasClientPerson() const;
    bool hasLocation() const;
    bool hasLocationPerson() const;
    bool hasWorkflowState() const;
    bool hasJobTitle() const;

    // The person groups offered to the employee with `personId`, sorted by name: every group of
    // an internal job and every group shown to everybody; other groups only when the employee
    // belongs to them (and is scheduled there, with `isOnlyScheduled`).
    QList<PersonGroup> getPersonGroups(qint64 personId, bool isOnlyScheduled = false) const;
    // The employees of all groups, each once, sorted by name; with `isOnlyScheduled` only the
    // scheduled ones.
    QList<PersonGroupPerson> getPersonGroupPersons(bool isOnlyScheduled = false) const;

    // The job with that id, else the first job; none for an empty list.
    static std::optional<Job> getBindable(qint64 id, const QList<Job> &jobs);
    // The person with that id, or none.
    static std::optional<PersonGroupPerson>
    getBindablePersonGroupPerson(qint64 id, const QList<PersonGroupPerson> &persons);
};
