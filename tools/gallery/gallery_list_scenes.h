#pragma once

#include "gallery_scenes.h"

// The scenes of the lists, the data grid, the date bar and the month calendar, each in a wide
// and a narrow window.
QList<GalleryScene> galleryListScenes();
