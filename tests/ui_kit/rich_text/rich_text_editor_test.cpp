/*
 * Tests the rich text editor widget on top of a controller loaded with "one two three". Selections
 * are made through the input's text cursor, and formatting comes from a keyboard shortcut, a
 * size-menu action or a paste. The checks read the controller's runs, the toolbar state, the focus
 * and the restored selection.
 */
#include "ui_kit/rich_text/rich_text_editor.h"

#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_input.h"
#include "ui_kit/test_window.h"

#include <QAction>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

// The controller is filled before the editor is built on it. The destructor deletes the editor
// before the members are destroyed, so the editor goes before the controller it was given.
struct RichTextEditorFixture {
    RichTextEditorFixture() {
        controller.fromRuns({{QStringLiteral("one two three"), RunStyle()}});
        auto *layout = new QVBoxLayout(&window);
        editor = new RichTextEditor(&controller);
        layout->addWidget(editor);
        settle();
    }
    ~RichTextEditorFixture() { delete editor; }

    // Sets the selection on the input's cursor, as a user would, so the editor has to carry it
    // over to the controller and the toolbar.
    void select(int anchor, int position) {
        QTextCursor cursor = editor->input()->textCursor();
        cursor.setPosition(anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        editor->input()->setTextCursor(cursor);
    }

    RichTextEditingController controller;
    TestWindow window{700, 400};
    RichTextEditor *editor = nullptr;
};

TEST(RichTextEditorTest, CtrlBBoldsTheSelectionAndTheToolbarFollows) {
    RichTextEditorFixture f;
    f.editor->input()->setFocus();
    f.select(4, 7);
    QTest::keyClick(f.editor->input(), Qt::Key_B, Qt::ControlModifier);
    // Ctrl+B bolds "two" and checks the "Fett" button. Moving the selection onto plain text must
    // clear that check again.
    EXPECT_EQ(f.controller.runs().value(1), (FormatRun{QStringLiteral("two"), RunStyle{.bold = true}}));
    EXPECT_TRUE(f.editor->toolButton(QStringLiteral("Fett"))->isChecked());
    f.select(0, 2);
    EXPECT_FALSE(f.editor->toolButton(QStringLiteral("Fett"))->isChecked());
}

TEST(RichTextEditorTest, AMenuChoiceFormatsTheSelectionAndGivesItBack) {
    RichTextEditorFixture f;
    f.editor->input()->setFocus();
    f.select(8, 13);
    // Focus moves to the toolbar button before the menu action fires. The test then shows that the
    // editor puts focus and the 8..13 selection back on the input.
    f.editor->toolButton(QStringLiteral("Schriftgröße"))->setFocus();
    QMenu *menu = f.editor->sizeMenu();
    QAction *sixteen = nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() == QStringLiteral("16"))
            sixteen = action;
    }
    ASSERT_NE(sixteen, nullptr);
    sixteen->trigger();
    settle();
    // Size 16 is applied to "three" only, and the size button then shows "16".
    EXPECT_EQ(f.controller.runs().value(1), (FormatRun{QStringLiteral("three"), RunStyle{.fontSize = 16.0}}));
    EXPECT_EQ(QApplication::focusWidget(), f.editor->input());
    EXPECT_EQ(f.editor->input()->textCursor().selectionStart(), 8);
    EXPECT_EQ(f.editor->input()->textCursor().selectionEnd(), 13);
    EXPECT_EQ(f.editor->toolButton(QStringLiteral("Schriftgröße"))->text(), QStringLiteral("16"));
    delete menu;
}

TEST(RichTextEditorTest, PastedHtmlArrivesAsTextInThePendingStyle) {
    RichTextEditorFixture f;
    // The underline toggle at a collapsed caret sets only the pending style. The clipboard holds
    // bold HTML, yet the paste arrives as plain text with just the underline.
    f.select(3, 3);
    f.controller.toggleUnderline();
    auto *pasted = new QMimeData;
    pasted->setHtml(QStringLiteral("<b>loud</b>"));
    pasted->setText(QStringLiteral("loud"));
    QApplication::clipboard()->setMimeData(pasted);
    f.editor->input()->setFocus();
    f.editor->input()->paste();
    EXPECT_EQ(f.controller.text(), QStringLiteral("oneloud two three"));
    EXPECT_EQ(f.controller.runs().value(1), (FormatRun{QStringLiteral("loud"), RunStyle{.underline = true}}));
}

} // namespace
