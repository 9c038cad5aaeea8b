#pragma once

// The one frame of all the app's dialogs: white, radius 6, padding 16; a header row with the icon
// and the title as heading when a title is given, then the content, and 16 below it the buttons.

#include "ui_kit/theme/material_icon.h"

#include "ui_kit/theme/themed_frame.h"
#include <QList>

class QAbstractButton;
class QVBoxLayout;

class AppDialogFrame : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppDialogFrame(const QString &title = {}, MaterialIcon icon = {}, QWidget *parent = nullptr);

    void addContent(QWidget *content);
    // The buttons side by side, of equal width, 12 apart.
    void setButtonRow(const QList<QAbstractButton *> &buttons);

private:
    QVBoxLayout *m_content;
    QVBoxLayout *m_layout;
};

// The dialog widths of the app: 60 % of the window, clamped.
namespace dialogWidths {
inline constexpr int minimum = 280;
inline constexpr int maximum = 440;
inline constexpr int actionMinimum = 240;
inline constexpr int actionMaximum = 400;
} // namespace dialogWidths
