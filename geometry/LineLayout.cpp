#include "geometry/LineLayout.h"

#include <algorithm>

#include "model/Enums.h"
#include "geometry/mduComRect.h"
#include "platform/rounding.h"

namespace tintrail::geometry {

using namespace mduComRect;

namespace {

// A client length in whole pixels: rounded, then limited to the largest size the 16-bit
// results can describe.
LONG ClientPixels(double length) { return std::min<LONG>(RoundL(length), kMaxClientPixels); }

// The band across the axis that the line, the pick and the ticks need (B), and the line's
// offset inside it (C), both 16-bit.
struct Band {
  int16_t width;
  int16_t offset;
};

Band BandFor(LONG pickThickness, LONG lineThickness, LONG tickStyle) {
  const LONG s = pickThickness;
  const LONG t = lineThickness;
  Band band = s < t ? Band{Narrow16(t), 0} : Band{Narrow16(s), Round16(s / 2.0 - t / 2.0)};
  // Ticks above (or left of) the line shift it into the band; ticks below only lengthen it.
  switch (tickStyle) {
    case tsLeTo:
      band = {Narrow16(band.width + 4), Narrow16(band.offset + 4)};
      break;
    case tsRiBo:
      band.width = Narrow16(band.width + 4);
      break;
    case tsBoth:
      band = {Narrow16(band.width + 8), Narrow16(band.offset + 4)};
      break;
    default:
      break;
  }
  return band;
}

// Where the line's low cross edge goes; alignments outside the enumeration leave 0.
LONG AlignedLineStart(const RECT& k, Axis across, LONG alignment, Band band) {
  switch (alignment) {
    case amLeftTop:
      return Lo(k, across) + band.offset;
    case amCenter:
      return RoundL(Extent(k, across) / 2.0 + Lo(k, across) - band.width / 2.0 + band.offset);
    case amRightBottom:
      return Hi(k, across) - band.width + band.offset;
    default:
      return 0;
  }
}

}  // namespace

RECT CalcContentRect(const ContentInput& in) {
  // The client rectangle.
  RECT k = RectMake(0, 0, ClientPixels(in.clientWidth), ClientPixels(in.clientHeight));
  // A 1-pixel rim is always kept free.
  RectInflate(k, -1, -1, -1, -1);
  // Every frame style takes 2 pixels, esBorder too although it draws only one.
  if (in.frameStyle != esNone) RectInflate(k, -2, -2, -2, -2);
  // The margins. Only a property bag can hold one outside 0..100; narrowing keeps the
  // negation and the sums within 32 bits.
  RectInflate(k, -Narrow16(in.leftMargin), -Narrow16(in.topMargin), -Narrow16(in.rightMargin),
              -Narrow16(in.bottomMargin));
  return k;
}

LineLayout CalcLayout(const LayoutInput& in) {
  const Axis along = in.axis;
  const Axis across = Across(along);
  const RECT& k = in.content;
  const LONG pickAlong = Narrow16(Length(in.pickSize, along));
  const LONG pickAcross = Narrow16(Length(in.pickSize, across));

  LineLayout out;
  RECT& line = out.centerLine;
  // Along the axis the line spans the content rectangle...
  Lo(line, along) = Lo(k, along);
  Hi(line, along) = Hi(k, along);
  // ...unless a picture is shown at its own size: then the line is as long as the picture
  // plus one pick length, centered in K, so that the pick's middle travels the picture.
  LONG t = Narrow16(in.centerLineWidth);
  if (in.realPicture) {
    const LONG picAlong = Narrow16(Length(in.pictureSize, along));
    t = Narrow16(Length(in.pictureSize, across));
    Lo(line, along) =
        RoundL(Extent(k, along) / 2.0 + Lo(k, along) - picAlong / 2.0 - pickAlong / 2.0);
    Hi(line, along) = Lo(line, along) + picAlong + pickAlong;
  }
  out.thickness = t;
  // The band across the axis, with room for the ticks.
  const LONG s = pickAcross;
  const Band band = BandFor(s, t, in.tickStyle);
  // Place the band by Alignment.
  Lo(line, across) = AlignedLineStart(k, across, in.alignment, band);
  Hi(line, across) = Lo(line, across) + t;
  // Normalise: the line never has a negative length or thickness.
  Hi(line, along) = std::max(Hi(line, along), Lo(line, along));
  Hi(line, across) = std::max(Hi(line, across), Lo(line, across));
  // The cross-axis center.
  out.center = Round16(Extent(line, across) / 2.0 + Lo(line, across));
  // The active area takes the pick's thickness where the pick is thicker than the line.
  out.active = line;
  if (s > t) {
    Lo(out.active, across) = RoundL(out.center - s / 2.0);
    Hi(out.active, across) = Lo(out.active, across) + s;
  }
  // One more pixel on every side.
  RectInflate(out.active, 1, 1, 1, 1);
  return out;
}

}  // namespace tintrail::geometry
