#include "pictures/thumbnails.h"

void draw_page1_thumbnails() {}
