/*
 * Checks CockpitListCard's showValue path: filtering by a trimmed query, the shown count in the
 * title, the empty-state text, the loading spinner, the error message in both languages, the
 * filter button's search bar, and lazy building with expanding sizing. showNotes feeds the card an
 * AsyncValue together with a case-insensitive substring matcher and a builder that makes one
 * AppListRow per note.
 */
#include "ui_kit/lists/cockpit_list_card.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_spinner.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/app_search_row.h"
#include "ui_kit/lists/lazy_list_view.h"

#include "ui_kit/test_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using ui_kit_testing::settle;

const QList<QString> notes{QStringLiteral("Angebot Müller"), QStringLiteral("Rückruf Schmidt"),
                           QStringLiteral("Angebot Weber")};

// The matcher compares each note with the query the card passes in, ignoring case.
void showNotes(CockpitListCard &card, const AsyncValue<QList<QString>> &value) {
    card.showValue<QString>(
        value,
        [](const QString &note, const QString &query) { return note.contains(query, Qt::CaseInsensitive); },
        [](const QString &note) {
            return new AppListRow({{}, {}, note, {}, {}});
        });
}

TEST(CockpitListCardTest, FiltersByTheTrimmedQueryAndCountsTheShownItemsInTheTitle) {
    CockpitListCard card(QStringLiteral("Notizen"), QStringLiteral("Keine Notizen."));
    showNotes(card, AsyncValue<QList<QString>>::data(notes));
    // The count in brackets is the number of items shown after filtering, here all three.
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (3)"));
    EXPECT_EQ(card.findChildren<AppListRow *>().size(), 3);

    // The query is trimmed to "angebot", which matches items 0 and 2 ignoring case, so the title
    // reads (2).
    card.setQuery(QStringLiteral("  angebot "));
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (2)"));
    EXPECT_EQ(card.shownItems(), QList<int>({0, 2}));

    card.setQuery(QStringLiteral("Meier"));
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (0)"));
    // The empty-state text appears only when the filter leaves nothing.
    EXPECT_EQ(card.placeholderText(), QStringLiteral("Keine Notizen."));

    // A query of spaces trims to empty, so all three items show and no placeholder appears.
    card.setQuery(QStringLiteral("   "));
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (3)"));
    EXPECT_TRUE(card.placeholderText().isEmpty());
}

TEST(CockpitListCardTest, ShowsLoadingAndTheErrorMessage) {
    CockpitListCard card(QStringLiteral("Termine"), QStringLiteral("Keine Termine."));
    showNotes(card, AsyncValue<QList<QString>>::loading());
    // While loading, the count is 0 and no empty-state text is shown.
    EXPECT_EQ(card.title(), QStringLiteral("Termine (0)"));
    EXPECT_TRUE(card.placeholderText().isEmpty());
    // Pending deferred deletions are flushed so that widgets scheduled for deletion are gone
    // before the spinners are counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(card.findChildren<AppSpinner *>().size(), 1);

    showNotes(card,
              AsyncValue<QList<QString>>::failure(std::make_exception_ptr(std::runtime_error("offline"))));
    EXPECT_EQ(card.placeholderText(), QStringLiteral("Konnte nicht geladen werden."));
    // The English text is read and German restored before the assertion, so a failed expectation
    // does not leave English active.
    ActiveLanguage::instance().set(QStringLiteral("en"));
    const QString english = card.placeholderText();
    ActiveLanguage::instance().set(QStringLiteral("de"));
    EXPECT_EQ(english, QStringLiteral("Could not be loaded."));
}

TEST(CockpitListCardTest, TheFilterButtonTogglesTheSearchBarAndHidingKeepsTheQuery) {
    CockpitListCard card(QStringLiteral("Notizen"), QStringLiteral("Keine Notizen."));
    showNotes(card, AsyncValue<QList<QString>>::data(notes));
    EXPECT_FALSE(card.isSearchShown());
    EXPECT_EQ(card.filterButton()->toolTip(), QStringLiteral("Suchen"));

    // The first click shows the search row and checks the button.
    card.filterButton()->click();
    EXPECT_TRUE(card.isSearchShown());
    EXPECT_TRUE(card.filterButton()->isChecked());
    card.searchRow()->lineEdit()->setText(QStringLiteral("Schmidt"));
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (1)"));

    // Hiding the search row keeps the query, so the title still counts one item.
    card.filterButton()->click();
    EXPECT_FALSE(card.isSearchShown());
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (1)"));

    // The clear button empties the query even while the bar is hidden, and all three items return.
    card.searchRow()->clearButton()->click();
    EXPECT_TRUE(card.query().isEmpty());
    EXPECT_EQ(card.title(), QStringLiteral("Notizen (3)"));
}

TEST(CockpitListCardTest, AnExpandingCardBuildsItsItemsLazily) {
    CockpitListCard card(QStringLiteral("Neuigkeiten"), QStringLiteral("Nichts Neues."),
                         CockpitListCard::Sizing::expand);
    QList<QString> many;
    for (int i = 0; i < 5000; ++i)
        many.append(QStringLiteral("Eintrag %1").arg(i));
    showNotes(card, AsyncValue<QList<QString>>::data(many));
    card.resize(400, 500);
    card.show();
    settle();
    EXPECT_EQ(card.title(), QStringLiteral("Neuigkeiten (5000)"));
    auto *list = card.findChild<LazyListView *>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->count(), 5000);
    // Of 5000 items, fewer than 100 row widgets exist, which shows that the expanding card builds
    // its list lazily.
    EXPECT_LT(card.findChildren<AppListRow *>().size(), 100);
}

} // namespace
