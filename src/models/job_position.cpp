/*
 * Maps one job position between XML and the struct, keeping quantities and the price as text.
 * Reading fills a blank count, factor or price with its default through one helper. Writing emits
 * every field in a fixed order inside an element that the caller has already opened. The display
 * name and the price copy leave the position itself unchanged.
 */
#include "models/job_position.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

namespace {

// Whitespace-only text counts as blank: " 2 " gives "2", and "  " gives the fallback.
QString decimalText(const pugi::xml_node &node, const char *name, const QString &fallback) {
    const QString text = childText(node, name).trimmed();
    return text.isEmpty() ? fallback : text;
}

} // namespace

JobPosition JobPosition::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .positionType = childText(node, "positiontype"),
        .positionSubtype = childText(node, "positionsubtype"),
        .objectType = childText(node, "objecttype"),
        .objectId = childInt64(node, "objectid"),
        .name = childText(node, "name"),
        .name2 = childText(node, "name2"),
        .changeDate = childText(node, "changedate"),
        .description = childText(node, "description"),
        .articleNr = childText(node, "articlenr"),
        .count = decimalText(node, "count", QStringLiteral("1")),
        .factor = decimalText(node, "factor", QStringLiteral("1")),
        .value1 = decimalText(node, "value1", QStringLiteral("0")),
    };
}

void JobPosition::buildFields(XmlBuilder &builder) const {
    builder.element("guid", guid);
    builder.element("positiontype", positionType);
    builder.element("positionsubtype", positionSubtype);
    builder.element("objecttype", objectType);
    builder.element("objectid", objectId);
    builder.element("name", name);
    builder.element("name2", name2);
    // A change date without text is written as the fixed date 0001-01-01T00:00:00 rather than as
    // an empty element.
    builder.element("changedate", hasText(changeDate) ? changeDate : QStringLiteral("0001-01-01T00:00:00"));
    builder.element("description", description);
    builder.element("articlenr", articleNr);
    builder.element("count", count);
    builder.element("factor", factor);
    builder.element("value1", value1);
}

// With both names blank, for example name "" and name2 " ", the article number is shown instead.
QString JobPosition::displayName() const {
    const QString names = joinTrimmed(name, name2, u" ");
    return names.isEmpty() ? articleNr : names;
}

// The same trimming rule as reading applies: " 12.50 " is stored as "12.50", and "" is stored as
// "0".
JobPosition JobPosition::copyWithValue1(const QString &text) const {
    JobPosition copy = *this;
    const QString trimmed = text.trimmed();
    copy.value1 = trimmed.isEmpty() ? QStringLiteral("0") : trimmed;
    return copy;
}
