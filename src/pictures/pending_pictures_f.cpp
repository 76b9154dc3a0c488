// Pictures not drawn yet; each line goes when its picture gets its own file.
#include "pictures/picture_list.h"

void page2_picture2() {}
void page2_picture5() {}
void page2_picture8() {}
