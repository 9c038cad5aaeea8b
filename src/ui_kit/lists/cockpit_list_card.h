#pragma once

// A dashboard card that lists items: a titled container whose title carries the number of shown
// items ("Notizen (12)"), with a filter button in the header that shows or hides a search bar.
// While the query (trimmed) is not empty, only the items that the filter function accepts are
// shown. The body shows a loading placeholder, "Konnte nicht geladen werden." on an error, the
// empty text when nothing is shown, or the items: as a list that builds only what is in view and
// fills the card when it expands, otherwise as a plain column.
//
//     auto *card = new CockpitListCard(tr("Notes"), tr("No entries found"),
//     CockpitListCard::Sizing::expand); watch(this, notesProvider, [card](const AsyncValue<ActivityList>
//     &notes) {
//         card->showValue<Activity>(
//             notes, [](const Activity &a, const QString &query) { return a.subject.contains(query,
//             Qt::CaseInsensitive); },
//             [](const Activity &a) { return new AppListRow({MaterialIcons::note, {}, a.subject, {a.date}});
//             });
//     });

#include "platform/providers/async_value.h"
#include "ui_kit/components/app_container_with_title.h"

#include <QList>

#include <functional>

class AppSearchRow;
class LazyListView;
class QToolButton;
class QVBoxLayout;

class CockpitListCard : public AppContainerWithTitle {
    Q_OBJECT
public:
    using Sizing = AppContainerWithTitle::Sizing;
    // Whether item `index` matches the (trimmed, non-empty) query.
    using Matches = std::function<bool(int index, const QString &query)>;
    using Build = std::function<QWidget *(int index)>;

    CockpitListCard(const QString &title, const QString &emptyText, Sizing sizing = Sizing::content,
                    QWidget *parent = nullptr);

    void showLoading();
    void showError();
    void showItems(int count, Matches matches, Build build);

    // The three states of an asynchronous list in one call.
    template<typename T>
    void showValue(const AsyncValue<QList<T>> &items, std::function<bool(const T &, const QString &)> filter,
                   std::function<QWidget *(const T &)> build) {
        if (const QList<T> *list = items.valueOrNull()) {
            showItems(
                int(list->size()),
                [list = *list, filter](int i, const QString &q) { return filter(list.at(i), q); },
                [list = *list, build](int i) { return build(list.at(i)); });
        } else if (items.hasError()) {
            showError();
        } else {
            showLoading();
        }
    }

    QString cardTitle() const { return m_title; }
    void setCardTitle(const QString &title);
    void setEmptyText(const QString &text);

    // The items shown now (after the filter), as indexes into the loaded items.
    const QList<int> &shownItems() const { return m_shown; }
    // The placeholder text on show, or empty while items or the loading placeholder show.
    QString placeholderText() const;

    QString query() const;
    void setQuery(const QString &query);
    bool isSearchShown() const;
    void setSearchShown(bool shown);
    QToolButton *filterButton() const { return m_filter; }
    AppSearchRow *searchRow() const { return m_search; }

private:
    enum class State { loading, error, items };

    CockpitListCard(const QString &title, const QString &emptyText, Sizing sizing, QWidget *body,
                    QWidget *parent);

    void refresh();
    void retranslate();
    void updateFilterButton();
    void replaceBody(QWidget *content, bool fill);
    QWidget *placeholder(QWidget *content);

    QString m_title;
    QString m_emptyText;
    Sizing m_sizing;
    State m_state = State::loading;
    int m_count = 0;
    Matches m_matches;
    Build m_build;
    QList<int> m_shown;
    QWidget *m_body;
    QVBoxLayout *m_bodyLayout;
    QWidget *m_content = nullptr;
    QString m_placeholder;
    QWidget *m_searchBar;
    AppSearchRow *m_search;
    QToolButton *m_filter;
};
