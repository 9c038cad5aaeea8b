/*
 * Shows an error area with a centred icon above a wrapped, centred message. Equal stretches above
 * and below keep the pair in the vertical middle. The message and the accessible name are set
 * through retranslateWith so they follow the language.
 */
#include "ui_kit/components/app_error_widget.h"

#include "l10n/l10n.h"
#include "ui_kit/components/icon_label.h"
#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/material_icons.h"
#include "ui_kit/theme/text_look.h"

#include <QLabel>
#include <QVBoxLayout>

AppErrorWidget::AppErrorWidget(QWidget *parent)
    : ThemedFrame(PanelLooks::fill(BrantelColors::errorArea), parent), m_text(new QLabel) {
    setTextLook(m_text, 14, QFont::Normal, BrantelColors::errorText);
    m_text->setObjectName(QStringLiteral("errorText"));
    m_text->setAlignment(Qt::AlignCenter);
    m_text->setWordWrap(true);
    // Plain text, so the message is never read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    // The message reads left to right whatever the surrounding layout does.
    m_text->setLayoutDirection(Qt::LeftToRight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(10);
    layout->addStretch(1);
    // The icon is 40 pixels and stays horizontally centred at its own size.
    layout->addWidget(new IconLabel(MaterialIcons::error_outline, 40, BrantelColors::errorIcon), 0, Qt::AlignHCenter);
    layout->addWidget(m_text);
    layout->addStretch(1);

    retranslateWith(this, [this] {
        m_text->setText(tr("An unexpected error occurred."));
        setAccessibleName(m_text->text());
    });
}

QString AppErrorWidget::text() const { return m_text->text(); }
