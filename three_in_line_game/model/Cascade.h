// The rule engine: one resolution pass finds the lines, scores and clears
// them, lets the pieces fall (asking a question when a "?" falls), tops the
// "?" signs up and refills the board. Repeated passes are the cascade.
#pragma once

#include "BoardModel.h"
#include "GameHost.h"

namespace trevast {

constexpr int LineWait = 300;  // ms before the pieces fall
constexpr int FallFrames = 6;
constexpr int FrameParts = 5;  // a frame moves a fifth of the way

// The statistics of one line window of length 3..6.
struct LineWindowStats {
    int32_t six, five, four, three;
};
extern const std::array<LineWindowStats, 4> LineWindowTable;  // lengths 6, 5, 4, 3

// One pass. True when it found a line; false when it found none (pieces may
// still have fallen and been refilled, after a bomb for example). askOnFall
// asks a question whenever pieces fall, not only when a "?" falls; at most
// one question is asked per press on the board.
bool ResolveBoard(TrevastState& s, GameHost& host, bool askOnFall);

// The caller's loop after a first pass: show the score and check the level,
// until a pass finds no line.
void RunCascade(TrevastState& s, GameHost& host, bool askOnFall);

// ---- the steps of a pass, in the order ResolveBoard runs them -----------------------

// Marks every line window of equal pieces in the shape, longest first,
// scoring 10 points and counting each window. True when a line was found.
bool ScanLines(TrevastState& s);
// Marked cells lose piece and background.
void ClearMarkedCells(TrevastState& s);
// FallDepth of every cell: the empty shape cells at and below it.
void ComputeFallDepths(TrevastState& s);
bool AnythingFalls(const TrevastState& s);
bool SignFalls(const TrevastState& s);
// The falling cells that still hold a "?" lose it.
void RemoveFallingSigns(TrevastState& s);
// ms a fall frame sleeps on a board of side n.
int FallFrameSleep(int n);
// Each falling piece moves down its depth; every cell keeps its background.
void MovePieces(TrevastState& s);
// New "?" signs on empty shape cells until the level's number is reached;
// after N * N sweeps on any plain or empty cell of the square.
void TopUpSigns(TrevastState& s);
// Every empty cell of the square, bottom-up per column, gets a colour and
// the three bomb draws.
void Refill(TrevastState& s);

}  // namespace trevast
