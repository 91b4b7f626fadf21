#pragma once
// A TourView that remembers what the window would have been told, and a tour set up with it.

#include <sstream>
#include <string>
#include <vector>

#include "engine/drawing.h"
#include "engine/settings.h"
#include "engine/squares.h"
#include "engine/tour.h"
#include "tests/support/scripted_random.h"

namespace tovrek::testing {

class RecordingView : public TourView {
public:
    std::vector<std::string> calls;  // one line per call, in order
    std::string moveList;
    std::string numbers[kSquareCount];
    bool visited[kSquareCount] = {};  // as the last number or fill of the square told it
    bool fillVisible[kSquareCount] = {};
    int greenOfFill[kSquareCount] = {};
    int markerSquare = -1;
    bool recordNumbers = false;  // showNumber floods the call list, so it is left out unless asked

    void showNumber(Square square, const std::string& number, bool isVisited) override
    {
        numbers[square.index()] = number;
        visited[square.index()] = isVisited;
        if (recordNumbers)
            calls.push_back("Number " + squareName(square) + " " + number);
    }
    void clearMoveList() override
    {
        moveList.clear();
        calls.push_back("ClearMoveList");
    }
    void appendMove(Square to, int move) override
    {
        moveList += moveEntry(to.row, to.col);
        calls.push_back("AppendMove " + squareName(to) + " " + std::to_string(move));
    }
    void markVisited(Square square, int move) override
    {
        fillVisible[square.index()] = true;
        greenOfFill[square.index()] = fillGreen(move);
        visited[square.index()] = true;
        calls.push_back("MarkVisited " + squareName(square) + " " + std::to_string(move));
    }
    void unmarkVisited(Square square) override
    {
        fillVisible[square.index()] = false;
        calls.push_back("UnmarkVisited " + squareName(square));
    }
    void moveKnight(Square to) override
    {
        markerSquare = to.index();
        calls.push_back("MoveKnight " + squareName(to));
    }

    // Whether some call line starts with the prefix.
    bool called(const std::string& prefix) const
    {
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
};

// A tour with its recorder and random source, set up as the program starts it.
struct TourFixture {
    RecordingView view;
    ScriptedRandom random;
    Tour tour{view, random};

    explicit TourFixture(Square start = kDefaultStart) { tour.restart(start); }

    // The board's numbers as eight lines of eight space-separated texts, rank 8 first.
    std::string numberBoard() const
    {
        std::ostringstream out;
        for (int row = 0; row < kBoardSize; ++row) {
            for (int col = 0; col < kBoardSize; ++col)
                out << (col ? " " : "") << view.numbers[squareIndex(row, col)];
            out << "\n";
        }
        return out.str();
    }
};

// Eight lines of eight numbers, as numberBoard writes them.
inline std::string boardText(std::initializer_list<const char*> rows)
{
    std::string out;
    for (const char* row : rows)
        out += std::string(row) + "\n";
    return out;
}

// The numbers once every square is visited, for a tour from A1: 0 except the half on B3 and C2.
inline const std::string kEveryoneVisitedFromA1 = boardText({"0 0 0 0 0 0 0 0",    //
                                                             "0 0 0 0 0 0 0 0",    //
                                                             "0 0 0 0 0 0 0 0",    //
                                                             "0 0 0 0 0 0 0 0",    //
                                                             "0 0 0 0 0 0 0 0",    //
                                                             "0 0.5 0 0 0 0 0 0",  //
                                                             "0 0 0.5 0 0 0 0 0",  //
                                                             "0 0 0 0 0 0 0 0"});

}  // namespace tovrek::testing
