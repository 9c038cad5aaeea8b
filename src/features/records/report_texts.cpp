/*
 * Gives translated names for shifts, travel roles, results, parts and report details. It also
 * wraps the day's list views of ReportPersonsDetailList and renames entries after the list has
 * built them. The view functions rename inside the lists they receive by value and return those
 * lists, so the const source list is left unchanged.
 */
#include "features/records/report_texts.h"

#include "features/records/job_texts.h"

#include <QCoreApplication>

namespace {

// Overwrites the type name of each work-info detail in place. Other details keep the name they
// came with.
void nameReportWorkInfo(QList<ReportPersonDetail> &details) {
    for (ReportPersonDetail &detail : details) {
        if (detail.isWorkInfo())
            detail.detailType.name =
                QCoreApplication::translate("ReportTexts", "+ separately recorded service");
    }
}

} // namespace

QString shiftName(const Shift &shift) {
    // Early, and any value outside the listed enumerators, leaves the switch and becomes "Early
    // shift".
    switch (shift.kind()) {
    case Shifts::late:
        return QCoreApplication::translate("ReportTexts", "Late shift");
    case Shifts::night:
        return QCoreApplication::translate("ReportTexts", "Night shift");
    case Shifts::early:
        break;
    }
    return QCoreApplication::translate("ReportTexts", "Early shift");
}

QString travelKmSelectorTypeName(const TravelKmSelectorType &type) {
    // The checks run in this order, so a type that matches several predicates takes the first. A
    // type that matches none gives an empty string.
    if (type.isCompanyVehicleDriver())
        return QCoreApplication::translate("ReportTexts", "Driver company vehicle");
    if (type.isPrivateVehicleDriver())
        return QCoreApplication::translate("ReportTexts", "Driver private vehicle");
    if (type.isPassenger())
        return QCoreApplication::translate("ReportTexts", "Passenger");
    return {};
}

QString resultName(const ReportPersonDetailResult &result) {
    // Neither ok nor not ok means no result was given.
    if (result.isOk())
        return QCoreApplication::translate("ReportTexts", "No defects were found");
    if (result.isNotOk())
        return QCoreApplication::translate("ReportTexts", "The following defects have occurred");
    return QCoreApplication::translate("ReportTexts", "not specified");
}

QString reportPartName(const ReportPart &part) {
    return partDisplayName(part.partNumber1, part.partNumber2, part.description);
}

QString descriptionDisplay(const ReportPersonDetail &detail) {
    return detail.hasDescription() ? detail.description
                                   : QCoreApplication::translate("ReportTexts", "No description specified");
}

QString personGroupCcmItemNameDisplay(const ReportPersonDetail &detail) {
    return detail.hasPersonGroupCcmItemName()
               ? detail.personGroupCcmItemName
               : QCoreApplication::translate("ReportTexts", "No activity specified");
}

QString clientAndLocationNameLine(const ReportPersonDetail &detail) {
    const QString line = detail.clientAndLocationName();
    return line.isEmpty() ? QCoreApplication::translate("ReportTexts", "No customer") : line;
}

QString readableValue(const ReportPersonDetail &detail) {
    const QString text = detail.timesAndValue();
    // The "running" prefix comes from the translation pattern, so its position around the text can
    // differ between languages.
    return detail.isRunning ? QCoreApplication::translate("ReportTexts", "running: %1").arg(text) : text;
}

QList<ReportPersonDetail> reportPersonDetailsPresence(const ReportPersonsDetailList &list) {
    QList<ReportPersonDetail> presence = list.reportPersonDetailsPresence();
    nameReportWorkInfo(presence);
    return presence;
}

QList<ReportPersonDetailGroup> reportPersonDetailsPresenceGrouped(const ReportPersonsDetailList &list) {
    // Each group's detail list is renamed separately. The group names themselves stay as the list
    // built them.
    QList<ReportPersonDetailGroup> groups = list.reportPersonDetailsPresenceGrouped();
    for (ReportPersonDetailGroup &group : groups)
        nameReportWorkInfo(group.details);
    return groups;
}

QList<ReportPersonDetailGroup> reportPersonDetailsWorkGrouped(const ReportPersonsDetailList &list) {
    QList<ReportPersonDetailGroup> groups = list.reportPersonDetailsWorkGrouped();
    for (ReportPersonDetailGroup &group : groups) {
        // Only the user's own group is renamed, so a group named "Team" becomes "Me (Team)". Other
        // groups keep their names.
        if (group.isOwn)
            group.name = QCoreApplication::translate("ReportTexts", "Me (%1)").arg(group.name);
    }
    return groups;
}
