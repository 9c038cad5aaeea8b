#pragma once

// The row of tab labels of the contact page, 40 high: the selected one bold white on an orange
// gradient, the others dark grey. Wider than its room, the row scrolls (wheel, or following the
// selection). Click a label or use Left/Right while it has focus.

#include <QStringList>
#include <QWidget>

class ContactTabStrip : public QWidget {
    Q_OBJECT
public:
    explicit ContactTabStrip(QWidget *parent = nullptr);

    void setLabels(const QStringList &labels);
    const QStringList &labels() const { return m_labels; }
    int count() const { return int(m_labels.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    // Where the label of `index` is drawn now.
    QRect labelRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void currentChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    int labelWidth(int index) const;
    int totalWidth() const;
    void keepCurrentVisible();
    void scrollTo(int offset);

    QStringList m_labels;
    int m_current = 0;
    int m_offset = 0;
};
