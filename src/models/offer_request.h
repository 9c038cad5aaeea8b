#pragma once

#include "models/job_position.h"
#include "platform/xml/xml_builder.h"

#include <QList>
#include <QString>

// Asks the server to create a framework offer for a contact from the chosen positions.
struct OfferRequest {
    // Every field has an initializer, so that a designated initializer may name any of them.
    // A fresh version 4 UUID per request, so that a repeated send is recognised.
    QString guid{};
    // The contact the offer is for.
    QString clientGuid{};
    // The chosen contact person; empty for none.
    QString clientPersonGuid{};
    QString title{};
    QString targetType = QStringLiteral("OFFER_GENERAL");
    QList<JobPosition> jobPositions{};

    // Writes one `offerrequest` element.
    void buildInto(XmlBuilder &builder) const;
};
