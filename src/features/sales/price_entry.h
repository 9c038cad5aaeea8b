#pragma once

// Unit prices of offer positions as the user types them and as the wizard shows them. The
// positions carry prices as decimal texts with a point ("1234.50"); the fields show them with a
// decimal comma in every language ("1234,50").

#include <QString>

// The text a typed price is stored as: exactly two decimals after a point, or "0" when the text
// is no number. A "," is the decimal comma and every "." a thousands separator ("1.234,5" is
// 1234.50); without a comma a last "." followed by one or two final digits is the decimal point
// ("12.5" is 12.50), other dots separate thousands ("1.234" is 1234.00). Only a sign, digits and
// separators count as a number: "1e5", "inf" or letters give "0".
QString normalisedPrice(const QString &typed);

// A stored price for a field: two decimals with a comma, "0,00" for a missing or unreadable one.
QString displayedPrice(const QString &value1);
