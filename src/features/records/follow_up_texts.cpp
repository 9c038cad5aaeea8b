/*
 * Translates the states and comments of follow-up items, and the item count of a follow-up list,
 * into display text.
 */
#include "features/records/follow_up_texts.h"

#include <QCoreApplication>

QString followUpStateName(const FollowUpItem &item) {
    switch (item.followUpState()) {
    case FollowUpState::waitingRead:
        return QCoreApplication::translate("FollowUpTexts", "Awaiting read confirmation");
    case FollowUpState::waitingSignature:
        return QCoreApplication::translate("FollowUpTexts", "Awaiting content confirmation");
    case FollowUpState::read:
        return QCoreApplication::translate("FollowUpTexts", "Read");
    case FollowUpState::signed_:
        return QCoreApplication::translate("FollowUpTexts", "Signed");
    // The none state, and any value outside the enum, yields an empty string rather than a label.
    case FollowUpState::none:
        break;
    }
    return {};
}

QString followUpCommentReadable(const FollowUpItem &item) {
    return item.hasComment() ? item.comment.trimmed() : QCoreApplication::translate("FollowUpTexts", "None");
}

FollowupStatusInfo followupStatusInfo(const FollowUpItemList &list) {
    // Zero and one get their own sentences. From two on, the count fills %1, so 3 gives "3 items
    // on follow-up."
    const qsizetype count = list.items.size();
    if (count == 0)
        return {QCoreApplication::translate("FollowUpTexts", "There are no items on follow-up.")};
    if (count == 1)
        return {QCoreApplication::translate("FollowUpTexts", "There is one item on follow-up.")};
    return {QCoreApplication::translate("FollowUpTexts", "%1 items on follow-up.").arg(count)};
}
