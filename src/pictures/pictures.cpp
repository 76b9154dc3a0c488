/*
 * Draws a picture given its page and number. Pages 1 and 2 go through tables of drawing functions,
 * and page 3 draws a picture that was read from a file. Numbers start at 1, and a page or number
 * out of range draws nothing.
 */
#include "pictures/pictures.h"

#include "pictures/own_pictures.h"
#include "pictures/picture_list.h"

void draw_page1_picture(int number) {
  static void (*const pictures[])() = {
      page1_picture1, page1_picture2,  page1_picture3,  page1_picture4,  page1_picture5,
      page1_picture6, page1_picture7,  page1_picture8,  page1_picture9,  page1_picture10,
      page1_picture11, page1_picture12, page1_picture13, page1_picture14,
  };
  // The position in the table is the picture's number less one, so the order of the entries
  // matters.
  if (number >= 1 && number <= 14) pictures[number - 1]();
}

void draw_page2_picture(int number) {
  static void (*const pictures[])() = {
      page2_picture1,  page2_picture2,  page2_picture3,  page2_picture4,  page2_picture5,
      page2_picture6,  page2_picture7,  page2_picture8,  page2_picture9,  page2_picture10,
      page2_picture11, page2_picture12, page2_picture13, page2_picture14, page2_picture15,
  };
  if (number >= 1 && number <= 15) pictures[number - 1]();
}

void draw_picture(int page, int number) {
  if (page == 1)
    draw_page1_picture(number);
  else if (page == 2)
    draw_page2_picture(number);
  else if (page == 3 && number >= 1 && number <= own_picture_count())
    draw_own_picture(own_picture(number));
}
