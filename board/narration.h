#pragma once
// What a screen reader hears of the board. Each square reads as its name, number and state
// ("B3, onward moves 5.5, free"), and the knight's square as where the tour stands ("Knight on B3,
// onward moves 5.5, move 2"), each number as the board shows it. A
// step is said to the reader at once; during auto-play no more often than a listener can follow.
// The squares are the cells of a table the user walks with the arrow keys, or with the reader's
// own table commands; whenever the window becomes active, the walk starts again on the knight.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>

#include "engine/squares.h"

namespace tovrek {

class Announcement;
class Board;

class Narration : public QObject {
    Q_OBJECT
public:
    explicit Narration(Board& board);

    // What the tour drew, as far as a listener is concerned.
    void squareShown(Square square, bool visited);
    void knightMoved(Square to);
    void moveCounted(int move);
    void tourRestarted();
    // The tour has ended: the knight's square says where it stopped, heard once the end's message
    // has closed.
    void tourEnded();

    // The commands a listener would not otherwise hear taken: auto-play switched on (at its pace)
    // or off, and a new tour. Each is said once, with where the knight stands where that is news.
    void autoPlayStarted(int intervalMs);
    void autoPlayStopped();
    void newTourStarted();
    void sayMoves(const QStringList& squares);

    // Says where the tour stands: at once, or, if anything changed since it was last said, no
    // sooner than a listener can follow.
    void tell();
    void tellPaced();
    // The window has become active: the reader's focus goes to the knight's square.
    void returnToKnight();
    // Moves the reader's focus that many rows down and columns right on the board, if it can.
    void walk(int rows, int columns);
    // The knight has moved since the reader was last told.
    bool behind() const { return m_behind; }
    // The tour has shown its end message since the last set-up.
    bool tourOver() const { return m_tourOver; }
    // Tells a listening reader of the numbers changed since, as the recount after the end's message.
    void sendNotices();

private:
    // Says where the tour stands with the news first, in one utterance.
    void tellAs(const QString& news);
    // The knight's square, and the one it left, read as where the tour stands now.
    void markTold();
    void describe(int square, bool visited);
    QString tourStatus() const;

    Board& m_board;
    Announcement* m_announcement;
    // What each square's accessible name was last built from: its number and whether it was visited.
    struct Described {
        QString number;
        bool visited = false;
        bool knight = false;
    };
    std::array<Described, kSquareCount> m_described{};
    // Where the tour stands, as the tour last drew it.
    Square m_knight;
    int m_moveCount = 0;
    int m_toldSquare = -1;  // the square whose name says where the tour stood when told
    QString m_toldStatus;
    bool m_tourOver = false;
    bool m_behind = true;
    QElapsedTimer m_told;
    QTimer m_pace;
};

}  // namespace tovrek
