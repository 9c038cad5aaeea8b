#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QDir;
class QWidget;

// One picture of the gallery: a page of components, optionally with something opened over it
// (a dialog, the support panel) once the window is shown.
struct GalleryScene {
    QString id;
    QString title;
    std::function<QWidget *()> buildPage;
    std::function<void(QWidget *window)> openOver;
    QSize windowSize{1000, 720};
    // Writes a file of the scene's own beside its screenshot (the signature's capture).
    std::function<void(QWidget *page, const QDir &folder)> saveBeside{};
};

// Components one below the other with the gallery's margins, scrolling when taller than the page.
QWidget *scrollingColumn(const QList<QWidget *> &items);

// Every scene, with texts in the active language.
QList<GalleryScene> galleryScenes();
