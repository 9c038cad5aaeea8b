#pragma once

#include "ui_kit/theme/material_icon.h"
#include "ui_kit/theme/themed_frame.h"

class QHBoxLayout;
class ElidedLabel;
class QToolButton;

// The orange title bar of a page: an optional leading button (back, menu), the title in white
// (20, semi-bold) and action buttons at the end. 56 high, no shadow.
class AppTitleBar : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppTitleBar(const QString &title = {}, QWidget *parent = nullptr);

    QString title() const;
    void setTitle(const QString &title);

    // The leading button, replacing an earlier one; its accessible name says what it does.
    QToolButton *setLeadingButton(MaterialIcon icon, const QString &accessibleName);
    // An action at the end of the bar.
    QToolButton *addActionButton(MaterialIcon icon, const QString &accessibleName);

private:
    QHBoxLayout *m_layout;
    ElidedLabel *m_title;
    QToolButton *m_leading = nullptr;
};
