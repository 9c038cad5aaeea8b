#pragma once

#include "platform/xml/xml_builder.h"

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

struct ContactChanges;

// A value with the label it is shown under ("E-Mail", "Mobil", ...).
struct LabeledValue {
    QString label;
    QString value;

    bool operator==(const LabeledValue &) const = default;
};

enum class ContactPhoneKind { business, business2, mobile };

// A phone number of a contact and which of its numbers it is.
struct ContactPhoneNumber {
    ContactPhoneKind kind;
    QString number;

    bool operator==(const ContactPhoneNumber &) const = default;
};

// A CRM address: a company ("organisation") or a person, who may belong to a company.
struct Contact {
    // Every field has an initializer, so that a designated initializer may name any of them.
    // -1 for a new contact person.
    qint64 id = 0;
    QString guid{};
    // The company a person belongs to.
    QString parentGuid{};
    // "organisation" for a company; anything else is a person.
    QString contactType{};
    // The parent company's numeric id as text.
    QString parentId{};
    QString parentFullName{};
    // The server's display name.
    QString contactName{};
    QString firstName{};
    QString lastName{};
    QString companyName{};
    // A company's short code.
    QString code{};
    QString legalForm{};
    QString street{};
    QString city{};
    QString zipCode{};
    QString state{};
    QString country{};
    QString phoneBusiness1{};
    QString phoneBusiness2{};
    QString phoneMobile{};
    QString phoneFax{};
    QString email1{};
    QString email2{};
    QString workflowStateName{};
    qint64 workflowState = 0;
    // A person's position.
    QString jobTitle{};
    // The salutation title's key.
    QString titleKey{};
    // The department.
    QString divisionName{};
    qint64 divisionId = 0;

    static Contact fromXml(const pugi::xml_node &node);
    // Writes one `contact` element.
    void buildInto(XmlBuilder &builder) const;

    // A new contact person of the company `parent`.
    static Contact newPerson(const Contact &parent, QString guid);
    // The same contact with the given fields replaced.
    Contact copyWith(const ContactChanges &changes) const;

    bool isOrganization() const;
    bool isPerson() const { return !isOrganization(); }

    // A company: "name legal form (city)"; a person: "last name, first name".
    QString fullName() const;
    QString fullNameWithoutCity() const;
    // "full name - company" for a person of a company who has a city; otherwise the full name.
    QString fullNameWithParent() const;
    // The non-empty parts of the postal address joined by ", ".
    QString getAddress() const;
    bool hasAddress() const;
    // Street, zip code and city, state and country: up to three lines.
    QString addressLines() const;
    bool hasParent() const;
    bool hasDivision() const;
    // A company's code, a person's position.
    QString codeOrJobTitle() const;
    // The e-mail addresses that are set, with their labels (the same in both languages).
    QList<LabeledValue> mailAddresses() const;
    // The business and mobile numbers that are set, trimmed, in that order; not the fax.
    QList<ContactPhoneNumber> phoneNumbersGiven() const;

    bool operator==(const Contact &) const = default;
};

// The fields copyWith may replace; absent ones are kept.
struct ContactChanges {
    std::optional<QString> companyName{};
    std::optional<QString> email1{};
    std::optional<QString> email2{};
    std::optional<QString> firstName{};
    std::optional<QString> jobTitle{};
    std::optional<QString> lastName{};
    std::optional<QString> phoneBusiness1{};
    std::optional<QString> phoneBusiness2{};
    std::optional<QString> phoneFax{};
    std::optional<QString> phoneMobile{};
};
