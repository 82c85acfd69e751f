#pragma once
// The programs' short waits ("wait half a second while processing pending
// messages"): the event loop runs meanwhile, so the window stays alive and
// notices that arrive are handled.

namespace vh {

void waitProcessingEvents(int ms);

}  // namespace vh
