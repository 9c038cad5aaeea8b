/*
 * Converts a time entry into the flat text form of the save request and writes it. fromDetail
 * turns numbers, flags and nested records into strings. buildInto then emits those strings as the
 * children of one reportpersondetail element, in a fixed order.
 */
#include "models/transfer_report_person_details.h"

#include "models/decimal_text.h"
#include "platform/xml/xml_values.h"

TransferReportPersonDetails TransferReportPersonDetails::fromDetail(const ReportPersonDetail &entry) {
    // A date that parses is rewritten by xmlDay, while one that does not is sent as stored rather
    // than dropped.
    const std::optional<QDate> day = entry.reportDateValue();
    return {
        .guid = entry.guid,
        .personGroupGuid = entry.personGroupGuid,
        .jobId = QString::number(entry.jobId),
        .shift = QString::number(entry.shift.shiftValue),
        .date = day ? xmlDay(*day) : entry.reportDate,
        .employeeBegin = entry.employeeBegin,
        .employeeEnd = entry.employeeEnd,
        .employeeWayKm = entry.employeeWayKmSelector.key,
        .employeeWayLicencePlate = entry.employeeWayLicencePlate,
        .employeeValue = shortestDecimal(entry.employeeValue),
        .isDeleted = xmlFlag(entry.isDeleted),
        .detailType = entry.detailType.key,
        .description = entry.description,
        .staffId = QString::number(entry.staffId),
        .resultKey = entry.result.resultKey,
        .partGuid = entry.partGuid,
        .problems = entry.problems,
        .isOutOfOrder = xmlFlag(entry.isOutOfOrder),
        .isOutOfOrderCause = entry.isOutOfOrderCause,
        .recommendations = entry.recommendations,
    };
}

void TransferReportPersonDetails::buildInto(XmlBuilder &builder) const {
    builder.element("reportpersondetail", [&] {
        // The children are written in this fixed order.
        builder.element("guid", guid);
        builder.element("persongroupguid", personGroupGuid);
        builder.element("jobid", jobId);
        builder.element("shift", shift);
        builder.element("date", date);
        builder.element("employee_begin", employeeBegin);
        builder.element("employee_end", employeeEnd);
        builder.element("employee_way_km", employeeWayKm);
        builder.element("employee_way_licence_plate", employeeWayLicencePlate);
        builder.element("employee_value", employeeValue);
        builder.element("is_deleted", isDeleted);
        builder.element("detailtype", detailType);
        builder.element("description", description);
        builder.element("staffid", staffId);
        builder.element("resultkey", resultKey);
        builder.element("partguid", partGuid);
        builder.element("problems", problems);
        builder.element("is_outoforder", isOutOfOrder);
        builder.element("is_outoforder_cause", isOutOfOrderCause);
        builder.element("recommendations", recommendations);
    });
}
