/*
 * Shows the interactive gallery: a language choice and a scene list on the left, and on the right
 * a stage inside a DebugInspectorHost that holds the chosen scene's page. fillList rebuilds the
 * titles from galleryScenes() in the active language, keeps the selected row, and shows that scene
 * itself, since the list's signals are blocked while it rebuilds. Choosing a row calls showScene,
 * which replaces the stage's page with a freshly built one.
 */
#include "gallery_window.h"

#include "l10n/l10n.h"
#include "ui_kit/dialogs/debug_inspector_host.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QVBoxLayout>

GalleryWindow::GalleryWindow() : m_list(new QListWidget), m_stage(new QWidget) {
    setWindowTitle(QStringLiteral("Brantel UI kit"));
    m_list->setFixedWidth(220);
    m_list->setAccessibleName(QStringLiteral("Scenes"));
    auto *language = new QComboBox;
    language->setAccessibleName(QStringLiteral("Language"));
    language->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    language->addItem(QStringLiteral("English"), QStringLiteral("en"));

    auto *side = new QVBoxLayout;
    side->addWidget(language);
    side->addWidget(m_list, 1);
    new QVBoxLayout(m_stage);
    m_stage->layout()->setContentsMargins(0, 0, 0, 0);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(side);
    layout->addWidget(new DebugInspectorHost(m_stage), 1);

    const auto fillList = [this] {
        // The row is -1 before the first fill, so qMax falls back to row 0.
        const int current = qMax(0, m_list->currentRow());
        // Blocked signals keep clear() and setCurrentRow from calling showScene with -1 or a
        // second time; the explicit call below shows the scene exactly once.
        const QSignalBlocker blocker(m_list);
        m_list->clear();
        for (const GalleryScene &scene : galleryScenes())
            m_list->addItem(scene.title);
        m_list->setCurrentRow(current);
        showScene(current);
    };
    connect(m_list, &QListWidget::currentRowChanged, this, &GalleryWindow::showScene);
    connect(language, &QComboBox::currentIndexChanged, this, [language, fillList](int) {
        // The language is set before fillList so that both the titles and the rebuilt page use it.
        ActiveLanguage::instance().set(language->currentData().toString());
        fillList();
    });
    fillList();
    resize(1240, 760);
}

void GalleryWindow::showScene(int index) {
    const QList<GalleryScene> scenes = galleryScenes();
    // Indexes outside the list, such as -1 from an emptied list, change nothing.
    if (index < 0 || index >= scenes.size())
        return;
    // m_page is null on the first call, where delete does nothing; deleting the old page also
    // removes it from the stage layout.
    delete m_page;
    m_page = scenes.at(index).buildPage();
    m_stage->layout()->addWidget(m_page);
    if (scenes.at(index).openOver)
        scenes.at(index).openOver(m_page);
}
