/*
 * Builds an unsaved activity of the given type with two members, each with a fresh member GUID:
 * the user as owner and the contact as the only regarding member.
 */
#include "features/contacts/contact_activity.h"

#include "models/uuid.h"

Activity newContactActivity(qint64 typeKey, const Contact &contact, qint64 clientUserId, const QString &userName) {
    ActivityMember owner;
    owner.memberGuid = generateUuidV4();
    owner.memberType = 1;
    owner.objectType = QStringLiteral("user");
    owner.objectId = clientUserId;
    owner.memberName = userName;
    ActivityMember regarding;
    regarding.memberGuid = generateUuidV4();
    regarding.memberType = 2;
    regarding.objectType = QStringLiteral("contact");
    regarding.objectId = contact.id;
    // Only the regarding member carries an object GUID; the owner is identified by clientUserId
    // alone.
    regarding.objectGuid = contact.guid;
    regarding.memberName = contact.fullName();
    Activity activity;
    activity.activityType.key = typeKey;
    activity.owner = owner;
    activity.regardings = {regarding};
    return activity;
}
