// Times the three-in-line game's hot paths and prints their medians. Run by
// hand after changes to the engine or the drawing:
//   trevast_benchmark [runs]
// 1. One resolution pass on the 12 x 12 board (level 16) that clears a line,
//    lets the pieces fall and refills, with the drawing going nowhere and no
//    sleeps.
// 2. A full redraw of the 12 x 12 board at cell size 85 (a 1280 x 1024
//    screen) into the board bitmap, a tile and a piece in every cell.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "BoardDrawing.h"
#include "Cascade.h"
#include "Host.h"
#include "LevelProgress.h"

namespace {

using namespace trevast;

// Sleeps take no time here; nothing else is asked for.
class NoSleepHost final : public cl::Host {
public:
    int ShowBox(const cl::BoxCall&) override { return 1; }
    void RunModal(cl::TForm&) override {}
    void RunMainLoop() override {}
    void SetMinimized(bool) override {}
    void Sleep(int) override {}
    bool StartProgram(const cl::String&, const std::vector<cl::String>&, const cl::String&) override { return false; }
    void OpenWithDesktop(const cl::String&) override {}
    std::unique_ptr<cl::Clock> MakeClock(std::function<void()>) override { return nullptr; }
    std::unique_ptr<cl::media::Backend> MakeSoundOutput() override { return nullptr; }
};

// The drawing and the window go nowhere.
class NowhereHost final : public GameHost {
public:
    explicit NowhereHost(TrevastState& s) : s_(s) {}
    void RedrawBoard(bool) override {}
    void RedrawCells(int, int, int, int) override {}
    void DrawPieceAt(int32_t, int, int) override {}
    void ShowBoard() override {}
    void AskQuestion(int, int) override { s_.AskedThisMove = true; }
    void ShowScore(int32_t) override {}
    void ShowCounts(const PanelCounts&) override {}
    void ShowTime(const cl::String&) override {}
    bool Confirm(const cl::String&) override { return false; }
    void Warn(const cl::String&) override {}
    void MinimizeApplication() override {}
    void RestoreApplication() override {}
    bool RunTrainer(const cl::String&, const cl::String&) override { return false; }
    void LayOutLevel() override { s_.CellSize = 85; }
    void ShowLevelLabels(int32_t, int32_t) override {}
    void ShowLevelEnd(const cl::String&) override {}
    void ShowNewBackground(int) override {}
    void ShowGameOver() override {}

private:
    TrevastState& s_;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <class Prepare, class Work>
double MedianMicroseconds(int runs, Prepare prepare, Work work) {
    std::vector<double> us;
    for (int i = 0; i < runs; ++i) {
        prepare(i);
        const auto start = std::chrono::steady_clock::now();
        work();
        const auto end = std::chrono::steady_clock::now();
        us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    return Median(us);
}

void Fill(cl::TBitmap& bitmap, int side, cl::TColor colour) {
    bitmap.SetSize(side, side);
    bitmap.Canvas().Brush.Color = colour;
    bitmap.Canvas().FillRect(cl::Rect(0, 0, side, side));
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (runs < 1) {
        std::fprintf(stderr, "usage: trevast_benchmark [runs]\n");
        return 2;
    }
    NoSleepHost machine;
    cl::SetHost(&machine);

    TrevastState s;
    BuildLevelShapes(s.LevelShapes);
    s.CurrentLevel = 16;
    NowhereHost host(s);
    TrevastState start;
    const double pass = MedianMicroseconds(
        runs,
        [&](int i) {
            cl::RandSeed(static_cast<uint32_t>(i + 1));
            if (i == 0) {
                SetupLevel(s, host);
                start = s;
            }
            s = start;
            for (int x = 3; x <= 5; ++x) s.Board[x][12] = 107;  // a line at the bottom
            s.AskedThisMove = false;
        },
        [&] { ResolveBoard(s, host, false); });
    std::printf("ResolveBoard, 12 x 12 with a line, falls and refill: median %.1f us over %d runs\n", pass, runs);

    BoardPictures p;
    Fill(p.TileBitmap, 120, 0x808080);
    for (cl::TBitmap& piece : p.PieceBitmaps) Fill(piece, 56, 0x00FFFF), piece.Transparent = true;
    for (cl::TBitmap& colour : p.ColourBitmaps) {
        Fill(colour, 56, 0x0000FF);
        colour.Canvas().SetPixel(0, 0, 0xFF00FF);
        colour.Transparent = true;
    }
    Fill(p.PictureBitmap, 12 * 85, 0x336699);
    p.BoardBitmap.SetSize(12 * 85, 12 * 85);
    s = start;
    s.CellSize = 85;
    PrepareScaledTile(p, s.CellSize);
    const double redraw = MedianMicroseconds(
        std::max(50, runs / 10), [](int) {}, [&] { RedrawBoard(s, p, false); });
    std::printf("RedrawBoard, 12 x 12 at 85 px, tile and piece in every cell: median %.2f ms\n", redraw / 1000);
    return 0;
}
