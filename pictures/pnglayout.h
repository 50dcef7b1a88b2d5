#pragma once

#include "picturecheck.h"

// The layout of PNG data, from walking its chunks without decoding: the size
// in its header, and whether it runs whole to its end chunk. A PNG is
// decoded in one pass over its rows (an interlaced one in seven smaller
// passes that together make one).
PictureLayout pngLayout(const QByteArray &data);

// The PNG data a decoder is given: the chunks of `data` that make its pixels
// and say how their colours are taken, and none of the others, so that
// nothing but the pixels is ever inflated.
QByteArray pngPixels(const QByteArray &data);
