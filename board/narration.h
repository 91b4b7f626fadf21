#pragma once
// What a screen reader hears of the board. Each square reads as its name, number and state
// ("B3, 5.5, free"); the knight's square, the squares' table's current cell, first says where the
// tour stands ("Knight on B3, move 2"). A step tells the reader at once; during auto-play it is told
// no more often than a listener can follow.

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
    // The tour has ended: the reader hears where the knight stopped.
    void tourEnded();

    // The commands a listener would not otherwise hear taken: auto-play switched on (at its pace)
    // or off, and a new tour. Each is said once, with where the knight stands where that is news.
    void autoPlayStarted(int intervalMs);
    void autoPlayStopped();
    void newTourStarted(bool paced);
    void sayMoves(const QStringList& squares);

    // Tells the reader where the tour stands, if anything changed since it was last told: at once,
    // or no sooner than a listener can follow.
    void tell();
    void tellPaced();
    // The knight has moved since the reader was last told.
    bool behind() const { return m_behind; }
    // The tour has shown its end message since the last set-up.
    bool tourOver() const { return m_tourOver; }
    // Tells a listening reader of the numbers changed since, as the recount after the end's message.
    void sendNotices();

private:
    // Tells where the tour stands with the news first, in one utterance: as the knight's square,
    // where the knight stands on another square than last told, else as an announcement.
    void tellWithNews(const QString& news);
    void tellAs(const QString& news);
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
