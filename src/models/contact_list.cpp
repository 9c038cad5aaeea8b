/*
 * Turns a response's contact list into Contact records through the shared list reader.
 */
#include "models/contact_list.h"

#include "platform/xml/xml_reader.h"

ContactList ContactList::fromXml(const pugi::xml_node &data) {
    return {childList<Contact>(data, "contactlist", "contact")};
}
