/*
 * Tests the debug inspector, which collects the debug names under the mouse pointer, innermost
 * first. A fixture window wraps a page in the inspector host; the page holds a named box with a
 * named key-recording field inside. The tests move the pointer and press F1 and Escape on the
 * focused widget. They then read the name chain, the panel's labels, the copy button, the
 * clipboard, and whether keys reached the field.
 */
#include "ui_kit/dialogs/debug_inspector_host.h"
#include "ui_kit/support/debug_name.h"

#include "ui_kit/test_window.h"

#include <QClipboard>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

// Records the keys that reach it.
class KeyRecorder final : public QWidget {
public:
    // Holds the keys that arrived, showing whether the inspector kept F1 and Escape or let them
    // through.
    QList<int> keys;

protected:
    // Records the key and does nothing else, so the only effect a key has is to show up in the
    // list.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// A window with the overlay host around a page holding a named box with a named field inside.
class InspectedWindow : public TestWindow {
public:
    // The outer box gets a minimum size so the inner field sits inside its area. Focus goes to the
    // inner field once the window is exposed, so key clicks go to it.
    InspectedWindow() {
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        outer = new QWidget;
        outer->setMinimumSize(300, 200);
        DebugName::set(outer, QStringLiteral("AppContainerWithTitle \"Kontakt\""));
        auto *outerLayout = new QVBoxLayout(outer);
        inner = new KeyRecorder;
        inner->setFocusPolicy(Qt::StrongFocus);
        inner->setMinimumSize(100, 50);
        DebugName::set(inner, QStringLiteral("AppInputField \"Name\""));
        outerLayout->addWidget(inner);
        pageLayout->addWidget(outer);
        pageLayout->addStretch(1);
        host = new DebugInspectorHost(page);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(host);
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(this);
        inner->setFocus();
    }

    // Qt reports entering only on a real move, so the pointer first goes to an unnamed corner.
    void pointAt(QWidget *target) {
        QTest::mouseMove(this, rect().bottomRight() - QPoint(2, 2));
        QTest::mouseMove(target, target->rect().center());
    }
    void pressKey(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    // Returns text only when the label is shown within the panel, so a hidden label reads as
    // empty.
    QString panelText(const QString &objectName) const {
        const auto *label = host->panel()->findChild<QLabel *>(objectName);
        return label && label->isVisibleTo(host->panel()) ? label->text() : QString();
    }
    QToolButton *copyButton() const { return host->panel()->findChild<QToolButton *>(QStringLiteral("inspectorCopy")); }

    QWidget *outer;
    KeyRecorder *inner;
    DebugInspectorHost *host;
};

TEST(DebugInspectorTest, ListsTheNamesUnderThePointerInnermostFirst) {
    InspectedWindow window;
    window.pointAt(window.outer);
    // The pointer passes over the outer box first, then the inner field. The chain lists the
    // field's name, then the box's name.
    window.pointAt(window.inner);
    EXPECT_EQ(DebugInspector::chain(),
              (QStringList{"AppInputField \"Name\"", "AppContainerWithTitle \"Kontakt\""}));

    // F1 opens the panel showing the innermost name and the enclosing container. The empty key
    // list shows that F1 never reached the field.
    window.pressKey(Qt::Key_F1);
    ASSERT_TRUE(window.host->isPanelShown());
    EXPECT_EQ(window.panelText(QStringLiteral("inspectorId")), QStringLiteral("ID: AppInputField \"Name\""));
    EXPECT_EQ(window.panelText(QStringLiteral("inspectorContainers")),
              QStringLiteral("↳ AppContainerWithTitle \"Kontakt\""));
    EXPECT_TRUE(window.inner->keys.isEmpty());

    // Copying joins the chain with newlines in the same order and changes the button's label.
    window.copyButton()->click();
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("AppInputField \"Name\"\nAppContainerWithTitle \"Kontakt\""));
    EXPECT_EQ(window.copyButton()->text(), QStringLiteral("Kopiert"));

    // F1 again refreshes the panel and resets the copy button.
    window.pressKey(Qt::Key_F1);
    EXPECT_EQ(window.copyButton()->text(), QStringLiteral("Kopieren"));

    // Over the host, which has no name, the chain is empty.
    window.pointAt(window.host);
    EXPECT_TRUE(DebugInspector::chain().isEmpty());
}

TEST(DebugInspectorTest, WithoutNamedControlsSaysSoAndOffersNoCopy) {
    InspectedWindow window;
    // With only unnamed widgets under the pointer, the panel shows the empty message and hides the
    // copy button.
    window.pointAt(window.host);
    window.pressKey(Qt::Key_F1);
    ASSERT_TRUE(window.host->isPanelShown());
    EXPECT_TRUE(window.panelText(QStringLiteral("inspectorEmpty")).startsWith(QStringLiteral("Kein Control erkannt")));
    EXPECT_FALSE(window.copyButton()->isVisibleTo(window.host->panel()));
}

TEST(DebugInspectorTest, EscapeClosesThePanelAndOtherwisePassesOn) {
    InspectedWindow window;
    // While the panel is closed, Escape reaches the field.
    window.pressKey(Qt::Key_Escape);
    EXPECT_EQ(window.inner->keys, QList<int>{Qt::Key_Escape});

    window.pressKey(Qt::Key_F1);
    ASSERT_TRUE(window.host->isPanelShown());
    // With the panel open, Escape closes it and is not passed on, so the list still holds one
    // Escape. Focus returns to the field.
    window.pressKey(Qt::Key_Escape);
    EXPECT_FALSE(window.host->isPanelShown());
    EXPECT_EQ(window.inner->keys, QList<int>{Qt::Key_Escape});
    EXPECT_EQ(QApplication::focusWidget(), window.inner);
}

TEST(DebugInspectorTest, AClickBesideThePanelClosesIt) {
    InspectedWindow window;
    window.pressKey(Qt::Key_F1);
    ModalOverlay *overlay = openOverlay(window);
    ASSERT_NE(overlay, nullptr);
    // The click lands near the overlay's top-left corner, beside the panel.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(window.host->isPanelShown());
}

TEST(DebugNameTest, ANameLeavesTheChainWithItsWidget) {
    InspectedWindow window;
    window.pointAt(window.inner);
    ASSERT_EQ(DebugInspector::chain().size(), 2);
    // Renaming a widget changes the head of the chain at once, without moving the pointer.
    DebugName::set(window.inner, QStringLiteral("AppInputField \"Nachname\""));
    EXPECT_EQ(DebugInspector::chain().first(), QStringLiteral("AppInputField \"Nachname\""));
    // Deleting the field removes its name, leaving the container's name alone in the chain.
    delete window.inner;
    EXPECT_EQ(DebugInspector::chain(), QStringList{"AppContainerWithTitle \"Kontakt\""});
    window.pointAt(window.host);
    EXPECT_TRUE(DebugInspector::chain().isEmpty());
}

} // namespace
