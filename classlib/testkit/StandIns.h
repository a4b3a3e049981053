// The one stand-in program that tests start wherever they need a real
// process, and what it recorded.
#pragma once

#include <vector>

#include "Runtime.h"
#include "StandInRecord.h"

namespace testkit {

using cl::String;

// One small real program stands in wherever a test starts a program for
// real (a game, a trainer, a program of the layer, any child): it records
// each start beside itself and does what the plan beside it says
// (StandInRecord.h).
using StandInPlan = standin::Plan;
using StandInStart = standin::Start;
// Puts the stand-in at `program` (made executable, its folder made) with this plan beside it.
void InstallStandIn(const String& program, const StandInPlan& plan = {});
// A new plan for the stand-in at `program`, for its next starts.
void PlanStandIn(const String& program, const StandInPlan& plan);
// The starts the stand-in at `program` recorded, oldest first.
std::vector<StandInStart> StandInStarts(const String& program);

}  // namespace testkit
