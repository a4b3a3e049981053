// The three-in-line game's main form: the board on the left, the side panel
// on the right, the level's background behind both. It applies what the
// rules (Moves.h, Cascade.h, LevelProgress.h, Questions.h) decide, through
// the GameHost interface.
#pragma once

#include "BoardDrawing.h"
#include "BoardModel.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "GameHost.h"
#include "MediaPlayer.h"
#include "StdCtrls.h"

namespace trevast {

// The form plays the game it is given: its handlers hand that state to the
// rules, and the board it draws is that state's.
class TForm5 : public cl::TForm, public GameHost {
public:
    explicit TForm5(TrevastState& game);

    cl::TPaintBox* PaintBox1;      // the board
    cl::TImage* Image5;            // the level's background, behind everything
    cl::TImage* Image1;            // the banner over the board
    cl::TLabel* Label4;            // "Level " + number
    cl::TLabel* Label5;            // "Levels complete: " + count
    cl::TImage* Image2;            // beside the cells with background left
    cl::TImage* Image3;            // the bomb: a click uses one
    cl::TImage* Image4;            // beside the questions answered
    cl::TStaticText* StaticText1;  // cells with background left
    cl::TStaticText* StaticText2;  // bombs in stock
    cl::TStaticText* StaticText3;  // questions answered in the game
    cl::TLabel* Label1;            // "Buy more bomb"
    cl::TLabel* Label2;            // the funds
    cl::TLabel* TimeText;
    cl::TLabel* TimeBox;
    cl::TLabel* ScoreText;
    cl::TLabel* ScoreBox;
    cl::TSpeedButton* Rules;
    cl::TSpeedButton* FinishButton;
    cl::TLabel* Label6;  // "GAME OVER"
    cl::TMemo* Memo1;    // the high-score table
    cl::TBitBtn* CloseButton;
    cl::TMediaPlayer MediaPlayer1;  // never opened: the game plays no sound
    cl::TTimer Timer1;

    BoardPictures Pictures;

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void PaintBox1MouseDown(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void PaintBox1MouseUp(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void PaintBox1Paint(cl::TObject* sender);
    void Timer1Timer(cl::TObject* sender);
    void Label1Click(cl::TObject* sender);
    void Image3Click(cl::TObject* sender);
    void RulesClick(cl::TObject* sender);
    void FinishButtonClick(cl::TObject* sender);
    void CloseButtonClick(cl::TObject* sender);

    // ---- GameHost -----------------------------------------------------------------
    void RedrawBoard(bool skipFalling) override;
    void RedrawCells(int x1, int y1, int x2, int y2) override;
    void DrawPieceAt(int32_t code, int px, int py) override;
    void ShowBoard() override;
    void AskQuestion(int x, int y) override;
    void ShowScore(int32_t score) override;
    void ShowCounts(const PanelCounts& counts) override;
    void ShowTime(const cl::String& text) override;
    bool Confirm(const cl::String& text) override;
    void Warn(const cl::String& text) override;
    void MinimizeApplication() override;
    void RestoreApplication() override;
    bool RunTrainer(const cl::String& program, const cl::String& arguments) override;
    void LayOutLevel() override;
    void ShowLevelLabels(int32_t levelNumber, int32_t levelsComplete) override;
    void ShowLevelEnd(const cl::String& statistics) override;
    void ShowNewBackground(int k) override;
    void ShowGameOver() override;

    // The side panel's and the board's controls while the game is played.
    void ShowPlayControls(bool shown);
    // The banner picture over the upper half of the board.
    void ShowBanner(const char* fileName);

private:
    TrevastState& game_;

    void CreateSidePanel();
    void CreateGameOverControls();
    void WireEvents();
    void PlaceSidePanel();
    void PlaceBackground();
    void LoadLevelPictures();
    void LoadBackground(const cl::String& fileName);
    // The background under the board, and a new board bitmap.
    void MakeLevelBitmaps();
};

extern TForm5* Form5;

// The game's state (see BoardModel.h); the main block gives it to the form.
extern TrevastState Game;

// The program: the application's title, the main form, then the rules box.
void MainBlock();

}  // namespace trevast
