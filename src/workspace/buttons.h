#pragma once
// The four bevelled command buttons of the button bar, released at start-up and shown
// pressed for a moment when their command is carried out.

void draw_quit_face();
void draw_clear_face();
void draw_new_picture_face();
void draw_page_face();

void press_feedback_clear();
void press_feedback_quit();
void press_feedback_new_picture();
void press_feedback_page();
