#pragma once

#include "platform/xml/xml_builder.h"

#include <QHashFunctions>
#include <QList>
#include <QString>

#include <pugixml.hpp>

#include <optional>

// A check or work instruction of a job; documents may be attached to it on the server.
struct CheckInstruction {
    QString description;
    QString guid;
    QString name;
    QString name2;
    // "checkinstruction" for a check instruction; anything else is a work instruction.
    QString instructionType;
    qint64 id = 0;

    static CheckInstruction fromXml(const pugi::xml_node &node);
    // Writes one `checkinstruction` element.
    void buildInto(XmlBuilder &builder) const;

    bool isCheckInstruction() const { return instructionType == QLatin1String("checkinstruction"); }
    // "name - description", either alone when the other is blank.
    QString displayName() const;

    // The element of the list with the same GUID, or none.
    static std::optional<CheckInstruction> getBindable(const CheckInstruction &instruction,
                                                       const QList<CheckInstruction> &instructions);

    bool operator==(const CheckInstruction &other) const { return guid == other.guid; }
};

inline size_t qHash(const CheckInstruction &instruction, size_t seed = 0) {
    return qHash(instruction.guid, seed);
}
