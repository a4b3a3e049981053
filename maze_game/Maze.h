// The maze game's main form: the maze view on the left, the side panel on
// the right, and the game's state. Start-up, the clicks, keys and buttons
// that move the hero, the exit button and the rules button live here; the
// encounters, questions and the game over have units of their own.
#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "MazeDrawing.h"
#include "MazeModel.h"
#include "MazeWalk.h"
#include "MediaPlayer.h"
#include "StdCtrls.h"

namespace wimbrel {

class TForm5 : public cl::TForm {
public:
    TForm5();

    cl::TPaintBox* PaintBox1;  // the maze view or the map
    cl::TLabel* ScoreText;
    cl::TLabel* ScoreBox;
    cl::TSpeedButton* UpButton;
    cl::TSpeedButton* LeftButton;
    cl::TSpeedButton* DownButton;
    cl::TSpeedButton* RightButton;
    cl::TSpeedButton* URButton;
    cl::TSpeedButton* ULButton;
    cl::TSpeedButton* DLButton;
    cl::TSpeedButton* DRButton;
    cl::TImage* Image1;            // the happy face between the direction buttons
    cl::TImage* Image2;            // beside the items picked
    cl::TImage* Image3;            // beside the animals beaten
    cl::TImage* Image4;            // beside the doors opened
    cl::TStaticText* StaticText1;  // items picked
    cl::TStaticText* StaticText2;  // animals beaten
    cl::TStaticText* StaticText3;  // doors opened
    cl::TEdit* Edit1;              // the key sink, kept out of sight with the focus
    cl::TLabel* TimeText;
    cl::TLabel* TimeBox;
    cl::TLabel* HealthText;
    cl::TPaintBox* PaintBox4;  // the health bar
    cl::TMemo* Memo1;          // the high-score table
    cl::TBitBtn* CloseButton;
    cl::TSpeedButton* FinishButton;
    cl::TSpeedButton* Rules;
    cl::TLabel* Label1;  // how to switch to the map and back
    cl::TLabel* Label6;  // "GAME OVER"
    cl::TMediaPlayer MediaPlayer1;
    cl::TTimer Timer1;

    CellPictures Pictures;

    void FormCreate(cl::TObject* sender);
    void FormShow(cl::TObject* sender);
    void PaintBox1MouseDown(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void PaintBox1MouseUp(cl::TObject* sender, cl::TMouseButton button, cl::TShiftState shift, int x, int y);
    void PaintBox1Paint(cl::TObject* sender);
    void PaintBox4Paint(cl::TObject* sender);
    void Edit1KeyDown(cl::TObject* sender, uint16_t& key, cl::TShiftState shift);
    void Timer1Timer(cl::TObject* sender);
    void FinishButtonClick(cl::TObject* sender);
    void RulesClick(cl::TObject* sender);
    void CloseButtonClick(cl::TObject* sender);

    // Presses a direction button: a click on the hero's neighbour dx, dy.
    void DirectionClick(int dx, int dy);

    // PaintBox1 sized and centred for the current maze.
    void LayOutMazeView();
    void ShowScore();
    // The three counters of the side panel, from the state.
    void ShowCounters();
    // The side panel's and the view's controls while the game is played.
    void ShowPlayControls(bool shown);
    // The cell pictures and the side panel's images that are present.
    void LoadPictures();

private:
    void CreateSidePanel();
    void CreateGameOverControls();
    void WireEvents();
    void PlaceSidePanel();
    void Walk(ClickKind kind);
};

extern TForm5* Form5;

// The game's state (see MazeModel.h); a new game is `Game = {}`.
extern MazeState Game;

// "Press 'Ctrl' to view the map of explored maze." and its counterpart.
extern const cl::String MapHint;
extern const cl::String ContinueHint;

// The program: the application's title, the main form, then the rules box.
void MainBlock();

}  // namespace wimbrel
