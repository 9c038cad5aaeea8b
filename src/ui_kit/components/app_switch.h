#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

// An on/off switch with its label beside it: a rounded track (orange when on) with a white knob
// that slides across, the label in the text colour to its right. The label belongs to the
// control: clicking it toggles, and it is the accessible name. A checkable button, so Space
// toggles and screen readers announce it as a check box with its state.
class AppSwitch : public QAbstractButton {
    Q_OBJECT
public:
    explicit AppSwitch(const QString &label = {}, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void slideKnob(bool checked);

    QString m_label;
    // 0: the knob rests at the left (off); 1: at the right (on).
    qreal m_knob = 0.0;
    QVariantAnimation m_slide;
};
