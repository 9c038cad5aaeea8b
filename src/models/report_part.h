#pragma once

#include "models/check_instruction.h"
#include "models/error_detail.h"
#include "models/shift.h"
#include "platform/xml/xml_builder.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// One recorded work part of a service report; the report part editor changes it in place.
struct ReportPart {
    // 0 for a part not yet stored.
    qint64 id = 0;
    QString guid;
    // The job part that was processed, and its numbers and description as copied from it.
    QString partGuid;
    QString partNumber1;
    QString partNumber2;
    QString description;
    Shift shift;
    QString partContainerNumber;
    QString partSerialNumber;
    QString partChargeNumber;
    QString partDeliveryNumber;
    QString partNotes;
    // "HH:mm"; none when not recorded.
    std::optional<QString> dateStart;
    std::optional<QString> dateEnd;
    qint64 countChecked = 0;
    qint64 countOk = 0;
    qint64 countNotOk = 0;
    qint64 countReworked = 0;
    qint64 countReworkedOk = 0;
    qint64 countFailed = 0;
    QList<ErrorDetail> errorDetails;
    // At most one is ever written.
    QList<CheckInstruction> checkInstructions;

    static ReportPart fromXml(const pugi::xml_node &node);
    // Writes one `reportpart` element.
    void buildInto(XmlBuilder &builder) const;

    // "start – end" with "—" for a missing time; empty when neither is recorded.
    QString timeRangeReadable() const;
};
