#pragma once

#include <QPixmap>
#include <QWidget>

// The top of the navigation drawer, on the orange background: the app logo in white, the user's
// full name in bold and, when there is one, the company name small below it.
class DrawerHeader : public QWidget {
    Q_OBJECT
public:
    explicit DrawerHeader(QWidget *parent = nullptr);

    void setUser(const QString &fullName, const QString &companyName);
    QString fullName() const { return m_fullName; }
    QString companyName() const { return m_companyName; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF logoSize(qreal width) const;

    QPixmap m_logo;
    QString m_fullName;
    QString m_companyName;
};
