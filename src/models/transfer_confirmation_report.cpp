/*
 * Writes a signed proof of activity into the save request as one element. It holds both
 * signatures, the signer's name, the special info and the guids of the confirmed entries.
 */
#include "models/transfer_confirmation_report.h"

#include "platform/xml/xml_values.h"

void TransferConfirmationReport::buildInto(XmlBuilder &builder) const {
    // Converted once, so that the written day and time both come from the same local moment.
    const QDateTime local = signatureDate.toLocalTime();
    builder.element("confirmationreport", [&] {
        builder.element("guid", guid);
        // For example, a local moment of 5 May 2025 at 14:03:07 is written as "2025-05-05
        // 14:03:07".
        builder.element("signature_date", xmlDay(local.date()) + u' ' + xmlTime(local.time()));
        // A proof is never deleted from the app.
        builder.element("isdeleted", "0");
        builder.element("signature_data", signatureData);
        builder.element("signature_data_staff", signatureDataStaff);
        builder.element("signature_name", signatureName);
        builder.element("specialinfo", specialInfo);
        builder.element("reportpersondetails", [&] {
            // One reportpersondetailsguid child is written per confirmed entry, in list order.
            for (const QString &entryGuid : reportPersonDetailsGuids)
                builder.element("reportpersondetailsguid", entryGuid);
        });
    });
}
