#pragma once

// Numbers as the app writes and shows them: with a point, never in exponent form.

#include <QString>

// The shortest text that reads back as the same number: 5, 2.5, 0.1.
QString shortestDecimal(double value);
// The same, with at least one decimal: 2.0, 2.5.
QString shortestDecimalWithFraction(double value);
// Rounded to exactly `decimals` decimals: 2.50.
QString fixedDecimal(double value, int decimals);
