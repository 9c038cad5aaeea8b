/*
 * Sets up the kit's text labels. Each constructor sets plain-text format, so any markup is shown
 * as written, and word wrap, then applies size, weight and colour through setTextLook. AppMessage
 * places a light, centred AppText between two equal stretches, so the text sits in the vertical
 * middle of the space it gets.
 */
#include "ui_kit/components/app_text.h"

#include "ui_kit/theme/brantel_colors.h"
#include "ui_kit/theme/text_look.h"

#include <QVBoxLayout>

AppText::AppText(const QString &text, AppTextVariant variant, Qt::Alignment alignment, QWidget *parent)
    : QLabel(text, parent), m_variant(variant) {
    setWordWrap(true);
    setAlignment(alignment);
    setTextFormat(Qt::PlainText);
    // The variant chooses the look only here; m_variant records it, and nothing here applies a
    // look again later.
    switch (variant) {
    case AppTextVariant::light:
        setTextLook(this, 12, QFont::Normal, BrantelColors::greyText);
        break;
    case AppTextVariant::title:
        setTextLook(this, 16, QFont::DemiBold, BrantelColors::darkText);
        break;
    case AppTextVariant::body:
        setTextLook(this, 14, QFont::Normal, BrantelColors::darkText);
        break;
    }
}

AppHeading::AppHeading(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setTextLook(this, 18, QFont::Bold, BrantelColors::darkText);
}

AppMessage::AppMessage(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(new AppText(text, AppTextVariant::light, Qt::AlignCenter)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    // The stretches above and below are equal, so the wrapped text stays vertically centred at any
    // height.
    layout->addStretch(1);
    layout->addWidget(m_text);
    layout->addStretch(1);
}

QString AppMessage::text() const { return m_text->text(); }

void AppMessage::setText(const QString &text) { m_text->setText(text); }
