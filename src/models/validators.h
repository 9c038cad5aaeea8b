#pragma once

#include <QRegularExpression>
#include <QString>

// An e-mail address: one "@", a local part without blanks, and a domain of at least two
// non-empty labels. Case-sensitive; matched against the trimmed address.
extern const QRegularExpression emailPattern;

// Whether the address, trimmed, matches emailPattern.
bool isValidEmailAddress(const QString &address);
