#pragma once

#include "gallery_scenes.h"

// The scenes of the form controls (floating action button, multi-line field, switch), each in a
// wide and a narrow window.
QList<GalleryScene> galleryFormScenes();
