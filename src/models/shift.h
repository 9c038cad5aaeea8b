#pragma once

// The shift of a report or time entry: 1 early, 2 late, 4 night. Other numbers the server sends
// are kept as they are, so that they are written back unchanged, and shown as the early shift.

#include <QString>

#include <pugixml.hpp>

enum class Shifts { early, late, night };

struct Shift {
    qint64 shiftValue = 1;

    static Shift of(Shifts shift);
    // Reads `shiftvalue` inside the given `shift` element; a missing element or a value that is
    // not a number gives the early shift.
    static Shift fromXml(const pugi::xml_node &node);

    // Early for a number that names no shift.
    Shifts kind() const;

    bool operator==(const Shift &) const = default;
};
