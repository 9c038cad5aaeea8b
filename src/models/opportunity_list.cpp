/*
 * Reads the opportunities listed in a response's data element.
 */
#include "models/opportunity_list.h"

#include "platform/xml/xml_reader.h"

OpportunityList OpportunityList::fromXml(const pugi::xml_node &data) {
    return {childList<Opportunity>(data, "opportunitylist", "opportunity")};
}
