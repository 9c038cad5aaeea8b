/*
 * Builds the rich text editor scene: a controller filled with styled runs, an editor over it
 * inside a titled box, and a setup step that focuses the editor and selects the first word. The
 * editor's object name is what links the page builder to selectFirstWord, which looks the editor
 * up by that name in the built page.
 */
#include "gallery_rich_text_scenes.h"

#include "l10n/l10n.h"
#include "ui_kit/components/app_container_with_title.h"
#include "ui_kit/components/app_scaffold.h"
#include "ui_kit/rich_text/rich_text_editing_controller.h"
#include "ui_kit/rich_text/rich_text_editor.h"
#include "ui_kit/rich_text/rich_text_input.h"

#include <QTextCursor>
#include <QVBoxLayout>

namespace {

// Same choice as pick in the other gallery files: German only for the language code de, read as
// UTF-8.
QString richTextPick(const char *german, const char *english) {
    return QString::fromUtf8(ActiveLanguage::instance().code() == QLatin1String("de") ? german : english);
}

QWidget *richTextEditorPage() {
    auto *body = new QWidget;
    auto *controller = new RichTextEditingController(body);
    const RunStyle heading{.bold = true, .color = 0xFFC62828u, .fontSize = 16.0};
    const RunStyle bold{.bold = true};
    const RunStyle italic{.italic = true, .fontFamily = QStringLiteral("Georgia")};
    // Each run pairs a text with a style. The line breaks are part of the run texts, so the three
    // list items share a single run.
    controller->fromRuns({
        {richTextPick("Neue Servicezeiten\n", "New service hours\n"), heading},
        {richTextPick("Ab dem ", "From "), RunStyle()},
        {richTextPick("1. Juni", "1 June"), bold},
        {richTextPick(" ist die Hotline werktags von 7:00 bis 18:00 Uhr besetzt.\n",
                      " the hotline is staffed on working days from 7:00 to 18:00.\n"), RunStyle()},
        {richTextPick("• Wartung\n• Störungen\n• Ersatzteile\n", "• Maintenance\n• Faults\n• Spare parts\n"), RunStyle()},
        {richTextPick("Eure Serviceleitung", "Your service management"), italic},
    });
    auto *editor = new RichTextEditor(controller);
    editor->setObjectName(QStringLiteral("galleryRichTextEditor"));
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(new AppContainerWithTitle(QStringLiteral("Text"), editor, 12, AppContainerWithTitle::Sizing::expand), 1);
    return new AppScaffold(richTextPick("Ankündigung", "Announcement"), body);
}

// The first word selected and the caret in the editor, so the toolbar shows its state.
void selectFirstWord(QWidget *page) {
    auto *editor = page->findChild<RichTextEditor *>(QStringLiteral("galleryRichTextEditor"));
    // Returns without doing anything when the page holds no editor by that name, so renaming it in
    // richTextEditorPage silently drops the selection.
    if (!editor)
        return;
    editor->input()->setFocus(Qt::OtherFocusReason);
    QTextCursor cursor = editor->input()->textCursor();
    // The anchor stays at 0 while the cursor moves to the end of the first word. The selection
    // covers "Neue" or "New", depending on the language.
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::EndOfWord, QTextCursor::KeepAnchor);
    editor->input()->setTextCursor(cursor);
}

} // namespace

QList<GalleryScene> galleryRichTextScenes() {
    const QString title = richTextPick("Textformatierung", "Rich text editor");
    return {
        GalleryScene{QStringLiteral("rich-text-editor"), title, richTextEditorPage, selectFirstWord, QSize(1280, 800)},
        GalleryScene{QStringLiteral("rich-text-editor-narrow"), title + richTextPick(", schmales Fenster", ", narrow window"),
                     richTextEditorPage, selectFirstWord, QSize(480, 820)},
    };
}
