#pragma once

#include "models/opportunity.h"

#include <QList>

#include <pugixml.hpp>

struct OpportunityList {
    QList<Opportunity> opportunities;

    // Reads the `opportunity` items of the response data's `opportunitylist`; empty without one.
    static OpportunityList fromXml(const pugi::xml_node &data);
};
