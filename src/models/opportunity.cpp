/*
 * Reads and writes a sales opportunity as XML, using the same element names in both directions.
 * New opportunities are built from a contact, a GUID and a state name. Edits go through copyWith,
 * which replaces only the texts that the changes set.
 */
#include "models/opportunity.h"

#include "platform/xml/xml_reader.h"

Opportunity Opportunity::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .contactGuid = childText(node, "contactguid"),
        .id = childInt64(node, "id"),
        .number = childText(node, "number"),
        .subject = childText(node, "subject"),
        .description = childText(node, "description"),
        .baseType = childText(node, "basetype"),
        .type = childText(node, "type"),
        .clientName = childText(node, "clientname"),
        .workflowStateName = childText(node, "workflowstatename"),
        .workflowState = childInt64(node, "workflowstate"),
    };
}

void Opportunity::buildInto(XmlBuilder &builder) const {
    builder.element("opportunity", [&] {
        builder.element("guid", guid);
        builder.element("contactguid", contactGuid);
        builder.element("id", id);
        builder.element("number", number);
        builder.element("subject", subject);
        builder.element("description", description);
        builder.element("basetype", baseType);
        builder.element("type", type);
        builder.element("clientname", clientName);
        builder.element("workflowstatename", workflowStateName);
        builder.element("workflowstate", workflowState);
    });
}

// Every other field keeps its initializer: id 0 marks the opportunity as not yet stored,
// workflowState is 0 and the remaining texts are empty.
Opportunity Opportunity::newFor(QString contactGuid, QString guid, QString workflowStateName) {
    return {
        .guid = std::move(guid),
        .contactGuid = std::move(contactGuid),
        .workflowStateName = std::move(workflowStateName),
    };
}

// An unset change keeps the old text, while a change set to an empty string clears it.
Opportunity Opportunity::copyWith(const OpportunityChanges &changes) const {
    Opportunity copy = *this;
    copy.description = changes.description.value_or(description);
    copy.subject = changes.subject.value_or(subject);
    return copy;
}
