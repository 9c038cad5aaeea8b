/*
 * Reads and writes one part line of a service report, with its shift, tracking numbers, inspection
 * counts, defects and check instructions. Start and end times are optional: blank text reads as
 * none, and a time that is none is left out when writing. Defects and check instructions each
 * write their own elements inside containers written here.
 */
#include "models/report_part.h"

#include "platform/xml/xml_reader.h"

namespace {

// Whitespace-only text counts as no time: "  " gives none, and " 08:00 " gives "08:00".
std::optional<QString> optionalTime(const pugi::xml_node &node, const char *name) {
    const QString text = childText(node, name).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

ReportPart ReportPart::fromXml(const pugi::xml_node &node) {
    return {
        .id = childInt64(node, "id"),
        .guid = childText(node, "guid"),
        .partGuid = childText(node, "partguid"),
        .partNumber1 = childText(node, "partnumber1"),
        .partNumber2 = childText(node, "partnumber2"),
        .description = childText(node, "description"),
        .shift = Shift::fromXml(node.child("shift")),
        .partContainerNumber = childText(node, "part_containernumber"),
        .partSerialNumber = childText(node, "part_serialnumber"),
        .partChargeNumber = childText(node, "part_chargenumber"),
        .partDeliveryNumber = childText(node, "part_deliverynumber"),
        .partNotes = childText(node, "part_notes"),
        .dateStart = optionalTime(node, "datestart"),
        .dateEnd = optionalTime(node, "dateend"),
        .countChecked = childInt64(node, "count_checked"),
        .countOk = childInt64(node, "count_ok"),
        .countNotOk = childInt64(node, "count_notok"),
        .countReworked = childInt64(node, "count_reworked"),
        .countReworkedOk = childInt64(node, "count_reworked_ok"),
        .countFailed = childInt64(node, "count_failed"),
        .errorDetails = childList<ErrorDetail>(node, "errordetails", "errordetail"),
        .checkInstructions = childList<CheckInstruction>(node, "checkinstructions", "checkinstruction"),
    };
}

// Writes one `reportpart` element whose children use the names that fromXml reads, in a fixed
// order.
void ReportPart::buildInto(XmlBuilder &builder) const {
    builder.element("reportpart", [&] {
        builder.element("id", id);
        builder.element("guid", guid);
        builder.element("partguid", partGuid);
        builder.element("partnumber1", partNumber1);
        builder.element("partnumber2", partNumber2);
        builder.element("description", description);
        // Of the shift, only shiftValue is written, nested in a `shift` element.
        builder.element("shift", [&] { builder.element("shiftvalue", shift.shiftValue); });
        builder.element("part_containernumber", partContainerNumber);
        builder.element("part_serialnumber", partSerialNumber);
        builder.element("part_chargenumber", partChargeNumber);
        builder.element("part_deliverynumber", partDeliveryNumber);
        builder.element("part_notes", partNotes);
        // An absent time is left out rather than written empty, so reading it back gives none
        // again.
        if (dateStart)
            builder.element("datestart", *dateStart);
        if (dateEnd)
            builder.element("dateend", *dateEnd);
        builder.element("count_checked", countChecked);
        builder.element("count_ok", countOk);
        builder.element("count_notok", countNotOk);
        builder.element("count_reworked", countReworked);
        builder.element("count_reworked_ok", countReworkedOk);
        builder.element("count_failed", countFailed);
        builder.element("errordetails", [&] {
            for (const ErrorDetail &detail : errorDetails)
                detail.buildInto(builder);
        });
        builder.element("checkinstructions", [&] {
            for (const CheckInstruction &instruction : checkInstructions)
                instruction.buildInto(builder);
        });
    });
}

// A dash stands for the missing side. Start 08:00 without an end gives "08:00 – —", and with
// neither time the text is empty.
QString ReportPart::timeRangeReadable() const {
    if (!dateStart && !dateEnd)
        return {};
    const QString missing = QStringLiteral("—");
    return dateStart.value_or(missing) + QStringLiteral(" – ") + dateEnd.value_or(missing);
}
