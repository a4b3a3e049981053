#include "StandIns.h"

#include <filesystem>
#include <stdexcept>

namespace testkit {

namespace fs = std::filesystem;

void InstallStandIn(const String& program, const StandInPlan& plan) {
    const fs::path target(cl::NativePath(program));
    fs::create_directories(target.parent_path());
    fs::copy_file(TESTKIT_STAND_IN, target, fs::copy_options::overwrite_existing);
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::add);
    PlanStandIn(program, plan);
}

void PlanStandIn(const String& program, const StandInPlan& plan) {
    if (!standin::WritePlan(cl::ExtractFilePath(cl::NativePath(program)), plan))
        throw std::runtime_error("cannot write the stand-in's plan beside " + program);
}

std::vector<StandInStart> StandInStarts(const String& program) {
    return standin::ReadStarts(cl::ExtractFilePath(cl::NativePath(program)) + standin::RecordFileName);
}

}  // namespace testkit
