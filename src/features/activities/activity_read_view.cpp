/*
 * Builds the read-only display of one activity as titled boxes in a column. The first box stacks
 * the type header, an optional subject and four icon rows. The second box appears only when the
 * activity has display text, and shows that text either formatted or as plain selectable text.
 * Every text that depends on translation is filled in by the retranslate callback, which also
 * decides which info rows are visible.
 */
#include "features/activities/activity_read_view.h"

#include "features/activities/activity_page_rules.h"
#include "features/activities/activity_type_header.h"
#include "features/records/activity_texts_display.h"
#include "infrastructure/utils/activity_texts.h"
#include "infrastructure/utils/rich_text_codec.h"
#include "l10n/l10n.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_text.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/rich_text/rich_text_view.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

bool activityRunsFormatted(const QList<FormatRun> &runs) {
    // An empty run list counts as unformatted, so an activity without formatted text shows the
    // plain body.
    return std::any_of(runs.begin(), runs.end(), [](const FormatRun &run) { return run.style != RunStyle(); });
}

QWidget *activityInfoRow(MaterialIcon icon, AppText *text) {
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // The icon stays at the top when the text wraps onto more lines, and the text takes the
    // stretch.
    layout->addWidget(new IconLabel(icon, 18, BrantelColors::greyText), 0, Qt::AlignTop);
    text->setWordWrap(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(text, 1);
    return row;
}

} // namespace

ActivityReadView::ActivityReadView(const Activity &activity, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto *details = new QWidget;
    auto *detailColumn = new QVBoxLayout(details);
    detailColumn->setContentsMargins(0, 0, 0, 0);
    detailColumn->setSpacing(10);
    detailColumn->addWidget(new ActivityTypeHeader(activity));
    AppText *subject = nullptr;
    // Without a subject no title widget exists at all, so the callback checks subject for null.
    if (activity.hasSubject()) {
        subject = new AppText(QString(), AppTextVariant::title);
        subject->setObjectName(QStringLiteral("activitySubject"));
        subject->setWordWrap(true);
        subject->setTextInteractionFlags(Qt::TextSelectableByMouse);
        detailColumn->addWidget(subject);
    }
    auto *category = new AppText;
    auto *dates = new AppText;
    auto *owner = new AppText;
    auto *related = new AppText;
    const QList<std::pair<MaterialIcon, AppText *>> rows{{MaterialIcons::label, category},
                                                         {MaterialIcons::access_time, dates},
                                                         {MaterialIcons::person, owner},
                                                         {MaterialIcons::link, related}};
    QList<QWidget *> rowWidgets;
    // rowWidgets keeps the same order as rows. The callback relies on this to match each text with
    // its row.
    for (const auto &[icon, text] : rows) {
        rowWidgets.append(activityInfoRow(icon, text));
        detailColumn->addWidget(rowWidgets.last());
    }
    auto *activityBox = new AppContainerWithTitle(QString(), details);
    column->addWidget(activityBox);

    AppContainerWithTitle *textBox = nullptr;
    const QString plain = activityDisplayText(activity);
    if (!plain.trimmed().isEmpty()) {
        QWidget *body = nullptr;
        // Runs are parsed only for types with formatted text. Other types get an empty list and so
        // the plain body.
        const QList<FormatRun> runs = activityHasRichText(activity) ? mimeToRuns(activity.text) : QList<FormatRun>();
        if (activityRunsFormatted(runs)) {
            // The formatted body takes its alignment from the same stored text.
            body = new RichTextView(runs, mimeToAlign(activity.text));
        } else {
            auto *text = new AppText(plain);
            text->setObjectName(QStringLiteral("activityPlainText"));
            text->setWordWrap(true);
            text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            body = text;
        }
        textBox = new AppContainerWithTitle(QStringLiteral("Text"), body);
        column->addWidget(textBox);
    }
    column->addStretch(1);

    // Captures by value, so the widget pointers, the activity copy and both lists live in the
    // callback. A row is hidden whenever its text is empty, and this is checked again on each run.
    // An activity with no category or related items therefore shows no blank line.
    retranslateWith(this, [=] {
        activityBox->setTitle(tr("Activity"));
        if (subject) {
            subject->setText(activity.subject.isEmpty() ? tr("(no subject)") : activity.subject);
        }
        category->setText(activity.activityCategory.name);
        dates->setText(date1ToDate2Readable(activity));
        owner->setText(ownerAsFrom(activity));
        const QString regardings = regardingsDisplayName(activity);
        related->setText(regardings.isEmpty() ? QString() : tr("Related to") + QStringLiteral(": ") + regardings);
        for (int i = 0; i < rows.size(); ++i)
            rowWidgets.at(i)->setVisible(!rows.at(i).second->text().isEmpty());
        if (textBox)
            textBox->setTitle(tr("Text"));
    });
}
