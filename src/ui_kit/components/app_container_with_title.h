#pragma once

// A white bordered box (radius 6) with a header bar: a light vertical gradient, a bottom line,
// the title in 13 bold on one line (cut with an ellipsis) and an optional trailing icon button.
// An optional extra widget follows the header. The body: with a fixed height the box has that
// height and the body scrolls; otherwise with `expand` the body fills the remaining height;
// otherwise the box is as high as its content.

#include "ui_kit/theme/material_icon.h"

#include "ui_kit/theme/themed_frame.h"

class ElidedLabel;
class QHBoxLayout;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

class AppContainerHeader : public ThemedFrame {
    Q_OBJECT
public:
    explicit AppContainerHeader(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // The trailing icon button; its accessible name and tooltip say what it does.
    QToolButton *setTrailingButton(MaterialIcon icon, const QString &accessibleName);

private:
    ElidedLabel *m_title;
    QHBoxLayout *m_layout;
    QToolButton *m_trailing = nullptr;
};

class AppContainerWithTitle : public ThemedFrame {
    Q_OBJECT
public:
    enum class Sizing { content, expand };

    AppContainerWithTitle(const QString &title, QWidget *body, int padding = 12, Sizing sizing = Sizing::content,
                          QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_titleText; }
    AppContainerHeader *header() const { return m_header; }

    QToolButton *setTrailingButton(MaterialIcon icon, const QString &accessibleName);
    void setExtraHeader(QWidget *extra);
    // The box becomes exactly this high and its body scrolls.
    void setFixedBoxHeight(int height);

private:
    QString m_titleText;
    AppContainerHeader *m_header;
    QVBoxLayout *m_layout;
    QWidget *m_bodyHolder;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_extra = nullptr;
};
