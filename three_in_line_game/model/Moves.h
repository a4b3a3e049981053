// The player's side of the board: selecting a cell, swapping it with a
// neighbour (and back when no line forms), setting off bombs and the other
// special pieces, and buying and using bombs. Every action ends in the
// cascade.
#pragma once

#include "BoardModel.h"
#include "GameHost.h"

namespace trevast {

extern const cl::String UnknownElementQuestion;
extern const cl::String NoFundsWarning;
extern const cl::String SelectCellWarning;
extern const cl::String NoBombWarning;

constexpr int SwapFrames = 6;
constexpr int SwapFrameSleep = 30 / 5;
constexpr uint8_t BombPrice = 10;  // dimes

// A press on the board: a new move, which may ask one question.
void PressOnBoard(TrevastState& s);

// A release of any button at pixel (px, py) of the board. Only a release on
// a shape cell of the board acts.
void ReleaseOnBoard(TrevastState& s, GameHost& host, int px, int py);

// Acts on a clicked cell by its kind and runs the cascade. True when the
// click may go on (a plain piece that stays selected, a target that may be
// swapped), false when the cell acted.
bool ActivateCell(TrevastState& s, GameHost& host, int x, int y);

// Slides the pieces of two cells into each other's places and exchanges
// them; each cell keeps its background.
void SwapCells(TrevastState& s, GameHost& host, CellPos a, CellPos b);

// "Buy more bomb": one bomb for $1.00, or the warning.
void BuyBomb(TrevastState& s, GameHost& host);

// The side panel's bomb: a bought bomb on the selected plain piece, set off
// at once.
void UseBomb(TrevastState& s, GameHost& host);

}  // namespace trevast
