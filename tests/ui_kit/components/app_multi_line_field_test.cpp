/*
 * Tests AppMultiLineField, a labelled wrapper around a QPlainTextEdit reached through editor().
 * The field keeps a maximum length for typing, pasting, setText and a lowered limit, cutting
 * without splitting a character. It keeps Enter for line breaks, hands Ctrl+Enter to its parent
 * and lets Tab move focus. Its height grows between a least and a most number of visual lines
 * before it scrolls. MultiLineKeyRecorder stands in for a form and records which Enter keys reach
 * it.
 */
#include "ui_kit/components/app_multi_line_field.h"

#include "ui_kit/test_window.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace ui_kit_testing;

namespace {

// A form that records the Enter keys its fields pass on.
class MultiLineKeyRecorder : public QWidget {
public:
    using QWidget::QWidget;
    // Key and modifier combinations in the order they arrived.
    QList<QKeyCombination> keys;

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            keys.append(event->keyCombination());
        // Accepted so the key stops at the form and does not travel on to the window.
        event->accept();
    }
};

TEST(AppMultiLineFieldTest, CutsTypedAndPastedTextAtTheMaximum) {
    TestWindow window;
    auto *field = new AppMultiLineField(QStringLiteral("Bemerkungen"), &window);
    field->show();
    field->setMaxLength(10);
    QSignalSpy changes(field, &AppMultiLineField::textChanged);

    QTest::keyClicks(field->editor(), QStringLiteral("abcdef"));
    field->editor()->moveCursor(QTextCursor::Start);
    field->editor()->moveCursor(QTextCursor::NextCharacter);
    field->editor()->moveCursor(QTextCursor::NextCharacter);
    field->editor()->moveCursor(QTextCursor::NextCharacter);
    QApplication::clipboard()->setText(QStringLiteral("123456"));
    // The cursor sits after abc; 3 + 6 + 3 = 12 exceeds 10, so only 1234 of the paste fits.
    field->editor()->paste();
    // The pasted text loses its end; what stood after the cursor stays.
    EXPECT_EQ(field->text(), QStringLiteral("abc1234def"));
    // Pasting and cutting are one step to undo.
    field->editor()->undo();
    EXPECT_EQ(field->text(), QStringLiteral("abcdef"));
    // Redo brings back the cut paste; the field is then full, so the typed xy is dropped.
    field->editor()->redo();
    QTest::keyClicks(field->editor(), QStringLiteral("xy"));
    EXPECT_EQ(field->text(), QStringLiteral("abc1234def"));
    // No textChanged signal may carry more than the maximum, not even briefly before the cut.
    for (const QList<QVariant> &change : changes)
        EXPECT_LE(change.at(0).toString().size(), 10) << change.at(0).toString().toStdString();
    EXPECT_EQ(changes.last().at(0).toString(), QStringLiteral("abc1234def"));
}

TEST(AppMultiLineFieldTest, NeverSplitsACharacterAndCutsSetTextAndALoweredMaximum) {
    AppMultiLineField field;
    field.setMaxLength(3);
    // U+1F600 takes two UTF-16 units: with "ab" it would end half-way, so it goes whole.
    field.setText(QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("x"));
    EXPECT_EQ(field.text(), QStringLiteral("ab"));

    // 0 lifts the limit, so setText keeps both lines; lowering the limit to 7 then cuts the text
    // already there down to the first line.
    field.setMaxLength(0);
    field.setText(QStringLiteral("Zeile 1\nZeile 2"));
    field.setMaxLength(7);
    EXPECT_EQ(field.text(), QStringLiteral("Zeile 1"));
}

TEST(AppMultiLineFieldTest, EnterBreaksTheLineCtrlEnterGoesToTheFormTabMovesOn) {
    TestWindow window;
    auto *layout = new QVBoxLayout(&window);
    auto *form = new MultiLineKeyRecorder;
    layout->addWidget(form);
    auto *formLayout = new QVBoxLayout(form);
    auto *field = new AppMultiLineField(QStringLiteral("Notiz"));
    auto *next = new QLineEdit;
    formLayout->addWidget(field);
    formLayout->addWidget(next);
    settle();

    field->setFocus();
    QTest::keyClicks(field->editor(), QStringLiteral("eins"));
    QTest::keyClick(field->editor(), Qt::Key_Return);
    QTest::keyClicks(field->editor(), QStringLiteral("zwei"));
    // Ctrl+Return and Ctrl with keypad Enter are not inserted but passed up, so the form records
    // two keys.
    QTest::keyClick(field->editor(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(field->editor(), Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(field->text(), QStringLiteral("eins\nzwei"));
    ASSERT_EQ(form->keys.size(), 2);
    EXPECT_EQ(form->keys.at(0), QKeyCombination(Qt::ControlModifier, Qt::Key_Return));

    // Tab inserts nothing and moves focus to the next field.
    QTest::keyClick(field->editor(), Qt::Key_Tab);
    EXPECT_EQ(field->text(), QStringLiteral("eins\nzwei"));
    EXPECT_EQ(QApplication::focusWidget(), next);
}

TEST(AppMultiLineFieldTest, GrowsFromTheLeastToTheMostLinesThenScrolls) {
    TestWindow window(400, 600);
    auto *layout = new QVBoxLayout(&window);
    auto *field = new AppMultiLineField(QStringLiteral("Bericht"));
    layout->addWidget(field);
    layout->addStretch(1);
    // One line is as high as the one-line field.
    field->setLineRange(1, 1);
    EXPECT_EQ(field->sizeHint().height(), fieldDecoration::height);
    field->setLineRange(2, 4);
    settle();
    // The least of two lines sets the height, so one line of text leaves it unchanged.
    const int least = field->height();
    field->setText(QStringLiteral("1"));
    settle();
    EXPECT_EQ(field->height(), least);

    field->setText(QStringLiteral("1\n2\n3\n4"));
    settle();
    const int most = field->height();
    EXPECT_GT(most, least);
    // Four lines fit the most exactly, so nothing scrolls.
    EXPECT_EQ(field->editor()->verticalScrollBar()->maximum(), 0);

    // Six lines pass the most of four, so the height stops growing and the editor scrolls.
    field->setText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    settle();
    EXPECT_EQ(field->height(), most);
    EXPECT_GT(field->editor()->verticalScrollBar()->maximum(), 0);

    // A long line wraps and counts as the lines it takes.
    field->setText(QString(400, QLatin1Char('w')).replace(QStringLiteral("ww"), QStringLiteral("w ")));
    settle();
    EXPECT_EQ(field->height(), most);
}

TEST(AppMultiLineFieldTest, LabelAndStateReachTheEditor) {
    AppMultiLineField field(QStringLiteral("Bemerkungen"));
    EXPECT_EQ(field.editor()->accessibleName(), QStringLiteral("Bemerkungen"));
    field.setLabel(QStringLiteral("Remarks"));
    EXPECT_EQ(field.label(), QStringLiteral("Remarks"));
    EXPECT_EQ(field.editor()->accessibleName(), QStringLiteral("Remarks"));
    // Read-only reaches the editor.
    field.setReadOnly(true);
    EXPECT_TRUE(field.editor()->isReadOnly());
}

} // namespace
