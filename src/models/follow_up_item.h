#pragma once

#include "platform/xml/xml_builder.h"

#include <QDateTime>
#include <QString>

#include <pugixml.hpp>

#include <optional>

enum class FollowUpType { unknown, fileshare, activity };

// `signed` is a keyword, hence the trailing underscore.
enum class FollowUpState { none, waitingRead, waitingSignature, read, signed_ };

// An item put before the user for acknowledgement: mostly a document to confirm as read or to
// sign. Keys are kept as the server wrote them and compared without case.
struct FollowUpItem {
    QString guid;
    // "fileshare" (a document) or "activity".
    QString followUpTypeKey;
    qint64 activityType = 0;
    // "waitingread", "waitingsignature", "read" or "signed".
    QString followUpStateKey;
    QString date;
    QString dateChanged;
    QString dateCreated;
    // For a document its file name without the extension.
    QString name;
    QString extension;
    QString owner;
    QString comment;
    qint64 versionMajor = 0;
    qint64 versionMinor = 0;
    // The signature as a data URL, set when signing.
    QString signatureData;

    static FollowUpItem fromXml(const pugi::xml_node &node);
    // Writes one `followupitem` element with every field.
    void buildInto(XmlBuilder &builder) const;

    FollowUpType followUpType() const;
    FollowUpState followUpState() const;
    bool hasComment() const;
    // As written: a value with a zone keeps its offset.
    std::optional<QDateTime> dateValue() const;

    // Confirms a waiting item: read, or signed (with the JPEG signature in Base64 when one is
    // given). Throws std::logic_error for an item that is not waiting, and changes nothing then.
    void confirm(const std::optional<QString> &signatureBase64 = std::nullopt);
};
