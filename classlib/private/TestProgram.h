// Private to the test kit: what the main of every test program calls.
#pragma once

namespace testkit::detail {

// The journal records and the test kit's host answers: modal forms and
// boxes from the queues, timers only on Tick, no real sleeps or sound.
void BecomeTestProgram();

}  // namespace testkit::detail
