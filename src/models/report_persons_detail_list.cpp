/*
 * Reads a day's time entries with the user's id and splits them into the job-time and attendance
 * views. Both filters drop entries the server marked deleted. The attendance list also gains a
 * display-only row, built by infoRow from ReportDetailInfo's hours outside attendance. The grouped
 * variants build on these flat lists: attendance by first appearance of an employee id, job time
 * by a sorted name key.
 */
#include "models/report_persons_detail_list.h"

#include "models/report_detail_info.h"
#include "platform/xml/xml_reader.h"

#include <QMap>

namespace {

// A row that only shows the job time recorded outside attendance; its date lies far in the
// future so that no time total ever counts it.
ReportPersonDetail infoRow(qint64 userId, double hours) {
    const QString never = QStringLiteral("2999-05-05T23:59:00+02:00");
    ReportPersonDetail row;
    // isPresence matches the attendance list this row is appended to.
    row.isPresence = true;
    row.employeeBegin = never;
    row.employeeEnd = never;
    row.staffId = userId;
    // The name is the id as text, the same form reportPersonDetailsPresenceGrouped uses for group
    // names.
    row.staffName = QString::number(userId);
    row.employeeValue = hours;
    // The ";editvalue;" marker alone makes timesAndValue show only the hours, with two decimals
    // and "h".
    row.detailType = {
        .key = QStringLiteral("work_info"),
        // Named by the view, in the user's language.
        .name = {},
        .editorType = QStringLiteral(";editvalue;"),
        .editValueFormat = QStringLiteral("f2"),
        .editValueSuffix = QStringLiteral("h"),
    };
    return row;
}

} // namespace

ReportPersonsDetailList ReportPersonsDetailList::fromXml(const pugi::xml_node &data) {
    return {
        .userId = childInt64(data, "userid"),
        .details = childList<ReportPersonDetail>(data, "reportpersonsdetails", "reportpersondetail"),
    };
}

QList<ReportPersonDetail> ReportPersonsDetailList::reportPersonDetailsWork() const {
    QList<ReportPersonDetail> work;
    for (const ReportPersonDetail &entry : details) {
        if (!entry.isPresence && !entry.cacheIsDeleted)
            work.append(entry);
    }
    return work;
}

QList<ReportPersonDetail> ReportPersonsDetailList::reportPersonDetailsPresence() const {
    QList<ReportPersonDetail> presence;
    for (const ReportPersonDetail &entry : details) {
        if (entry.isPresence && !entry.cacheIsDeleted)
            presence.append(entry);
    }
    const double hours = ReportDetailInfo::of(*this).workOutsidePresenceHours();
    // A total of exactly zero adds no row.
    if (hours != 0)
        presence.append(infoRow(userId, hours));
    return presence;
}

QList<ReportPersonDetailGroup> ReportPersonsDetailList::reportPersonDetailsPresenceGrouped() const {
    QList<ReportPersonDetailGroup> groups;
    // Maps a staff id to its index in groups, so each entry finds its group without a search and
    // the groups keep the order in which ids first appear.
    QMap<qint64, qsizetype> groupOfStaff;
    for (const ReportPersonDetail &entry : reportPersonDetailsPresence()) {
        auto found = groupOfStaff.find(entry.staffId);
        if (found == groupOfStaff.end()) {
            found = groupOfStaff.insert(entry.staffId, groups.size());
            groups.append(
                {.name = QString::number(entry.staffId), .details = {}, .isOwn = entry.staffId == userId});
        }
        groups[*found].details.append(entry);
    }
    return groups;
}

QList<ReportPersonDetailGroup> ReportPersonsDetailList::reportPersonDetailsWorkGrouped() const {
    // The key sorts by name, the user's own entries first (a leading blank sorts before any
    // letter), and keeps employees of the same name apart by their id.
    struct Staff {
        qint64 id;
        QString name;
    };
    const QList<ReportPersonDetail> work = reportPersonDetailsWork();
    QMap<QString, Staff> staffByKey;
    for (const ReportPersonDetail &entry : work) {
        // For example, user 7 "Zoe" and staff 3 "Anna" give the keys " Zoe#7#" and "Anna#3#", and
        // the leading blank puts Zoe first.
        const QString prefix = entry.staffId == userId ? QStringLiteral(" ") : QString();
        const QString key = prefix + entry.staffName + u'#' + QString::number(entry.staffId) + u'#';
        // The key holds the untrimmed name, and only the display name is trimmed. An id that
        // appears with differing names gets one group per name, and each of those groups holds all
        // of that id's entries.
        staffByKey.insert(key, {entry.staffId, entry.staffName.trimmed()});
    }
    QList<ReportPersonDetailGroup> groups;
    // QMap iterates in key order, which gives the sorted order of the groups.
    for (const Staff &staff : staffByKey) {
        ReportPersonDetailGroup group;
        group.name = staff.name;
        group.isOwn = staff.id == userId;
        // A separate pass over all entries for each employee keeps every group's entries in list
        // order.
        for (const ReportPersonDetail &entry : work) {
            if (entry.staffId == staff.id)
                group.details.append(entry);
        }
        groups.append(group);
    }
    return groups;
}
