/*
 * Reads, writes and interprets follow-up items. fromXml and buildInto map every field to the same
 * element names, so an item can be read, changed by confirm and written back. followUpType and
 * followUpState turn the stored keys into enums, matching without case. confirm moves a waiting
 * item's state key forward.
 */
#include "models/follow_up_item.h"

#include "models/display_text.h"
#include "models/iso_date_time.h"
#include "platform/xml/xml_reader.h"

#include <stdexcept>

namespace {

bool isKey(const QString &text, QLatin1String key) {
    // The comparison ignores case, so "WaitingRead" and "waitingread" count as the same key.
    return text.compare(key, Qt::CaseInsensitive) == 0;
}

} // namespace

FollowUpItem FollowUpItem::fromXml(const pugi::xml_node &node) {
    return {
        .guid = childText(node, "guid"),
        .followUpTypeKey = childText(node, "followuptype"),
        .activityType = childInt64(node, "activitytype"),
        .followUpStateKey = childText(node, "followupstate"),
        .date = childText(node, "date"),
        .dateChanged = childText(node, "datechanged"),
        .dateCreated = childText(node, "datecreated"),
        .name = childText(node, "name"),
        .extension = childText(node, "extension"),
        .owner = childText(node, "owner"),
        .comment = childText(node, "comment"),
        .versionMajor = childInt64(node, "version_major"),
        .versionMinor = childInt64(node, "version_minor"),
        .signatureData = childText(node, "signature_data"),
    };
}

void FollowUpItem::buildInto(XmlBuilder &builder) const {
    builder.element("followupitem", [&] {
        builder.element("guid", guid);
        builder.element("followuptype", followUpTypeKey);
        builder.element("activitytype", activityType);
        builder.element("followupstate", followUpStateKey);
        builder.element("date", date);
        builder.element("datechanged", dateChanged);
        builder.element("datecreated", dateCreated);
        builder.element("name", name);
        builder.element("extension", extension);
        builder.element("owner", owner);
        builder.element("comment", comment);
        builder.element("version_major", versionMajor);
        builder.element("version_minor", versionMinor);
        builder.element("signature_data", signatureData);
    });
}

FollowUpType FollowUpItem::followUpType() const {
    if (isKey(followUpTypeKey, QLatin1String("fileshare")))
        return FollowUpType::fileshare;
    if (isKey(followUpTypeKey, QLatin1String("activity")))
        return FollowUpType::activity;
    // Any other key, including a blank one, gives unknown.
    return FollowUpType::unknown;
}

FollowUpState FollowUpItem::followUpState() const {
    if (isKey(followUpStateKey, QLatin1String("waitingread")))
        return FollowUpState::waitingRead;
    if (isKey(followUpStateKey, QLatin1String("waitingsignature")))
        return FollowUpState::waitingSignature;
    if (isKey(followUpStateKey, QLatin1String("read")))
        return FollowUpState::read;
    if (isKey(followUpStateKey, QLatin1String("signed")))
        return FollowUpState::signed_;
    // An unrecognised key maps to none, which confirm treats as not waiting.
    return FollowUpState::none;
}

bool FollowUpItem::hasComment() const {
    // A comment of only white space counts as no comment.
    return hasText(comment);
}

std::optional<QDateTime> FollowUpItem::dateValue() const {
    return parseIsoDateTime(date);
}

void FollowUpItem::confirm(const std::optional<QString> &signatureBase64) {
    // The state is taken from the stored key whatever its case; the new key is always written in
    // lower case.
    switch (followUpState()) {
    case FollowUpState::waitingRead:
        followUpStateKey = QStringLiteral("read");
        return;
    case FollowUpState::waitingSignature:
        followUpStateKey = QStringLiteral("signed");
        // Without a signature only the state changes and signatureData keeps what it held. With
        // one, the prefix turns the Base64 text into a data URL.
        if (signatureBase64)
            signatureData = QStringLiteral("data:image/jpg;base64,") + *signatureBase64;
        return;
    default:
        // Items that are read, signed or in an unknown state end here before any field has
        // changed.
        throw std::logic_error("Die Bestätigung ist im aktuellen Status nicht möglich.");
    }
}
