#pragma once

// The revenues of a contact in two columns: the quarters; then the years, other periods and
// the total. From 420 wide the columns stand side by side, 24 apart and equally wide; narrower,
// the second follows below the first.

#include <QList>
#include <QWidget>

class QGridLayout;

class ContactRevenueBlock : public QWidget {
    Q_OBJECT
public:
    ContactRevenueBlock(QWidget *quarters, QWidget *rest, QWidget *parent = nullptr);

    bool isSideBySide() const { return m_sideBySide; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(bool sideBySide);

    QGridLayout *m_layout;
    QWidget *m_quarters;
    QWidget *m_rest;
    bool m_sideBySide = false;
};

// A row of the figures: the label light on the left, the value semi-bold on the right.
QWidget *contactFigureRow(const QString &label, const QString &value);
