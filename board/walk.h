#pragma once
// The user's walk over the board. The arrow keys move the accessible focus from square to square,
// as a screen reader's own table navigation does, and the walk's mark shows a sighted user the
// square the walk is on. The walk is over once a command runs, the keys go elsewhere or a tour is
// set up again; whenever the window becomes active, the focus goes back to the knight.

#include <QObject>

class QWidget;

namespace tovrek {

class Board;
class GraphicControl;
class Narration;

class BoardWalk : public QObject {
    Q_OBJECT
public:
    // `window` takes the keys: the mark shows only while it is active and has the focus.
    BoardWalk(QWidget& window, Board& board, Narration& narration);

    // An arrow walks a square its way, and one against the board's edge shows where the walk
    // stands; any other key is not the walk's.
    void takeKey(int key);
    // The mark goes; the accessible focus stays where it is.
    void end();
    // The accessible focus goes back to the knight's square, which is no walk of the user's.
    void returnToKnight();

private:
    // The user, or their screen reader, has walked the board: the walk's mark goes onto the cell.
    void show(GraphicControl* cell);

    QWidget& m_window;
    Board& m_board;
    Narration& m_narration;
};

}  // namespace tovrek
