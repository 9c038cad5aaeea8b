/*
 * Tests three follow-up views against served data: FollowupWidget, the dashboard card;
 * DocumentsTab, the searchable list; and FollowupDetailPage, the page for one item. serveFollowups
 * overrides both list providers with one coroutine that either returns the given items or throws.
 * Each case builds a fresh ShellContainer and serves the data before building the view, then uses
 * waitUntil to wait for the load to finish before it reads texts. The expected texts are the
 * German ones.
 */
#include "features/followups/documents_tab.h"
#include "features/followups/followup_detail_page.h"
#include "features/followups/followup_widget.h"

#include "data/followup_providers.h"
#include "features/shell_test_support.h"
#include "features/wait_until.h"
#include "ui_kit/components/app_primary_button.h"
#include "ui_kit/lists/app_list_row.h"
#include "ui_kit/lists/cockpit_list_card.h"
#include "ui_kit/test_window.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using feature_testing::waitUntil;

// The guid equals the name, the type is "fileshare" and the date is fixed, so every row's trailing
// text is 04.03.2025 08:15. Passing {} as extension gives an item with no extension.
FollowUpItem followupDocument(QString name, const char *state, QString extension = QStringLiteral("pdf")) {
    FollowUpItem item;
    item.guid = name;
    item.followUpTypeKey = QStringLiteral("fileshare");
    item.followUpStateKey = QString::fromLatin1(state);
    item.name = std::move(name);
    item.extension = std::move(extension);
    item.date = QStringLiteral("2025-03-04T08:15:00");
    return item;
}

// Answers the lists with the given items, or fails when there are none given.
void serveFollowups(ProviderContainer &container, std::optional<QList<FollowUpItem>> items) {
    // Without items the coroutine throws, which the views must treat as a failed load rather than
    // as an empty list.
    const auto body = [items](Ref &) -> QCoro::Task<FollowUpItemList> {
        if (!items)
            throw std::runtime_error("no connection");
        co_return FollowUpItemList{*items};
    };
    // Both providers get the same body, so the card and the documents tab see the same items.
    container.overrideWith(followupListProvider, body);
    container.overrideWith(documentsProvider, body);
}

TEST(FollowupWidgetTest, TheStatusLineShowsOnlyForALoadedList) {
    const struct {
        const char *name;
        std::optional<QList<FollowUpItem>> items;
        QString status;
        QString message;
        QStringList rows;
    } cases[] = {
        {"empty", QList<FollowUpItem>{}, QStringLiteral("Es sind keine Elemente auf Wiedervorlage."), {}, {}},
        {"two",
         QList<FollowUpItem>{followupDocument(QStringLiteral("Hygieneplan"), "waitingread"),
                             followupDocument(QStringLiteral("Notfallnummern"), "WaitingRead", {})},
         QStringLiteral("2 Elemente auf Wiedervorlage."),
         {},
         {QStringLiteral("Hygieneplan"), QStringLiteral("Notfallnummern")}},
        {"failed", std::nullopt, {}, QStringLiteral("Follow-ups konnten nicht geladen werden."), {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh container per case, so one case's overrides never reach the next.
        shell_testing::ShellContainer shell;
        serveFollowups(shell.container, c.items);
        FollowupWidget card(shell.container);
        // ASSERT, so a view that never stops loading ends the case instead of comparing
        // half-loaded texts.
        ASSERT_TRUE(waitUntil([&] { return !card.isLoading(); }));
        EXPECT_EQ(card.statusText(), c.status);
        EXPECT_EQ(card.messageText(), c.message);
        EXPECT_EQ(card.rowTitles(), c.rows);
        // Only the first row is checked. Its state "waitingread" becomes the subtitle, and the ISO
        // date is shown as dd.MM.yyyy HH:mm.
        if (!c.rows.isEmpty()) {
            const auto *row = qobject_cast<const AppListRow *>(card.row(0));
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->content().subtitleLines, QStringList{QStringLiteral("Wartet auf Lesebestätigung")});
            EXPECT_EQ(row->content().trailing, QStringLiteral("04.03.2025 08:15"));
        }
    }
}

TEST(DocumentsTabTest, SearchMatchesNamesWithoutCaseAndABlankNameReadsDocument) {
    shell_testing::ShellContainer shell;
    // The middle item has an empty name, which the tab must show under a fallback title.
    serveFollowups(shell.container, QList<FollowUpItem>{followupDocument(QStringLiteral("Hygieneplan RLT"), "read"),
                                                        followupDocument(QString(), "waitingread"),
                                                        followupDocument(QStringLiteral("Schichtplan"), "signed")});
    ui_kit_testing::TestWindow window(800, 600);
    // Parented to the window, which destroys it at the end of the test.
    auto *tab = new DocumentsTab(shell.container, &window);
    tab->setGeometry(window.rect());
    tab->show();
    ASSERT_TRUE(waitUntil([&] { return tab->card()->shownItems().size() == 3; }));
    // Scans every row for the fallback title "Dokument" rather than relying on row order.
    const QList<AppListRow *> blank = tab->card()->findChildren<AppListRow *>();
    bool documentRow = false;
    for (const AppListRow *row : blank)
        documentRow = documentRow || row->content().title == QStringLiteral("Dokument");
    EXPECT_TRUE(documentRow);

    // Upper-case "PLAN" matches "Hygieneplan RLT" and "Schichtplan", indexes 0 and 2, and skips
    // the nameless item.
    tab->card()->setQuery(QStringLiteral("PLAN"));
    EXPECT_EQ(tab->card()->shownItems(), (QList<int>{0, 2}));
    tab->card()->setQuery(QStringLiteral("xyz"));
    // With no match the card shows the empty-list placeholder.
    EXPECT_EQ(tab->card()->placeholderText(), QStringLiteral("Keine Dokumente."));
}

TEST(FollowupDetailPageTest, WhatThePageOffersFollowsTypeAndState) {
    // Same state as a waiting document, but type "activity" and no extension; this alone hides the
    // open button.
    FollowUpItem activity = followupDocument(QStringLiteral("Reisekostenrichtlinie"), "waitingread", {});
    activity.followUpTypeKey = QStringLiteral("activity");
    const struct {
        const char *name;
        FollowUpItem item;
        bool openable;
        QString hint;
    } cases[] = {
        {"activity waiting", activity, false, QStringLiteral("Bitte das Dokument zuerst öffnen.")},
        {"document to sign", followupDocument(QStringLiteral("Unterweisung"), "waitingsignature"), true,
         QStringLiteral("Bitte das Dokument zuerst öffnen.")},
        {"signed", followupDocument(QStringLiteral("Datenschutz"), "signed"), true, QStringLiteral("Bereits bestätigt.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        shell_testing::ShellContainer shell;
        FollowupDetailPage page(shell.container, c.item);
        // isVisibleTo(&page) judges visibility relative to the page, so the page never has to be
        // shown.
        EXPECT_EQ(page.openButton()->isVisibleTo(&page), c.openable);
        EXPECT_EQ(page.hintText(), c.hint);
        // No case here shows either confirm button.
        EXPECT_FALSE(page.confirmReadButton()->isVisibleTo(&page));
        EXPECT_FALSE(page.confirmContentButton()->isVisibleTo(&page));
    }
}

TEST(FollowupDetailPageTest, TheFileNameCarriesTheExtensionOnlyWhenThereIsOne) {
    // A static function, so no page or container is needed. The default extension gives
    // "Plan.pdf".
    EXPECT_EQ(FollowupDetailPage::fileNameOf(followupDocument(QStringLiteral("Plan"), "read")), QStringLiteral("Plan.pdf"));
    EXPECT_EQ(FollowupDetailPage::fileNameOf(followupDocument(QStringLiteral("Notfallnummern"), "read", {})),
              QStringLiteral("Notfallnummern"));
}

} // namespace
