#pragma once
// What a tour needs from the window that shows it, and from the world around it.

#include <string>

namespace tovrek {

enum class MessageIcon { Information, Question, Exclamation };

// The window that shows a tour. The tour calls these at the moments the rules name; a test
// implements them with a recorder and reads back what the window would have been told.
class TourView {
public:
    virtual ~TourView() = default;

    virtual void TextDas() = 0;                      // coordinate labels and frame, first set-up only
    virtual void PlaceNumberLabel(int square) = 0;   // first set-up only
    virtual void ShowNumber(int square, const std::string& text) = 0;
    virtual void HideFill(int square) = 0;
    virtual void ClearMoveList() = 0;
    virtual void DrawD() = 0;                        // the marker onto the knight's square
    virtual void DrawA(int row, int col) = 0;        // move-list entry and fill of the square
    virtual void StopAutoPlay() = 0;                 // interval 0, Goo offers "Auto Go On"
    virtual bool AutoPlayRunning() const = 0;        // the timer's interval is not 0
    virtual void SetAutoPlayInterval(int ms) = 0;    // a running timer takes a new pace
    virtual void Message(const std::string& text, MessageIcon icon) = 0;  // modal, OK only
};

// The random numbers that break ties between equally good squares.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void Reseed() = 0;
    // Uniform in [0, 1), never 1.
    virtual float Next() = 0;
};

}  // namespace tovrek
