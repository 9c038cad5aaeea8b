#pragma once

#include "gallery_scenes.h"

// The rich text editor with formatted text, in a wide and a narrow window.
QList<GalleryScene> galleryRichTextScenes();
