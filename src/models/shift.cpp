/*
 * Maps between the shift kinds and the numbers the server stores. Numbers other than 2 and 4 are
 * kept so they can be written back, but they read as the early shift.
 */
#include "models/shift.h"

#include "platform/xml/xml_reader.h"

Shift Shift::of(Shifts shift) {
    switch (shift) {
    case Shifts::late:
        return {2};
    case Shifts::night:
        return {4};
    case Shifts::early:
        // Early leaves the switch and reaches the final return of 1.
        break;
    }
    return {1};
}

Shift Shift::fromXml(const pugi::xml_node &node) {
    bool isNumber = false;
    const qint64 value = childText(node, "shiftvalue").trimmed().toLongLong(&isNumber);
    // A missing element or text that is not a number gives 1, while a number such as 3 is kept as
    // it is.
    return {isNumber ? value : 1};
}

Shifts Shift::kind() const {
    if (shiftValue == 2)
        return Shifts::late;
    if (shiftValue == 4)
        return Shifts::night;
    return Shifts::early;
}
