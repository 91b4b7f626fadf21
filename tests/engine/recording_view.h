#pragma once
// A TourView that remembers what the window would have been told, and a random source that hands
// out the numbers a test asks for.

#include <sstream>
#include <string>
#include <vector>

#include "drawing.h"
#include "scripted_random.h"
#include "squares.h"
#include "tour.h"

namespace tovrek::testing {

class RecordingView : public TourView {
public:
    std::vector<std::string> calls;  // one line per call, in order
    std::string moveList;
    std::string numbers[kSquareCount];
    bool visited[kSquareCount] = {};  // as the last number or fill of the square told it
    bool fillVisible[kSquareCount] = {};
    int fillGreen[kSquareCount] = {};
    int markerSquare = -1;
    int interval = 0;
    struct Shown {
        std::string text;
        MessageIcon icon;
        int markerSquare;      // where the marker stood when the box opened
        std::string moveList;  // and what the list showed
        int interval;
    };
    std::vector<Shown> messages;
    bool recordNumbers = false;  // ShowNumber floods the call list, so it is left out unless asked

    void TextDas() override { calls.push_back("TextDas"); }
    void PlaceNumberLabel(int square) override { calls.push_back("Place " + std::to_string(square)); }
    void ShowNumber(int square, const std::string& text, bool isVisited) override
    {
        numbers[square] = text;
        visited[square] = isVisited;
        if (recordNumbers)
            calls.push_back("Number " + std::to_string(square) + " " + text);
    }
    void HideFill(int square) override
    {
        fillVisible[square] = false;
        calls.push_back("Hide " + std::to_string(square));
    }
    void ClearMoveList() override
    {
        moveList.clear();
        calls.push_back("ClearMoveList");
    }
    void DrawD(int row, int col) override
    {
        markerSquare = SquareIndex(row, col);
        calls.push_back("DrawD");
    }
    void DrawA(int row, int col, int moveCount) override
    {
        moveList += MoveEntry(row, col);
        const int square = SquareIndex(row, col);
        fillVisible[square] = true;
        fillGreen[square] = FillGreen(moveCount);
        visited[square] = true;
        calls.push_back("DrawA " + SquareName(row, col));
    }
    void StopAutoPlay() override
    {
        interval = 0;
        calls.push_back("StopAutoPlay");
    }
    void Message(const std::string& text, MessageIcon icon) override
    {
        messages.push_back({text, icon, markerSquare, moveList, interval});
        calls.push_back("Message " + text);
    }

    // Whether some call line starts with the prefix.
    bool Called(const std::string& prefix) const
    {
        for (const std::string& call : calls)
            if (call.rfind(prefix, 0) == 0)
                return true;
        return false;
    }
};

// A tour with its recorder, random source and settings, set up as the program starts it.
struct TourFixture {
    RecordingView view;
    ScriptedRandom random;
    Settings settings;
    Tour tour{view, random, settings};

    explicit TourFixture(Square start = kDefaultStart)
    {
        settings.start = start;
        tour.Load();
    }

    // The board's numbers as eight lines of eight space-separated texts, rank 8 first.
    std::string NumberBoard() const
    {
        std::ostringstream out;
        for (int row = 0; row < kBoardSize; ++row) {
            for (int col = 0; col < kBoardSize; ++col)
                out << (col ? " " : "") << view.numbers[SquareIndex(row, col)];
            out << "\n";
        }
        return out.str();
    }
};

// Eight lines of eight numbers, as NumberBoard writes them.
inline std::string Board(std::initializer_list<const char*> rows)
{
    std::string out;
    for (const char* row : rows)
        out += std::string(row) + "\n";
    return out;
}

// The numbers once every square is visited, for a tour from A1: 0 except the half on B3 and C2.
inline const std::string kEveryoneVisitedFromA1 = Board({"0 0 0 0 0 0 0 0",    //
                                                         "0 0 0 0 0 0 0 0",    //
                                                         "0 0 0 0 0 0 0 0",    //
                                                         "0 0 0 0 0 0 0 0",    //
                                                         "0 0 0 0 0 0 0 0",    //
                                                         "0 0.5 0 0 0 0 0 0",  //
                                                         "0 0 0.5 0 0 0 0 0",  //
                                                         "0 0 0 0 0 0 0 0"});

}  // namespace tovrek::testing
