#include "tools/gallery/gallery.h"

GALLERY(Avatars) { Gallery::ShowSheet(pilot, "AvatarsSheet"); }
