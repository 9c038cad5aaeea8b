/*
 * Shows the dashboard card only while the logged-in user has allowPlanoTime. The card is created
 * when the right is granted and deleted when it is lost, so no PlanoTimeWidget exists otherwise.
 * The slot hides itself in the same step.
 */
#include "features/planotime/plano_time_card_slot.h"

#include "features/login/auth_controller.h"
#include "features/planotime/plano_time_widget.h"

#include <QVBoxLayout>

PlanoTimeCardSlot::PlanoTimeCardSlot(ProviderContainer &container, QWidget *parent)
    : QWidget(parent), m_container(container) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    container.watch(this, authControllerProvider,
                    [this](const AuthState &state) { allow(state.user && state.user->allowPlanoTime); });
}

void PlanoTimeCardSlot::allow(bool allowed) {
    setVisible(allowed);
    // Does nothing when the card already matches the right, so repeated auth states never create a
    // second card.
    if (allowed == (m_card != nullptr))
        return;
    if (!allowed) {
        delete m_card;
        m_card = nullptr;
        return;
    }
    // The product's name, the same in every language.
    m_card = new PlanoTimeWidget(m_container, {.title = QStringLiteral("PlanoTime Leistungserfassung"),
                                               .height = cardHeight,
                                               .showStatus = true});
    m_card->setObjectName(QStringLiteral("planoTimeCard"));
    layout()->addWidget(m_card);
}
