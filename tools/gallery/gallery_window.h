#pragma once

#include "gallery_scenes.h"

#include <QWidget>

class QListWidget;
class QStackedLayout;

// The interactive gallery: the scenes in a list, the chosen one beside it, and the language.
class GalleryWindow : public QWidget {
    Q_OBJECT
public:
    GalleryWindow();

private:
    void showScene(int index);

    QListWidget *m_list;
    QWidget *m_stage;
    QWidget *m_page = nullptr;
};
