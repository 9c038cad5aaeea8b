/*
 * Reads the offer templates listed in a response's data element.
 */
#include "models/offer_template_list.h"

#include "platform/xml/xml_reader.h"

OfferTemplateList OfferTemplateList::fromXml(const pugi::xml_node &data) {
    return {childList<OfferTemplate>(data, "offertemplatelist", "offertemplate")};
}
