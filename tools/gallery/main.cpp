// The UI kit's gallery. Without arguments it opens a window to browse the components; with
// `--screenshots <folder>` it saves every scene in German and in English as PNG files there
// (de/<nn>-<scene>.png, en/...) and exits.

#include "gallery_scenes.h"
#include "gallery_window.h"

#include "l10n/l10n.h"
#include "ui_kit/dialogs/modal_overlay.h"
#include "ui_kit/theme/brantel_theme.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QVBoxLayout>

#include <cstdio>

namespace {

// Runs the event loop for the whole span in slices of up to 10 ms, so layouts, paints and timers
// proceed, unlike a plain sleep.
void settle(int milliseconds) {
    QDeadlineTimer deadline(milliseconds);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// For "de" and then "en", creates <folder>/<language> and renders each scene in a fresh top-level
// window of the scene's size. Stops with false at the first folder or image it cannot write; files
// already written stay.
bool saveScreenshots(const QString &folder) {
    for (const QString &language : {QStringLiteral("de"), QStringLiteral("en")}) {
        ActiveLanguage::instance().set(language);
        const QDir target(QDir(folder).filePath(language));
        if (!QDir().mkpath(target.path()))
            return false;
        int number = 0;
        // Fetched after the language switch so the scenes' texts are in that language.
        for (const GalleryScene &scene : galleryScenes()) {
            QWidget window;
            window.resize(scene.windowSize);
            auto *layout = new QVBoxLayout(&window);
            layout->setContentsMargins(0, 0, 0, 0);
            QWidget *page = scene.buildPage();
            layout->addWidget(page);
            window.show();
            window.activateWindow();
            // 100 ms to lay out and paint the shown window before openOver puts anything over the
            // page.
            settle(100);
            if (scene.openOver)
                scene.openOver(page);
            // Lets animations (floating labels, spinners) reach a resting frame.
            settle(400);
            // The number restarts at 1 for each language and is padded to two digits: the third
            // scene with id x is saved as 03-x.png.
            const QString file =
                target.filePath(QStringLiteral("%1-%2.png").arg(++number, 2, 10, QLatin1Char('0')).arg(scene.id));
            if (!window.grab().save(file))
                return false;
            if (scene.saveBeside)
                scene.saveBeside(page, target);
            // Open overlays are dismissed, and 50 ms are given for that, before the window is
            // destroyed at the end of the iteration.
            for (ModalOverlay *overlay : window.findChildren<ModalOverlay *>())
                overlay->dismiss();
            settle(50);
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    BrantelTheme::build().applyTo(application);

    const QStringList arguments = application.arguments();
    const qsizetype flag = arguments.indexOf(QStringLiteral("--screenshots"));
    if (flag >= 0) {
        if (flag + 1 >= arguments.size()) {
            std::fprintf(stderr, "usage: brantel_gallery [--screenshots <folder>]\n");
            return 2;
        }
        if (!saveScreenshots(arguments.at(flag + 1))) {
            std::fprintf(stderr, "could not write the screenshots to %s\n", qPrintable(arguments.at(flag + 1)));
            return 1;
        }
        return 0;
    }

    GalleryWindow window;
    window.show();
    return application.exec();
}
