#pragma once

#include "models/offer_template.h"

#include <QList>

#include <pugixml.hpp>

struct OfferTemplateList {
    QList<OfferTemplate> templates;

    // Reads the `offertemplate` items of the response data's `offertemplatelist`.
    static OfferTemplateList fromXml(const pugi::xml_node &data);
};
