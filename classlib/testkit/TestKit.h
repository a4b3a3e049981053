// The test kit: drives the programs in-process and headless through the
// layer's real event path. Modal forms and boxes are answered by queued
// responders; a modal opening with no responder fails the test. One file
// pair per part; a test includes this header for all of them.
#pragma once

#include "Input.h"
#include "JournalReading.h"
#include "Pictures.h"
#include "Screen.h"
#include "StandIns.h"
#include "TempSuite.h"
#include "TestHost.h"
#include "Waits.h"
#include "WindowFocus.h"
