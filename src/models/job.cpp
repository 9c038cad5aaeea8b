/*
 * Reads jobs from XML and answers what the job views ask of them. fromXml fills every field,
 * including person groups, parts and check instructions, through the shared list reader. The
 * getters then filter and sort those groups and persons for one person. getBindable and
 * getBindablePersonGroupPerson pick which job or person a selection shows.
 */
#include "models/job.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

#include <QSet>

#include <algorithm>

namespace {

template<typename T> void sortByName(QList<T> &items) {
    // stable_sort keeps the server's order among equal names. Names compare as QString by code
    // unit, so case matters.
    std::stable_sort(items.begin(), items.end(), [](const T &a, const T &b) { return a.name < b.name; });
}

} // namespace

Job Job::fromXml(const pugi::xml_node &node) {
    return {
        .id = childInt64(node, "id"),
        .jobNumber = childText(node, "jobnumber"),
        .offerNumber = childText(node, "offernumber"),
        .jobTitle = childText(node, "jobtitle"),
        .objectBaseType = childText(node, "objectbasetype"),
        .start = childText(node, "start"),
        .end = childText(node, "end"),
        .clientGuid = childText(node, "clientguid"),
        .clientName = childText(node, "clientname"),
        .clientPersonGuid = childText(node, "clientpersonguid"),
        .clientPersonName = childText(node, "clientpersonname"),
        .workflowStateName = childText(node, "workflowstatename"),
        .workflowState = childInt64(node, "workflowstate"),
        .locationGuid = childText(node, "locationguid"),
        .locationName = childText(node, "locationname"),
        .scheduled = childText(node, "scheduled"),
        .locationPersonGuid = childText(node, "locationpersonguid"),
        .locationPersonName = childText(node, "locationpersonname"),
        .isInternal = childInt64(node, "isinternal"),
        .isPresence = childInt64(node, "ispresence"),
        .isProjectPerson = childFlag(node, "is_projectperson"),
        .timeReadable = childText(node, "timereadable"),
        .ccmItemName = childText(node, "ccmitemname"),
        .personGroupName = childText(node, "persongroupname"),
        .workName = childText(node, "workname"),
        .personGroups = childList<PersonGroup>(node, "persongroups", "persongroup"),
        .parts = childList<JobPositionPart>(node, "parts", "part"),
        .checkInstructions = childList<CheckInstruction>(node, "checkinstructions", "checkinstruction"),
    };
}

QString Job::number() const {
    // An offer shows its offer number, anything else its job number.
    return isOffer() ? offerNumber : jobNumber;
}

bool Job::hasClient() const {
    // These checks use hasText, so a name made only of blanks counts as missing.
    return hasText(clientName);
}

bool Job::hasClientPerson() const {
    return hasText(clientPersonName);
}

bool Job::hasLocation() const {
    return hasText(locationName);
}

bool Job::hasLocationPerson() const {
    return hasText(locationPersonName);
}

bool Job::hasWorkflowState() const {
    return hasText(workflowStateName);
}

bool Job::hasJobTitle() const {
    return hasText(jobTitle);
}

QList<PersonGroup> Job::getPersonGroups(qint64 personId, bool isOnlyScheduled) const {
    QList<PersonGroup> groups;
    for (const PersonGroup &group : personGroups) {
        // A group is offered for an internal job (isInternal equal to 1), for a group that is
        // always shown, or when the person is in it. With isOnlyScheduled set, the person must
        // also be scheduled there.
        const bool offered =
            isInternal == 1 || group.isShownAlways() ||
            std::any_of(group.persons.begin(), group.persons.end(), [&](const PersonGroupPerson &person) {
                return person.id == personId && (person.isScheduled() || !isOnlyScheduled);
            });
        if (offered)
            groups.append(group);
    }
    sortByName(groups);
    return groups;
}

QList<PersonGroupPerson> Job::getPersonGroupPersons(bool isOnlyScheduled) const {
    QList<PersonGroupPerson> persons;
    QSet<qint64> taken;
    for (const PersonGroup &group : personGroups) {
        for (const PersonGroupPerson &person : group.persons) {
            // A person in several groups is taken once, from the first group reached. An
            // unscheduled occurrence skipped under isOnlyScheduled does not mark the id, so a
            // scheduled occurrence in a later group is still taken.
            if (taken.contains(person.id) || (isOnlyScheduled && !person.isScheduled()))
                continue;
            taken.insert(person.id);
            persons.append(person);
        }
    }
    sortByName(persons);
    return persons;
}

std::optional<Job> Job::getBindable(qint64 id, const QList<Job> &jobs) {
    for (const Job &job : jobs) {
        if (job.id == id)
            return job;
    }
    if (jobs.isEmpty())
        return std::nullopt;
    // When no job has the id, the first job is returned, so only an empty list gives none.
    return jobs.first();
}

std::optional<PersonGroupPerson> Job::getBindablePersonGroupPerson(qint64 id,
                                                                   const QList<PersonGroupPerson> &persons) {
    for (const PersonGroupPerson &person : persons) {
        if (person.id == id)
            return person;
    }
    // Unlike getBindable there is no fallback: an unknown id gives none.
    return std::nullopt;
}
