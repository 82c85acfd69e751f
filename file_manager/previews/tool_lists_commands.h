#pragma once
// The main window's commands for its list windows and the screen capture:
// `Open "files pending" window` (Ctrl+F12), "Batch e&xecute commands",
// "Capture screen    ( Ctrl-Shift-C )" (Ctrl+Shift+C in the list and the
// tree), "&Play list of sound files"
// (Ctrl+Alt+P) and "Pla&y list of video files" (Ctrl+Alt+Y).

namespace vh::shelver {

class frmFileManager;

inline constexpr char kFilesPendingCommand[] = "Open \"files pending\" window";
inline constexpr char kBatchExecuteCommand[] = "Batch e&xecute commands";
inline constexpr char kCaptureScreenCommand[] = "Capture screen    ( Ctrl-Shift-C )";
inline constexpr char kSoundListCommand[] = "&Play list of sound files   ( Ctrl-Alt-P )";
inline constexpr char kVideoListCommand[] = "Pla&y list of video files   ( Ctrl-Alt-Y )";

void installToolListCommands(frmFileManager &main);

// How long the screen capture waits, the program's windows hidden, before
// it takes the picture (five seconds).
inline constexpr int kCaptureSettleMs = 5000;

}  // namespace vh::shelver
