/*
 * Tests the rich text editing controller on its own, without a widget. Text enters as style runs
 * through fromRuns, and selections and toggles are applied. The result is read back as runs and
 * plain text. A helper types by inserting straight into the controller's document at the caret
 * with the pending style, as the input widget does. Further tests cover list prefixes, undo, and
 * converting RunStyle to and from QTextCharFormat.
 */
#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_format.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using Controller = RichTextEditingController;

// Applies only the named changes to a default RunStyle, so every field not given stays at its
// default.
RunStyle richStyle(RunStyleChanges changes) { return RunStyle().copyWith(changes); }

// Concatenates the runs' text. It serves as the expected plain text and as a readable failure
// message.
QString richTextOf(const QList<FormatRun> &runs) {
    QString text;
    for (const FormatRun &run : runs)
        text += run.text;
    return text;
}

// Types as the input does: at the caret, in the cursor's format that the editor keeps equal to
// the pending style.
void typeAt(Controller &controller, int position, const QString &text) {
    // Moving the caret sets the pending style; staying keeps what a toggle made of it.
    if (controller.selection().anchor != position || controller.selection().position != position)
        controller.setSelection({position, position});
    // Inserts through a QTextCursor on the controller's document, not through a controller call.
    // The char format comes from pendingStyle(), so the test sees the style the controller would
    // hand to typed text.
    QTextCursor cursor(controller.document());
    cursor.setPosition(position);
    cursor.insertText(text, richTextCharFormat(controller.pendingStyle()));
    // text.size() counts UTF-16 units. The caret therefore lands right after what was inserted,
    // even for surrogate pairs.
    controller.setSelection({position + int(text.size()), position + int(text.size())});
}

TEST(RichTextEditingControllerTest, RunsComeBackAsTheyWentIn) {
    const RunStyle bold = richStyle({.bold = true});
    const RunStyle everything = richStyle({.bold = true, .italic = true, .underline = true, .color = 0x80FF0000u,
                                           .fontFamily = QStringLiteral("Georgia"), .fontSize = 10.5});
    const RunStyle black = richStyle({.color = 0xFF000000u});
    const RunStyle fourteen = richStyle({.fontSize = 14.0});
    // The cases cover empty input, a single style, every field with a translucent colour, tab and
    // no-break space, emoji surrogate pairs, breaks inside and across runs, a trailing break, and
    // empty runs placed around text.
    const QList<QList<FormatRun>> cases{
        {},
        {{QStringLiteral("plain"), RunStyle()}},
        {{QStringLiteral("a "), RunStyle()}, {QStringLiteral("bold"), bold}, {QStringLiteral(" b"), RunStyle()}},
        {{QStringLiteral("every field"), everything}},
        {{QStringLiteral("black"), black}, {QStringLiteral("none"), RunStyle()}, {QStringLiteral("14"), fourteen}},
        {{QStringLiteral("tab\there\u00a0nbsp"), RunStyle()}},
        {{QStringLiteral("smile \U0001F600 "), bold}, {QStringLiteral("\U0001F600"), RunStyle()}},
        {{QStringLiteral("line one\n"), RunStyle()}, {QStringLiteral("\nbold line\n"), bold}},
        {{QStringLiteral("ends in a break\n"), RunStyle()}},
        {{QString(), bold}, {QStringLiteral("x"), RunStyle()}, {QString(), everything}, {QStringLiteral("y"), RunStyle()}},
    };
    for (const QList<FormatRun> &runs : cases) {
        Controller controller;
        controller.fromRuns(runs);
        // The comparison uses runsEqual rather than the == used by the other tests.
        EXPECT_TRUE(runsEqual(controller.runs(), runs)) << richTextOf(runs).toStdString();
        EXPECT_EQ(controller.text(), richTextOf(runs));
    }
}

TEST(RichTextEditingControllerTest, OnlyACarriageReturnIsNormalised) {
    Controller controller;
    // "\r\n" collapses to "\n", leaving the text one character shorter.
    controller.fromRuns({{QStringLiteral("one\r\ntwo"), RunStyle()}});
    EXPECT_EQ(controller.text(), QStringLiteral("one\ntwo"));
}

TEST(RichTextEditingControllerTest, BoldTogglesTheSelectionOrWhatIsTypedNext) {
    Controller controller;
    controller.fromRuns({{QStringLiteral("one two three"), RunStyle()}});
    // The selection 4..7 covers "two". Bolding it splits the text into three runs, and toggling
    // again merges it back into one plain run.
    controller.setSelection({4, 7});
    controller.toggleBold();
    const RunStyle bold = richStyle({.bold = true});
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("one "), RunStyle()},
                                                   {QStringLiteral("two"), bold},
                                                   {QStringLiteral(" three"), RunStyle()}}));
    EXPECT_TRUE(controller.isBold());
    controller.toggleBold();
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("one two three"), RunStyle()}}));

    // No selection: only the pending style changes.
    controller.setSelection({3, 3});
    controller.toggleBold();
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("one two three"), RunStyle()}}));
    typeAt(controller, 3, QStringLiteral("!"));
    EXPECT_EQ(controller.runs().at(1), (FormatRun{QStringLiteral("!"), bold}));
}

TEST(RichTextEditingControllerTest, TypingContinuesTheStyleLeftOfTheCaret) {
    const RunStyle bold = richStyle({.bold = true});
    Controller controller;
    controller.fromRuns({{QStringLiteral("ab"), bold}, {QStringLiteral("cd"), RunStyle()}});
    // X at 2 follows the bold "ab" and becomes "abX". Y at 5, after "abXcd", joins the plain "cd".
    // Z at 0 has nothing to its left and takes the default style.
    typeAt(controller, 2, QStringLiteral("X"));
    typeAt(controller, 5, QStringLiteral("Y"));
    typeAt(controller, 0, QStringLiteral("Z"));
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("Z"), RunStyle()},
                                                   {QStringLiteral("abX"), bold},
                                                   {QStringLiteral("cdY"), RunStyle()}}));
}

TEST(RichTextEditingControllerTest, PasteOverASelectionTakesThePendingStyleAndKeepsItsNeighbours) {
    const RunStyle bold = richStyle({.bold = true});
    const RunStyle red = richStyle({.color = 0xFFFF0000u});
    Controller controller;
    controller.fromRuns({{QStringLiteral("aa"), bold}, {QStringLiteral("bbbb"), RunStyle()}, {QStringLiteral("cc"), red}});
    // The collapsed caret at 2 first sets the pending style from the bold run on its left.
    // Extending to 2..6 then selects "bbbb". The paste replaces it in bold, drops the carriage
    // return and merges with "aa".
    controller.setSelection({2, 2});
    controller.setSelection({2, 6});
    controller.insertPlainText(QStringLiteral("P\r\nQ"));
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("aaP\nQ"), bold}, {QStringLiteral("cc"), red}}));
}

TEST(RichTextEditingControllerTest, ListsMarkNonBlankLinesAndSwitchKinds) {
    Controller controller;
    controller.fromRuns({{QStringLiteral("first\n\nsecond"), RunStyle()}});
    // The whole text is selected again before each toggle, because the list prefixes change its
    // length.
    controller.setSelection({0, int(controller.text().size())});
    // Only non-blank lines get a marker, and numbering counts only the marked lines, so the second
    // line becomes "2." even though a blank line sits between them.
    controller.toggleList(Controller::ListKind::numbered);
    EXPECT_EQ(controller.text(), QStringLiteral("1. first\n\n2. second"));
    EXPECT_TRUE(controller.isList(Controller::ListKind::numbered));

    controller.setSelection({0, int(controller.text().size())});
    controller.toggleList(Controller::ListKind::bulleted);
    EXPECT_EQ(controller.text(), QStringLiteral("• first\n\n• second"));

    controller.setSelection({0, int(controller.text().size())});
    // Toggling the kind that is already applied removes the prefixes and restores the original
    // text.
    controller.toggleList(Controller::ListKind::bulleted);
    EXPECT_EQ(controller.text(), QStringLiteral("first\n\nsecond"));
    EXPECT_FALSE(controller.isList(Controller::ListKind::bulleted));
}

TEST(RichTextEditingControllerTest, UndoTakesTheStylesBackWithTheText) {
    Controller controller;
    controller.fromRuns({{QStringLiteral("word"), RunStyle()}});
    // fromRuns leaves no undo step, so a single undo after the italic toggle goes straight back to
    // the loaded plain run.
    EXPECT_FALSE(controller.document()->isUndoAvailable());
    controller.setSelection({0, 4});
    controller.toggleItalic();
    controller.document()->undo();
    EXPECT_EQ(controller.runs(), (QList<FormatRun>{{QStringLiteral("word"), RunStyle()}}));
}

TEST(RichTextFormatTest, SizesDrawInPixelsAndAbsentFieldsUseTheBase) {
    // Font sizes become pixel sizes, for example 12 becomes 16. A default style gets a 14-pixel
    // size and the base colour.
    const QTextCharFormat twelve = richTextCharFormat(richStyle({.fontSize = 12.0}));
    EXPECT_EQ(twelve.intProperty(QTextFormat::FontPixelSize), 16);
    const QTextCharFormat base = richTextCharFormat(RunStyle());
    EXPECT_EQ(base.intProperty(QTextFormat::FontPixelSize), 14);
    EXPECT_EQ(base.foreground().color(), QColor::fromRgba(0xFF222222));
    // Converting the base format back yields a default RunStyle, so the base values do not turn
    // into explicit fields.
    EXPECT_EQ(richTextRunStyle(base), RunStyle());
    const QTextCharFormat translucent = richTextCharFormat(richStyle({.bold = true, .color = 0x80123456u}));
    EXPECT_EQ(translucent.foreground().color().alpha(), 0x80);
    EXPECT_EQ(translucent.fontWeight(), 700);
}

} // namespace
