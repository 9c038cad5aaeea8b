#pragma once

#include "features/shell/feature_views.h"

#include <QWidget>

#include <map>

class AppHeading;
class QBoxLayout;
class QVBoxLayout;

// The first tab of the home page: a greeting by the time of day with the user's name, then the
// features' cards. From a width of 800 the cards stand in two equal columns (left: time recording
// and follow-ups; right: the schedule); narrower in one column with the schedule last. A slot no
// feature fills, or whose card is hidden, takes no room.
class DashboardView : public QWidget {
    Q_OBJECT
public:
    explicit DashboardView(ProviderContainer &container, QWidget *parent = nullptr);

    static constexpr int twoColumnWidth = 800;
    static constexpr int cardSpacing = 16;

    QString greetingText() const;
    // The card in a slot; null when no feature fills it.
    QWidget *card(DashboardSlot slot) const;
    bool isTwoColumn() const { return m_twoColumn; }

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateGreeting();
    void arrangeCards(bool twoColumn);

    AppHeading *m_greeting;
    QString m_fullName;
    std::map<DashboardSlot, QWidget *> m_cards;
    QBoxLayout *m_columns;
    QVBoxLayout *m_left;
    QVBoxLayout *m_right;
    bool m_twoColumn = false;
};
