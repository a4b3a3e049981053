#include "Encounters.h"

#include <functional>

#include "AssetNames.h"
#include "Forms.h"
#include "GameOver.h"
#include "Maze.h"
#include "MazePlay.h"
#include "Questions.h"

namespace wimbrel {

namespace sounds = assets::wimbrel;

const cl::String LevelCompleteText = "Congratulations! Level is complete! Time bonus is ";
const cl::String DoorQuestionText =
    "The door is locked. To open this door You have to answer to a simple question. Ask the question?";
const cl::String BeEatenText = "Do you want to be eaten?";
const cl::String BeEatenCaption = "Question";
const cl::String MovedText = "Now You will be moved to the start of this level.";
const cl::String MovedCaption = "Information";

namespace {

bool HiddenMode() { return IsHiddenMazeMode(cl::ParamStr(4)); }

// The penalty of a wrong answer, with the game still minimised. When it
// takes the last health the window is restored and the game is over: true.
bool PenaltyEndsGame() {
    const bool over = PenaltyEndsGame(Game);
    Form5->PaintBox4->Repaint();
    if (!over) return false;
    cl::Application->Restore();
    ShowGameOver();
    return true;
}

// The question, asked with the game minimised: a right answer earns the
// reward and the counters show it; a wrong one undoes what `wrong` says
// and costs the penalty. The window comes back unless the game ended: true.
bool AskMinimised(const std::function<void()>& reward, const std::function<void()>& wrong = {}) {
    cl::Application->Minimize();
    if (AskTrainer()) {
        reward();
        Form5->ShowCounters();
    } else {
        if (wrong) wrong();
        if (PenaltyEndsGame()) return true;
    }
    cl::Application->Restore();
    return false;
}

bool WantsToBeEaten() {
    PlaySoundFile(sounds::BeEatenSound);
    return cl::Application->MessageBox(BeEatenText, BeEatenCaption, cl::MB_YESNO | cl::MB_ICONQUESTION) == cl::IDYES;
}

// Health and points lost; the hero starts the level again, unless that was
// the last health: then the game is over and the result true.
bool Eaten() {
    if (PenaltyEndsGame(Game)) {
        ShowGameOver();
        return true;
    }
    PlaySoundFile(sounds::MovedSound);
    cl::Application->MessageBox(MovedText, MovedCaption, cl::MB_OK | cl::MB_ICONINFORMATION);
    ReturnToStart(Game);
    Form5->PaintBox4->Repaint();
    return false;
}

// The animal that stepped onto the hero from `before`; true when the game
// ended.
bool AnimalAttacks(int index, const MazeObject& before) {
    Game.TimerPaused = true;
    if (WantsToBeEaten()) {
        Game.MazeAnimals[index] = before;
        if (Eaten()) return true;
    } else if (AskMinimised([index] { BeatAttacker(Game, index); },
                            [index, &before] { Game.MazeAnimals[index] = before; })) {
        return true;
    }
    Game.TimerPaused = false;
    return false;
}

}  // namespace

void ExitReached() {
    const int32_t bonus = TimeBonus(Game, HiddenMode());
    PlaySoundFile(sounds::LevelCompleteSound);
    cl::MessageDlg(LevelCompleteText + cl::IntToStr(bonus), cl::mtInformation, cl::mbOK);
    if (FinishLevelEndsGame(Game, bonus)) {
        ShowGameOver();
        return;
    }
    Form5->LayOutMazeView();
    Form5->TimeText->SetCaption("Time on " + cl::IntToStr(MazeLevel(Game.MazeSize)) + " level:");
    GenerateMaze(Game, HiddenMode(), Form5->PaintBox1->Width(), Form5->PaintBox1->Height());
}

void DoorApproached(int x, int y) {
    PlaySoundFile(sounds::DoorLockedSound);
    if (cl::MessageDlg(DoorQuestionText, cl::mtConfirmation, cl::mbOKCancel) != cl::mrOk) return;
    PlaySoundFile(sounds::DoorbellSound);
    AskMinimised([x, y] {
        PlaySoundFile(sounds::DoorOpenedSound);
        OpenDoor(Game, x, y);
    });
}

void ItemReached() {
    PlaySoundFile(sounds::ItemPickedSound);
    const uint8_t kind = PickUpItem(Game);
    Form5->ShowCounters();
    if (kind == FirstAid) Form5->PaintBox4->Repaint();
}

void AnimalApproached(int x, int y) {
    if (WantsToBeEaten()) {
        Eaten();
        return;
    }
    AskMinimised([x, y] { BeatAnimal(Game, x, y); });
}

void ClockTick() {
    if (!ClockRuns(Game)) return;
    const int32_t animals = Game.AnimalCount;
    for (int i = 1; i <= animals; ++i) {
        const MazeObject before = Game.MazeAnimals[i];
        StepAnimal(Game, i);
        const MazeObject& now = Game.MazeAnimals[i];
        if (now.x == Game.HeroX && now.y == Game.HeroY && AnimalAttacks(i, before)) return;
    }
    MarkAnimals(Game);
    CountSecond(Game);
    Form5->TimeBox->SetCaption(ClockText(Game.LevelSeconds));
    Form5->PaintBox1->Repaint();
}

}  // namespace wimbrel
