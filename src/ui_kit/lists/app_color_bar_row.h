#pragma once

// A list row marked by a colour: a bar 5 wide down its left edge, then an optional bold line
// (a time, say) above the body line, each on one line and cut with an ellipsis, and a bottom
// hairline. Takes the focus when it has a tap action; Enter taps it.
//
//     auto *row = new AppColorBarRow(categoryColour, QStringLiteral("09:00 – 10:00"), subject);
//     row->setOnTap([=] { open(appointment); });

#include "ui_kit/lists/tap_area.h"

#include <QColor>
#include <QString>

class AppColorBarRow : public TapArea {
    Q_OBJECT
public:
    static constexpr int barWidth = 5;

    AppColorBarRow(QColor color, QString boldLine, QString body, QWidget *parent = nullptr);

    // Refills the row (rows are reused for another day's entries).
    void setContent(QColor color, QString boldLine, QString body);

    QColor color() const { return m_color; }
    QString boldLine() const { return m_boldLine; }
    QString body() const { return m_body; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
    QString m_boldLine;
    QString m_body;
};
