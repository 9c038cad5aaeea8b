#pragma once

// One position of the offer wizard: article number, name with description, the unit price field
// and the delete button. The price field keeps what the user types; the wizard stores the price.

#include "models/job_position.h"

#include <QWidget>

class AppFormTextField;
class QToolButton;

class OfferPositionRow : public QWidget {
    Q_OBJECT
public:
    explicit OfferPositionRow(const JobPosition &position, QWidget *parent = nullptr);

    AppFormTextField *priceField() const { return m_price; }
    QToolButton *deleteButton() const { return m_delete; }

signals:
    void priceEdited(const QString &text);
    void removeRequested();

private:
    void retranslate();

    AppFormTextField *m_price;
    QToolButton *m_delete;
};
