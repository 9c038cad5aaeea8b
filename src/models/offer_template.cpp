/*
 * Reads an offer template's title and its positions from XML.
 */
#include "models/offer_template.h"

#include "platform/xml/xml_reader.h"

OfferTemplate OfferTemplate::fromXml(const pugi::xml_node &node) {
    return {
        .title = childText(node, "offertemplatetitle"),
        .jobPositions = childList<JobPosition>(node, "jobpositions", "jobposition"),
    };
}
