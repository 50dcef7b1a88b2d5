#pragma once

#include <QtGlobal>

// What a picture of a test may be, and the box the window shows it in.
struct PictureLimits
{
    // The largest side a picture may have, in pixels.
    static constexpr int MaxSide = 4096;
    // A progressive JPEG is decoded scan by scan, each scan over the whole
    // picture: real encoders write about ten. The work of all scans is bound
    // too: 32 passes over each 8x8 block of a picture at the size cap.
    static constexpr int MaxScans = 100;
    static constexpr qint64 MaxWork = 32 * qint64(MaxSide / 8) * (MaxSide / 8);
    // The memory a decoded picture may take: a picture at the size cap at
    // four bytes a pixel. One of 16 bits a channel takes eight bytes a pixel,
    // and may have half as many.
    static constexpr qint64 MaxDecodedBytes = qint64(MaxSide) * MaxSide * 4;

    // The window's picture box, which shows a picture from its top-left
    // corner; a larger picture is reduced to fit it.
    static constexpr int BoxWidth = 225;
    static constexpr int BoxHeight = 137;
    // A picture larger than the box is kept only as far reduced as the window
    // ever draws it: to fit the box this many times over, for 200 % on a
    // screen of two device pixels to a pixel. The window scales it from there,
    // sharp at every zoom.
    static constexpr int SharpScale = 4;
};
