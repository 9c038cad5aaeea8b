#pragma once

// The addresses a contact's phone, e-mail and map buttons open. Numbers and e-mail addresses come
// from the server as typed by anyone, so each address is assembled from its parts: nothing in
// the data can start a query, a fragment or a further parameter of the program that opens it.

#include <QString>
#include <QUrl>

// The number without any white space (blanks, tabs, no-break spaces, line breaks).
QString dialableNumber(const QString &number);

// "tel:" with the number, white space removed, as its path; invalid for a number left empty.
QUrl dialUrl(const QString &number);
// "mailto:" with the trimmed address as its path and never a query; invalid for an empty one.
QUrl mailUrl(const QString &address);

// The map service's search for an address ("/maps/search/?api=1&query=...") and the route from
// where the user is to it ("/maps/dir/?api=1&destination=..."). `host` is scheme and host; only an
// https host gives a valid address.
QUrl mapSearchUrl(const QString &host, const QString &address);
QUrl mapDirectionsUrl(const QString &host, const QString &address);

// "--map-host=", else BRANTEL_MAP_HOST from the environment, else the build's setting.
QString configuredMapHost();
