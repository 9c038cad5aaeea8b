/*
 * Derives an activity's display text and list title. Bodies whose activity-type key is one of the
 * three that isMimeType accepts are decoded from MIME to plain text; others are used as stored.
 * The title falls back to the first non-blank line of that text only when the activity has no
 * subject field.
 */
#include "infrastructure/utils/activity_texts.h"

#include "infrastructure/utils/rich_text_codec.h"
#include "models/display_text.h"

#include <QStringTokenizer>

namespace {

constexpr qsizetype maxTitleLength = 80;

bool isMimeType(qint64 key) {
    return key == 5 || key == 11 || key == 12;
}

} // namespace

QString activityDisplayText(const Activity &activity) {
    return isMimeType(activity.activityType.key) ? mimeToPlainText(activity.text) : activity.text;
}

std::optional<QString> activityTitle(const Activity &activity) {
    if (hasText(activity.subject))
        return activity.subject;
    // An activity that has a subject field, but a blank one, gets no title rather than a line from
    // its body.
    if (!activity.hasSubject()) {
        const QString text = activityDisplayText(activity);
        // Lines end at "\n"; a "\r" before it belongs to the line end and goes with the trimming.
        for (const QStringView line : QStringTokenizer(text, u'\n')) {
            const QStringView trimmed = line.trimmed();
            if (trimmed.isEmpty())
                continue;
            if (trimmed.size() <= maxTitleLength)
                return trimmed.toString();
            // A 100-character line gives its first 80 characters plus the ellipsis, 81 characters
            // in all.
            return trimmed.first(maxTitleLength).toString() + QStringLiteral("…");
        }
    }
    return std::nullopt;
}
