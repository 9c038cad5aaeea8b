#pragma once

// The home dashboard's follow-up card: how many items wait for the user and the items
// themselves, each opening its detail page.

#include "models/follow_up_item_list.h"
#include "platform/providers/providers.h"

#include "ui_kit/components/app_container_with_title.h"

#include <QStringList>

#include <optional>

class AppText;
class QStackedWidget;
class QVBoxLayout;

class FollowupWidget : public AppContainerWithTitle {
    Q_OBJECT
public:
    static constexpr int boxHeight = 300;

    explicit FollowupWidget(ProviderContainer &container, QWidget *parent = nullptr);

    // The status line, or empty while it is hidden.
    QString statusText() const;
    // The message in place of the list, or empty.
    QString messageText() const;
    bool isLoading() const;
    // The titles of the rows on show.
    QStringList rowTitles() const;
    QWidget *row(int index) const;

private:
    FollowupWidget(ProviderContainer &container, QStackedWidget *stack, QWidget *parent);

    void showValue(const AsyncValue<FollowUpItemList> &value);
    void showItems(const FollowUpItemList &list);
    void retranslate();

    ProviderContainer &m_container;
    QStackedWidget *m_stack;
    std::optional<AsyncValue<FollowUpItemList>> m_value;
    AppText *m_status;
    QWidget *m_loading;
    AppText *m_message;
    QWidget *m_rows;
    QVBoxLayout *m_rowLayout;
};
