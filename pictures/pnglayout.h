#pragma once

#include "picturecheck.h"

// The layout of PNG data, from walking its chunks without decoding: the size
// in its header, and whether it runs whole to its end chunk. A PNG is
// decoded in one pass over its rows (an interlaced one in seven smaller
// passes that together make one).
PictureLayout pngLayout(const QByteArray &data);
