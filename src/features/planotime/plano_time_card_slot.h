#pragma once

// The dashboard's time-recording place: the status card titled "PlanoTime Leistungserfassung",
// 300 high, while the logged-in user may record time; nothing (and no request) otherwise.

#include "platform/providers/providers.h"

#include <QWidget>

class PlanoTimeWidget;

class PlanoTimeCardSlot : public QWidget {
    Q_OBJECT
public:
    explicit PlanoTimeCardSlot(ProviderContainer &container, QWidget *parent = nullptr);

    // The card, or null while the user may not record time.
    PlanoTimeWidget *card() const { return m_card; }

    static constexpr int cardHeight = 300;

private:
    void allow(bool allowed);

    ProviderContainer &m_container;
    PlanoTimeWidget *m_card = nullptr;
};
