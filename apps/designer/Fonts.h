// The Japanese captions need a font that has their glyphs; the designer and its tests pick the
// installed Gothic face explicitly rather than trust the platform's fallback.
#pragma once

class QApplication;

namespace tintrail::qt {

// Makes the Japanese Gothic face the application's font when it is installed; returns whether
// it was found.
bool UseJapaneseFont(QApplication& app);

}  // namespace tintrail::qt
