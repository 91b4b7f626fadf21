#pragma once
// What a tour needs from the window that shows it.

#include <string>

namespace tovrek {

enum class MessageIcon { Information, Question, Exclamation };

// The window that shows a tour. The tour calls these at the moments the rules name, and each call
// carries everything that is to be shown: the window never reads the tour back. A test implements
// them with a recorder and reads back what the window would have been told.
class TourView {
public:
    virtual ~TourView() = default;

    virtual void TextDas() = 0;                     // coordinate labels and frame, first set-up only
    virtual void PlaceNumberLabel(int square) = 0;  // first set-up only
    // A square's number, and whether the square is visited, for what a screen reader says of it.
    virtual void ShowNumber(int square, const std::string& text, bool visited) = 0;
    virtual void HideFill(int square) = 0;
    virtual void ClearMoveList() = 0;
    virtual void DrawD(int row, int col) = 0;                             // the marker onto the knight's square
    virtual void DrawA(int row, int col, int moveCount) = 0;              // move-list entry and fill of the square
    virtual void StopAutoPlay() = 0;                                      // interval 0, Goo offers "Auto Go On"
    virtual void Message(const std::string& text, MessageIcon icon) = 0;  // modal, OK only
};

}  // namespace tovrek
