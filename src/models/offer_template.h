#pragma once

#include "models/job_position.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

// A template from which a framework offer is requested.
struct OfferTemplate {
    QString title;
    QList<JobPosition> jobPositions;

    // Reads `offertemplatetitle` and the `jobposition` items of `jobpositions`.
    static OfferTemplate fromXml(const pugi::xml_node &node);
};
