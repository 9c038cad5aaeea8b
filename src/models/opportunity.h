#pragma once

#include "platform/xml/xml_builder.h"

#include <QString>

#include <pugixml.hpp>

#include <optional>

struct OpportunityChanges;

// A sales opportunity ("Verkaufschance") of a contact.
struct Opportunity {
    // Every field has an initializer, so that a designated initializer may name any of them.
    QString guid{};
    // The business partner it belongs to.
    QString contactGuid{};
    // 0 for an opportunity the server has not stored yet.
    qint64 id = 0;
    QString number{};
    QString subject{};
    QString description{};
    // Carried unchanged.
    QString baseType{};
    QString type{};
    QString clientName{};
    QString workflowStateName{};
    qint64 workflowState = 0;

    static Opportunity fromXml(const pugi::xml_node &node);
    // Writes one `opportunity` element.
    void buildInto(XmlBuilder &builder) const;

    // A new opportunity in state 0, named `workflowStateName`.
    static Opportunity newFor(QString contactGuid, QString guid, QString workflowStateName);
    // The same opportunity with the given texts replaced.
    Opportunity copyWith(const OpportunityChanges &changes) const;

    bool operator==(const Opportunity &) const = default;
};

struct OpportunityChanges {
    std::optional<QString> description{};
    std::optional<QString> subject{};
};
