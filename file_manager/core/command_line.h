#pragma once
// The command line of VH_Shelver, taken as one text: a start folder (an
// absolute path or the X:\ form, in one pair of quotes or none), the batch
// backup switches "/B-" and "/R-" with a list file name, or "/2" for the
// two-drive window.

#include <QString>
#include <QStringList>

namespace vh::shelver {

struct CommandLine {
  QString startFolder;  // native path; empty when the line names none
  int batchMode = 0;    // 0 none, 1 "/B-", 2 "/R-"
  QString batchFile;    // the name after the switch
  bool twoDrives = false;
};

// The arguments as the program received them, joined by one blank.
QString joinArguments(const QStringList &arguments);
CommandLine parseCommandLine(const QString &text);

}  // namespace vh::shelver
