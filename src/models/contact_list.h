#pragma once

#include "models/contact.h"

#include <QList>

#include <pugixml.hpp>

struct ContactList {
    QList<Contact> contacts;

    // Reads the `contact` items of the response data's `contactlist`; empty without one.
    static ContactList fromXml(const pugi::xml_node &data);
};
