// The programs of the suite, one row each. This is the one list of them:
// the build adds each source folder, the asset generator voices each
// program's files, and the asset test and the install test check each
// program's files, all from these rows, so a new program is covered by
// naming it here once. QuietStart is for the tests that start each program.
// Plain C++ (no Qt). The build reads the first three fields of each row (the
// three quoted names): keep them as plain string literals at the start of
// the row's first line.
#pragma once

#include <array>
#include <span>

#include "AssetNames.h"

namespace common {

enum class ProgramKind { Launcher, Game, Trainer };

struct SuiteProgram {
    const char* Source;  // its source folder in the repository
    const char* Folder;  // its folder in the suite folder; "." is the suite folder itself
    const char* Exe;     // its executable's file name in Folder
    ProgramKind Kind;
    // The arguments of a start that shows its main window without sound,
    // as its callers start it.
    const char* QuietStart;
    // The voice files it plays, in Folder's "Sounds" (AssetNames.h).
    std::span<const char* const> Voices;
};

inline constexpr auto SuitePrograms = std::to_array<SuiteProgram>({
    {"lcm_gcf_trainer", "Dovrane", "Dovrane.exe", ProgramKind::Trainer, "LCM 0 NOSOUND", assets::dovrane::Voices},
    {"fractions_trainer", "Pellix", "Pellix.exe", ProgramKind::Trainer, "0 NOSOUND", assets::pellix::Voices},
    {"signed_numbers_trainer", "Sarnoth", "Sarnoth.exe", ProgramKind::Trainer, "0 NOSOUND", assets::sarnoth::Voices},
    {"maze_game", "Wimbrel", "Wimbrel.exe", ProgramKind::Game, "Dovrane\\Dovrane.exe LCM NOSOUND OPEN", {}},
    {"three_in_line_game", "Trevast", "Trevast.exe", ProgramKind::Game, "Dovrane\\Dovrane.exe LCM NOSOUND OPEN", {}},
    {"launcher", ".", "Zentivo.exe", ProgramKind::Launcher, "", {}},
});

}  // namespace common
