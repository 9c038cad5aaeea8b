#pragma once

// The heading of a group of rows in the data grid: one label across the whole width, in the
// header's look (semi-bold on light grey over a hairline). In the table form it lines up with the
// first column; in the card form with the cards' contents, with a card's margin above it. It is
// no data row: it takes no tap and the keyboard passes over it.
//
// AppDataGrid builds these for the rows its group source gives a label for.

#include <QWidget>

class WindowWidthWatch;

class AppGridGroupRow : public QWidget {
    Q_OBJECT
public:
    explicit AppGridGroupRow(const QString &label = {}, QWidget *parent = nullptr);

    QString label() const { return m_label; }
    void setLabel(const QString &label);

    bool isWide() const { return m_wide; }
    // Inside a search list panel the cards have no side margin; the heading follows them.
    void setSideMargins(bool margins);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void followWindow(int width);
    QRect band() const;

    QString m_label;
    bool m_wide = true;
    bool m_sideMargins = true;
    WindowWidthWatch *m_window;
};
