#pragma once

#include "platform/xml/xml_builder.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

// A signed proof of activity as the save request writes it.
struct TransferConfirmationReport {
    QString guid;
    QDateTime signatureDate;
    // The customer's and the employee's signatures: PNG images in Base64, empty when missing.
    QString signatureData;
    QString signatureDataStaff;
    QString signatureName;
    QString specialInfo;
    // The entries the proof confirms.
    QStringList reportPersonDetailsGuids;

    // Writes one `confirmationreport` element; the date in local time as "yyyy-MM-dd HH:mm:ss".
    void buildInto(XmlBuilder &builder) const;
};
