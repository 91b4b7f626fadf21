#pragma once
// The board's accessible names and announcements. Each square's accessible name is its name, number
// and state ("B3, onward moves 5.5, free"), and the knight's square's is where the tour stands
// ("Knight on B3, onward moves 5.5, move 2"), each number as the board shows it. A step is announced
// at once; during auto-play no more often than a screen reader can finish speaking.
// The squares are the cells of an accessible table the user walks with the arrow keys, or with the
// screen reader's own table navigation; whenever the window is activated, the accessible focus
// starts again on the knight.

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

    // What the tour drew, as far as the accessible names are concerned.
    void squareShown(Square square, bool visited);
    void knightMoved(Square to);
    void moveCounted(int move);
    void tourRestarted();
    // The tour has ended: the knight's square's accessible name says where it stopped, read once
    // the end's message box has closed.
    void tourEnded();

    // Announcements of commands that show nothing a screen reader would read: auto-play switched on
    // (at its pace) or off, and a new tour. Each is announced once, with where the knight stands
    // where that has changed.
    void autoPlayStarted(int intervalMs);
    void autoPlayStopped();
    void newTourStarted();
    void announceMoves(const QStringList& squares);

    // Announces where the tour stands: at once, or, if anything changed since the last
    // announcement, no sooner than a screen reader can finish speaking it.
    void announceStatus();
    void announceStatusPaced();
    // The window has been activated: the accessible focus goes to the knight's square.
    void returnToKnight();
    // Moves the accessible focus that many rows down and columns right on the board, if it can.
    void walk(int rows, int columns);
    // The knight has moved since the last announcement.
    bool behind() const { return m_behind; }
    // The tour has shown its end message since the last set-up.
    bool tourOver() const { return m_tourOver; }
    // Sends the accessible events of the numbers changed since, as after the end's message box.
    void sendNotices();

private:
    // Announces where the tour stands with the news first, in one announcement.
    void announceStatusAfter(const QString& news);
    // Gives the knight's square, and the one it left, the accessible names of where the tour stands
    // now.
    void markAnnounced();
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
    int m_announcedSquare = -1;  // the square whose name says where the tour stood when last announced
    QString m_announcedStatus;
    bool m_tourOver = false;
    bool m_behind = true;
    QElapsedTimer m_sinceAnnouncement;
    QTimer m_pace;
};

}  // namespace tovrek
