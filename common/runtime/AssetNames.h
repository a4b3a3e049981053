// The asset files each program of the suite reads from its folders. The
// asset generator makes exactly these files and the asset test checks them,
// so a program that loads a file by one of these names finds it installed.
// Plain C++ (no Qt): program code may include it.
#pragma once

#include <array>

namespace assets {

// A picture file with the pixel size the program draws it at.
struct PictureFile {
    const char* name;
    int width;
    int height;
};

// --- Maze game (folder "Wimbrel") -------------------------------------------
namespace wimbrel {

inline constexpr const char* Folder = "Wimbrel";
inline constexpr int CellPixels = 80;

inline constexpr const char* Road = "Road.bmp";
inline constexpr const char* Brick = "Brick.bmp";
inline constexpr const char* Enter = "Enter.bmp";
inline constexpr const char* Exit = "Exit.bmp";
inline constexpr const char* Door = "Door.bmp";
inline constexpr const char* Gold = "Gold.bmp";
inline constexpr const char* Money = "Money.bmp";
inline constexpr const char* Diamond = "Diamond.bmp";
inline constexpr const char* Torch = "Torch.bmp";
inline constexpr const char* FirstAid = "FirstAid.bmp";
inline constexpr const char* Hare = "Hare.bmp";
inline constexpr const char* Wolf = "Wolf.bmp";
inline constexpr const char* Fox = "Fox.bmp";
inline constexpr const char* Bear = "Bear.bmp";
inline constexpr const char* Me = "Me.bmp";  // the hero Tumbul
inline constexpr const char* Outside = "Outside.bmp";
inline constexpr const char* HappyFace = "happy_face.bmp";

// The sixteen cell pictures (CellPixels square), in the order the game
// creates and loads them.
inline constexpr std::array<const char*, 16> CellPictures = {Road,  Brick,    Enter, Exit, Door, Gold, Money, Diamond,
                                                             Torch, FirstAid, Hare,  Wolf, Fox,  Bear, Me,    Outside};

// Side panel: the face between the direction buttons (shown stretched to
// 35 x 35, so drawn larger) and the three counter pictures (cell pictures).
inline constexpr int HappyFacePixels = 80;
inline constexpr std::array<const char*, 4> SidePanelPictures = {HappyFace, Money, Bear, Door};

inline constexpr const char* DoorbellSound = "Doorbell.wav";
inline constexpr const char* DoorOpenedSound = "Door.wav";
inline constexpr const char* DoorLockedSound = "LockDoor.wav";
inline constexpr const char* BeEatenSound = "Be_eaten.wav";
inline constexpr const char* MovedSound = "Moved.wav";
inline constexpr const char* ItemPickedSound = "SF023_SS01.WAV";
inline constexpr const char* LevelCompleteSound = "TREVAST1_SS01.WAV";

inline constexpr std::array<const char*, 7> Sounds = {DoorbellSound, DoorOpenedSound, DoorLockedSound,   BeEatenSound,
                                                      MovedSound,    ItemPickedSound, LevelCompleteSound};

}  // namespace wimbrel

// --- Three-in-line game (folder "Trevast") ----------------------------------
namespace trevast {

inline constexpr const char* Folder = "Trevast";

// One set of piece pictures; every picture of a set is PieceSize square and
// is drawn transparently (its top-left pixel's colour is left out).
struct PieceSet {
    int pieceSize;
    const char* unknownSign;
    const char* regularBomb;
    const char* nuclearBomb;
    const char* colourBombOverlay;
    const char* timePiece;
    std::array<const char*, 9> colours;  // colours 1..9: red .. brown
};

// Cells of 60 pixels and more (the tile inside a cell is CellSize - 4).
inline constexpr PieceSet LargeSet = {56,
                                      "Unknown1.bmp",
                                      "Bomb1.bmp",
                                      "Bomb3.bmp",
                                      "Bomb_.bmp",
                                      "Time1.bmp",
                                      {"Red1.bmp", "Green1.bmp", "Blue1.bmp", "Yellow1.bmp", "Purple1.bmp",
                                       "Olive1.bmp", "Aqua1.bmp", "Pink1.bmp", "Brown1.bmp"}};

// Cells under 60 pixels; the colour bomb reuses the small regular bomb.
inline constexpr PieceSet SmallSet = {40,
                                      "Unknown2.bmp",
                                      "Bomb2.bmp",
                                      "Bomb4.bmp",
                                      "Bomb2.bmp",
                                      "Time2.bmp",
                                      {"Red2.bmp", "Green2.bmp", "Blue2.bmp", "Yellow2.bmp", "Purple2.bmp",
                                       "Olive2.bmp", "Aqua2.bmp", "Pink2.bmp", "Brown2.bmp"}};

inline constexpr int SmallSetBelowCellSize = 60;

// The tile is drawn scaled to the cell; the banners are stretched over the
// board at a width : height of 3 : 1.
inline constexpr PictureFile Tile = {"Full.bmp", 120, 120};
inline constexpr PictureFile LevelBanner = {"Level.bmp", 600, 200};
inline constexpr PictureFile GameOverBanner = {"GameOver.bmp", 600, 200};

inline constexpr int BackgroundWidth = 1280;
inline constexpr int BackgroundHeight = 960;
inline constexpr std::array<const char*, 10> Backgrounds = {"Level0.jpg", "Level1.jpg", "Level2.jpg", "Level3.jpg",
                                                            "Level4.jpg", "Level5.jpg", "Level6.jpg", "Level7.jpg",
                                                            "Level8.jpg", "Level9.jpg"};

}  // namespace trevast

// --- Launcher (the suite folder itself) -------------------------------------
namespace zentivo {

inline constexpr const char* Folder = ".";

// Game pictures are shown stretched to 180 x 180; the logo is 128 x 128.
inline constexpr PictureFile OpenMazeGame = {"Tumbul_open.bmp", 180, 180};
inline constexpr PictureFile HiddenMazeGame = {"Tumbul_hidden.bmp", 180, 180};
inline constexpr PictureFile ThreeInLineGame = {"Three_in_line.bmp", 180, 180};
inline constexpr PictureFile Logo = {"Logo.bmp", 128, 128};

inline constexpr std::array<PictureFile, 4> Pictures = {OpenMazeGame, HiddenMazeGame, ThreeInLineGame, Logo};

}  // namespace zentivo

// --- Trainers' voice files (each in its folder's "Sounds") ------------------
// A list's size follows from its names: a voice is added by its name alone.
namespace dovrane {
inline constexpr const char* Folder = "Dovrane";
inline constexpr auto Voices = std::to_array<const char*>(
    {"Step1.wav",         "Step2_1.wav",         "Step2_2.wav",      "Step2_3.wav",       "Step3_1.wav",
     "Step3_2.wav",       "Step3_3.wav",         "OnlyDigits.wav",   "NotPrime.wav",      "NotFactor.wav",
     "ExistedFactor.wav", "NotCommonFactor.wav", "ChooseFactor.wav", "ChooseFactor1.wav", "OnlyGCF1.wav",
     "OnlyGCF2.wav",      "OnlyLCM1.wav",        "OnlyLCM2.wav",     "OnlyLCM3.wav",      "OnlyLCM4.wav",
     "OnlyLCM5.wav",      "OnlyLCM6.wav",        "FoundLCM.wav",     "FoundGCF.wav"});
}  // namespace dovrane

namespace pellix {
inline constexpr const char* Folder = "Pellix";
inline constexpr auto Voices = std::to_array<const char*>(
    {"Step1.wav", "Step2.wav", "Step3.wav", "Step4.wav", "Denom1.wav", "Factor1.wav", "Num1.wav", "Num2.wav",
     "Num3.wav", "Num4.wav", "Num5.wav", "FoundSum.wav", "OnlyDigits.wav"});
}  // namespace pellix

namespace sarnoth {
inline constexpr const char* Folder = "Sarnoth";
inline constexpr auto Voices = std::to_array<const char*>(
    {"Step1.wav",  "Step1_10.wav", "Step1_14.wav", "Remove.wav",  "Step2_.wav",     "Step3A.wav",
     "Step3S.wav", "Step3M.wav",   "Step3D.wav",   "Step4.wav",   "OnlyDigits.wav", "Sorry1.wav",
     "Sorry2.wav", "Sorry3.wav",   "Sorry4.wav",   "Sorry5.wav",  "Sorry6.wav",     "Sorry7.wav",
     "Sorry8.wav", "Sorry9.wav",   "Sorry21.wav",  "Sorry22.wav", "Return.wav"});
}  // namespace sarnoth

// Sub-folder names inside a program's folder.
inline constexpr const char* ImagesFolder = "Images";
inline constexpr const char* SoundsFolder = "Sounds";

}  // namespace assets
