/*
 * Reads and writes check instructions and matches them by GUID. Equality and qHash both use only
 * the guid, so getBindable finds the list element with the same GUID even when its other fields
 * differ. It then returns that element rather than the argument.
 */
#include "models/check_instruction.h"

#include "models/display_text.h"
#include "platform/xml/xml_reader.h"

CheckInstruction CheckInstruction::fromXml(const pugi::xml_node &node) {
    return {
        .description = childText(node, "description"),
        .guid = childText(node, "guid"),
        .name = childText(node, "name"),
        .name2 = childText(node, "name2"),
        .instructionType = childText(node, "instructiontype"),
        .id = childInt64(node, "id"),
    };
}

void CheckInstruction::buildInto(XmlBuilder &builder) const {
    builder.element("checkinstruction", [&] {
        builder.element("description", description);
        builder.element("guid", guid);
        builder.element("name", name);
        builder.element("name2", name2);
        builder.element("instructiontype", instructionType);
        builder.element("id", id);
    });
}

// Joins name and description through joinTrimmed with " - " as the separator.
QString CheckInstruction::displayName() const {
    return joinTrimmed(name, description, u" - ");
}

// Returns the list's own copy, so the result carries the list's name, description and id, not
// those of the argument.
std::optional<CheckInstruction> CheckInstruction::getBindable(const CheckInstruction &instruction,
                                                              const QList<CheckInstruction> &instructions) {
    for (const CheckInstruction &candidate : instructions) {
        if (candidate == instruction)
            return candidate;
    }
    return std::nullopt;
}
