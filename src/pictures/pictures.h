#pragma once
// The outline pictures, drawn in colour 7 into the cleared canvas by picture number.
// Other numbers draw nothing.
void draw_page1_picture(int number);
void draw_page2_picture(int number);
// Page 1 or 2 above, or on page 3 the user's own picture of that number.
void draw_picture(int page, int number);
