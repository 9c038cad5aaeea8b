#pragma once

// Fades edges of a scrolling list into the background behind it, as narrow list screens do: the
// top edge while the list is scrolled down (24 pixels, stronger the further it is scrolled, full
// from 24 pixels on), and optionally a strip along the right edge. The fade lies over the
// viewport and lets the pointer through.

#include <QWidget>

class QAbstractScrollArea;

class EdgeFade : public QWidget {
    Q_OBJECT
public:
    static constexpr int topHeight = 24;

    // A child of `list`, so it ends with it. `rightWidth` 0 leaves the right edge alone.
    explicit EdgeFade(QAbstractScrollArea *list, int rightWidth = 0);

    // 0 (not scrolled) to 1.
    qreal topStrength() const { return m_strength; }
    int rightWidth() const { return m_rightWidth; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    void scrolled(int position);

    QAbstractScrollArea *m_list;
    // Kept apart from the list: while the list dies its viewport still sends events, and the list
    // can no longer be asked for it.
    QWidget *m_viewport;
    int m_rightWidth;
    qreal m_strength = 0.0;
};
