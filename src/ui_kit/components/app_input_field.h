#pragma once

// A text field with an underline: the icon (22, grey) in front, the label inside the field while
// it is empty and unfocused, floating small above the text otherwise; white fill, at least 56
// high, text size 17. As a password field the input starts hidden ("•") and a trailing eye
// button shows and hides it.

#include "ui_kit/theme/material_icon.h"

#include <QVariantAnimation>
#include <QWidget>

class QLineEdit;
class QToolButton;

class AppInputField : public QWidget {
    Q_OBJECT
public:
    explicit AppInputField(const QString &label, MaterialIcon icon = {}, bool password = false,
                           QWidget *parent = nullptr);

    // The editor itself: text, signals (textChanged, returnPressed), validators.
    QLineEdit *lineEdit() const { return m_edit; }
    QString text() const;
    void setText(const QString &text);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    bool isTextHidden() const;
    void setTextHidden(bool hidden);

    // A password field whose text may not be shown (one the app filled in) hides it and its eye
    // button. Allowing it again brings the button back; the text stays hidden until it is asked.
    bool isRevealAllowed() const { return m_revealAllowed; }
    void setRevealAllowed(bool allowed);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool labelFloats() const;
    void updateFloating();
    void retranslateEye();
    int textLeft() const;

    QString m_label;
    MaterialIcon m_icon;
    QLineEdit *m_edit;
    QToolButton *m_eye = nullptr;
    bool m_revealAllowed = true;
    bool m_floats = false;
    // 0: the label lies where the text goes; 1: it floats above it.
    qreal m_floated = 0.0;
    QVariantAnimation m_float;
};
