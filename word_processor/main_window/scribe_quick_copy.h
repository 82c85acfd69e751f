#pragma once
// VH_Scribe's form of the shared quick copy window: the open texts with the
// backup copies its saves write, its settings lines and its small explorer.

namespace vh::scribe {
void installScribeQuickCopy();
}
