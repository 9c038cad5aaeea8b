/*
 * Reads a time entry from its XML element and derives the texts the day views show. fromXml fills
 * each field from a child element and hands the nested records (travel role, result, service type,
 * shift) to their own readers. timesAndValue joins the readable begin, end and duration, then adds
 * the value formatted by the service type's format text through formattedValue.
 */
#include "models/report_person_detail.h"

#include "models/decimal_text.h"
#include "models/display_text.h"
#include "models/iso_date_time.h"
#include "platform/xml/xml_reader.h"

#include <QRegularExpression>

namespace {

// A format text of a letter f, F, n or N followed by digits gives that many fixed decimals through
// fixedDecimal. Any other text, including an empty one, falls back to shortestDecimalWithFraction.
QString formattedValue(double value, const QString &format) {
    // Only a letter followed by nothing but digits matches: "f2" captures "2", while "f" or "f2x"
    // does not match.
    static const QRegularExpression fixedFormat(QStringLiteral("^[fFnN](\\d+)$"));
    const QRegularExpressionMatch match = fixedFormat.match(format.trimmed());
    if (match.hasMatch()) {
        bool isNumber = false;
        // toInt can still fail when the digits overflow int, e.g. "f99999999999"; the fallback
        // form is then used.
        const int decimals = match.capturedView(1).toInt(&isNumber);
        if (isNumber)
            return fixedDecimal(value, decimals);
    }
    return shortestDecimalWithFraction(value);
}

} // namespace

ReportPersonDetail ReportPersonDetail::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .staffId = childInt64(node, "staffid"),
        .staffName = childText(node, "staffname"),
        .jobId = childInt64(node, "jobid"),
        .jobNumber = childText(node, "jobnumber"),
        .clientId = childInt64(node, "clientid"),
        .clientName = childText(node, "clientname"),
        .locationName = childText(node, "locationname"),
        .personGroupGuid = childText(node, "persongroupguid"),
        .personGroupName = childText(node, "persongroupname"),
        .personGroupCcmItemName = childText(node, "persongroupccmitemname"),
        .isPresence = childFlag(node, "ispresence"),
        .cacheIsDeleted = childFlag(node, "cache_isdeleted"),
        .ccmItemGuid = childText(node, "ccmitemguid"),
        .employeeBegin = childText(node, "employee_begin"),
        .employeeEnd = childText(node, "employee_end"),
        .reportDate = childText(node, "reportdate"),
        .description = childText(node, "description"),
        .employeeWayKmSelector = TravelKmSelectorType::fromXml(node.child("employee_way_kmselector")),
        .employeeWayLicencePlate = childText(node, "employee_way_licence_plate"),
        .employeeValue = childDecimal(node, "employee_value"),
        .isDeleted = childFlag(node, "is_deleted"),
        .jobNumberTitle = childText(node, "jobnumbertitle"),
        .partGuid = childText(node, "partguid"),
        .employeeBeginReadable = childText(node, "employee_begin_readable"),
        .employeeEndReadable = childText(node, "employee_end_readable"),
        .employeeDurationReadable = childText(node, "employee_duration_readable"),
        .result = ReportPersonDetailResult::fromXml(node.child("result")),
        .problems = childText(node, "problems"),
        .isOutOfOrder = childFlag(node, "is_outoforder"),
        .isOutOfOrderCause = childText(node, "is_outoforder_cause"),
        .recommendations = childText(node, "recommendations"),
        .detailType = ReportPersonDetailType::fromXml(node.child("detailtype")),
        .shift = Shift::fromXml(node.child("shift")),
        .isRunning = childFlag(node, "isrunning"),
        .signatureGuid = childText(node, "signatureguid"),
    };
}

std::optional<QDate> ReportPersonDetail::reportDateValue() const {
    return parseIsoDay(reportDate);
}

bool ReportPersonDetail::hasDescription() const {
    return hasText(description);
}

bool ReportPersonDetail::hasPersonGroupCcmItemName() const {
    return hasText(personGroupCcmItemName);
}

QString ReportPersonDetail::clientAndLocationName() const {
    // Without a client the location is returned alone, and it may be empty too.
    if (!hasText(clientName))
        return locationName;
    if (clientName == locationName)
        return clientName;
    // For example, client "North" and location "Hall 3" give "North (Hall 3)".
    return clientName + QStringLiteral(" (") + locationName + u')';
}

QString ReportPersonDetail::timesAndValue() const {
    QString text;
    // The readable texts are joined as stored, so begin "08:00", end "12:30" and duration "4:30"
    // give "08:00 - 12:30 (4:30 h)".
    if (detailType.hasDateTime())
        text = employeeBeginReadable + QStringLiteral(" - ") + employeeEndReadable + QStringLiteral(" (") +
               employeeDurationReadable + QStringLiteral(" h)");
    if (detailType.hasValue()) {
        // The separator is added only when times were written, so a value-only type yields just
        // the value and its suffix.
        if (!text.isEmpty())
            text += QStringLiteral(", ");
        // For example, value 3.5 with format "f2" and suffix "km" goes through fixedDecimal with 2
        // decimals, followed by " km".
        text += formattedValue(employeeValue, detailType.editValueFormat) + u' ' + detailType.editValueSuffix;
    }
    return text;
}

bool ReportPersonDetail::isWorkInfo() const {
    // Compares exactly against the key that infoRow gives its display-only row.
    return detailType.key == QLatin1String("work_info");
}
