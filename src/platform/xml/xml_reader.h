#pragma once

// How records read their fields: a field is the inner text of the first direct child element of
// its name, the empty text when there is none. Texts come back as received (not trimmed);
// numbers and flags are trimmed first.

#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <iterator>
#include <type_traits>

// The concatenated text of all descendants of the node, CDATA included, in document order.
QString innerText(const pugi::xml_node &node);

QString childText(const pugi::xml_node &node, const char *name);
// Decimal integers; 0 when missing, not a number or out of range.
int childInt(const pugi::xml_node &node, const char *name);
qint64 childInt64(const pugi::xml_node &node, const char *name);
// True for "1" and "true" in any case.
bool childFlag(const pugi::xml_node &node, const char *name);
// "," counts as the decimal point; 0 when missing or not a finite number.
double childDecimal(const pugi::xml_node &node, const char *name);

// The items of a list: every direct child named `item` of the direct child `wrapper`, in
// document order; empty when the wrapper is missing. Use in a range-for.
inline auto childItems(const pugi::xml_node &node, const char *wrapper, const char *item) {
    return node.child(wrapper).children(item);
}

// The items of a list, each read by `read(pugi::xml_node)`.
template<typename T, typename Reader>
QList<T> childList(const pugi::xml_node &node, const char *wrapper, const char *item, Reader read) {
    const auto children = childItems(node, wrapper, item);
    // Counted first: growing a list of thousands of records would move each of them many times.
    QList<T> items;
    items.reserve(std::distance(children.begin(), children.end()));
    for (const pugi::xml_node &child : children)
        items.append(read(child));
    return items;
}

// The items of a list, each read by the record's own T::fromXml.
template<typename T> QList<T> childList(const pugi::xml_node &node, const char *wrapper, const char *item) {
    return childList<T>(node, wrapper, item, [](const pugi::xml_node &child) { return T::fromXml(child); });
}

// The same conventions for a text already read, for fields that deviate from the plain rule.
int parseXmlInt(const QString &text);
qint64 parseXmlInt64(const QString &text);
bool parseXmlFlag(const QString &text);
double parseXmlDecimal(const QString &text);
