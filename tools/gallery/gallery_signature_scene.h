#pragma once

#include "gallery_scenes.h"

// The signature pad with a drawn signature, in a wide and a narrow window; the wide scene also
// saves the pad's captured image.
QList<GalleryScene> gallerySignatureScenes();
