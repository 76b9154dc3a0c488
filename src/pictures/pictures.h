#pragma once
// The outline pictures, drawn in colour 7 into the cleared canvas by picture number.
// Other numbers draw nothing.
void draw_page1_picture(int number);
void draw_page2_picture(int number);
