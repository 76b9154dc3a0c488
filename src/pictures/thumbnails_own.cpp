#include "pictures/own_pictures.h"
#include "pictures/thumbnails.h"
#include "services/screen.h"

void draw_own_thumbnails() {
  // The bright colours the built-in sketches are drawn in, one to a slot.
  const int colours[] = {14, 11, 10, 12, 13, 3, 15, 9};
  for (int n = 1; n <= own_picture_count(); ++n) {
    const std::vector<uint8_t>& t = own_picture(n).thumbnail;
    // Centred in the 64x56 pixels inside the slot's frame.
    const int left = 49 + 88 * ((n - 1) % 5), top = 67 + 80 * ((n - 1) / 5);
    const int colour = colours[(n - 1) % 8];
    for (int y = 0; y < kThumbnailHeight; ++y)
      for (int x = 0; x < kThumbnailWidth; ++x)
        if (t[y * kThumbnailWidth + x]) plot_point(at(left + x, top + y), colour);
  }
}
