#pragma once
// The programs' short waits ("wait half a second while processing pending
// messages"): the event loop runs meanwhile, so the window stays alive and
// notices that arrive are handled.

#include <functional>

namespace vh {

void waitProcessingEvents(int ms);

// Tests that step through such waits by the dozen run them as a single
// pass of the event loop: a pause is for the user's eye, and the events it
// lets through are still processed.  Off again with false.
void setPausesShortened(bool shortened);
// Tests take the wait instead of sitting it out: while a hook is set it
// gets the milliseconds of every wait in place of the running loop (an
// empty hook restores the wait).
void setEventWaitHook(std::function<void(int ms)> hook);

}  // namespace vh
