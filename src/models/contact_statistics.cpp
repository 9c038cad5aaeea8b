/*
 * Reads a contact's sales statistics from response XML one field at a time. Each revenue entry is
 * read by its own fromXml through the shared list reader, and its date text is kept as written
 * until dateValue parses it.
 */
#include "models/contact_statistics.h"

#include "models/iso_date_time.h"
#include "platform/xml/xml_reader.h"

ContactStatisticsRevenue ContactStatisticsRevenue::fromXml(const pugi::xml_node &node) {
    return {
        .typeKey = childText(node, "typekey"),
        .date = childText(node, "date"),
        .value = childDecimal(node, "value"),
    };
}

std::optional<QDateTime> ContactStatisticsRevenue::dateValue() const {
    // Goes through the shared ISO parser, so a malformed or empty date gives none rather than an
    // invalid QDateTime.
    return parseIsoDateTime(date);
}

ContactStatistics ContactStatistics::fromXml(const pugi::xml_node &data) {
    return {
        .salesOpenJobs = childInt64(data, "sales_openjobs"),
        .salesOpenOffers = childInt64(data, "sales_openoffers"),
        .salesOpenOpportunities = childInt64(data, "sales_openopportunities"),
        .revenues = childList<ContactStatisticsRevenue>(data, "revenues", "revenue"),
    };
}
