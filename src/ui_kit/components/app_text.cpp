#include "ui_kit/components/app_text.h"

#include <QVBoxLayout>

namespace {

const char *variantName(AppTextVariant variant) {
    switch (variant) {
    case AppTextVariant::light:
        return "light";
    case AppTextVariant::title:
        return "title";
    case AppTextVariant::body:
        break;
    }
    return "body";
}

} // namespace

AppText::AppText(const QString &text, AppTextVariant variant, Qt::Alignment alignment, QWidget *parent)
    : QLabel(text, parent), m_variant(variant) {
    setWordWrap(true);
    setAlignment(alignment);
    setTextFormat(Qt::PlainText);
    setProperty("variant", QLatin1String(variantName(variant)));
}

AppHeading::AppHeading(const QString &text, QWidget *parent) : QLabel(text, parent) {
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
}

AppMessage::AppMessage(const QString &text, QWidget *parent)
    : QWidget(parent), m_text(new AppText(text, AppTextVariant::light, Qt::AlignCenter)) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch(1);
    layout->addWidget(m_text);
    layout->addStretch(1);
}

QString AppMessage::text() const { return m_text->text(); }

void AppMessage::setText(const QString &text) { m_text->setText(text); }
