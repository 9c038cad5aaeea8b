/*
 * Draws the top of an activity: a large type icon beside the translated type name and, when the
 * creation time parses, a "Created" line under it. The creation text is formatted once at build
 * time. Only the translated words are set again in the retranslate callback.
 */
#include "features/activities/activity_type_header.h"

#include "features/records/activity_texts_display.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// A separate icon set from the list rows' icons; any key not listed gets the default.
MaterialIcon activityHeaderIcon(qint64 typeKey) {
    switch (typeKey) {
    case 1:
        return MaterialIcons::sticky_note_2;
    case 2:
        return MaterialIcons::event;
    case 3:
        return MaterialIcons::check_box;
    case 4:
        return MaterialIcons::phone;
    default:
        return MaterialIcons::event_note;
    }
}

// The creation time as the server wrote it, not moved into the local zone.
QString activityHeaderCreated(const Activity &activity) {
    const QDateTime created = QDateTime::fromString(activity.dateCreated.trimmed(), Qt::ISODateWithMs);
    // An empty or unparsable creation string gives an empty result, which leaves the header
    // without its second line.
    if (!created.isValid())
        return QString();
    return created.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

} // namespace

ActivityTypeHeader::ActivityTypeHeader(const Activity &activity, QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addWidget(new IconLabel(activityHeaderIcon(activity.activityType.key), 28, BrantelColors::primary), 0,
                   Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    auto *name = new AppHeading;
    name->setObjectName(QStringLiteral("activityTypeName"));
    texts->addWidget(name);
    const QString created = activityHeaderCreated(activity);
    AppText *createdLine = created.isEmpty() ? nullptr : new AppText(QString(), AppTextVariant::light);
    if (createdLine)
        texts->addWidget(createdLine);
    row->addLayout(texts, 1);
    // The type is captured by value, so the name can be looked up again in a new language.
    retranslateWith(this, [name, createdLine, created, type = activity.activityType] {
        name->setText(activityTypeName(type));
        if (createdLine)
            createdLine->setText(tr("Created") + QLatin1Char(' ') + created);
    });
}
