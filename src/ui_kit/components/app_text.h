#pragma once

// The kit's texts, in the theme's sizes and colours.

#include <QLabel>

enum class AppTextVariant { body, light, title };

// Body 14 dark, light 12 grey, title 16 semi-bold dark; wraps at word boundaries.
class AppText : public QLabel {
    Q_OBJECT
public:
    explicit AppText(const QString &text = {}, AppTextVariant variant = AppTextVariant::body,
                     Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, QWidget *parent = nullptr);

    AppTextVariant variant() const { return m_variant; }

private:
    AppTextVariant m_variant;
};

// 18, bold, dark.
class AppHeading : public QLabel {
    Q_OBJECT
public:
    explicit AppHeading(const QString &text = {}, QWidget *parent = nullptr);
};

// A placeholder message: light text, centred, with a margin of 16.
class AppMessage : public QWidget {
    Q_OBJECT
public:
    explicit AppMessage(const QString &text = {}, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

private:
    AppText *m_text;
};
