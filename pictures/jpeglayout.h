#pragma once

#include "picturecheck.h"

// The layout of JPEG data, from walking its markers without decoding: the
// size in its frame header, whether it runs whole to its end-of-image marker,
// and its scans. A progressive JPEG is decoded scan by scan, each scan over
// every 8x8 block of the colour channels it carries, so the scans tell the
// work a decoder will do before it starts.
PictureLayout jpegLayout(const QByteArray &data);
