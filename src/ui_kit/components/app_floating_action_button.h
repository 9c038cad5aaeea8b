#pragma once

#include "ui_kit/theme/material_icon.h"

#include <QAbstractButton>

// The main action of a page as a phone shows it: an orange circle with a white icon, floating
// 16 pixels inside the bottom-right corner of its host above the host's other children. Ctrl+N
// presses it while its page is the one shown, so pages stacked behind each other may each have
// one.
class AppFloatingActionButton : public QAbstractButton {
    Q_OBJECT
public:
    // `host` becomes the parent; the button follows it as it resizes. `label` says what the
    // action does (the icon alone cannot): it is the accessible name and the tooltip.
    AppFloatingActionButton(MaterialIcon icon, const QString &label, QWidget *host);

    MaterialIcon materialIcon() const { return m_icon; }
    QString label() const { return m_label; }
    // Sets the accessible name and the tooltip together; screens call it from their retranslate
    // function (QWidget::setAccessibleName alone would leave the tooltip behind).
    void setLabel(const QString &label);

    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void placeInHost();

    MaterialIcon m_icon;
    QString m_label;
};
