#include "pictures/thumbnails.h"

void draw_page2_thumbnails() {}
