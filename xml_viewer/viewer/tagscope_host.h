#pragma once
// VH_Tagscope's side of the host contract: its settings lines behind the
// roles of the shared file dialog and windows, its main window, and the
// program values its windows exchange ("CurrentFile", "CurrentFolder",
// "TextWindowMode", "ExportText", and "ShownXmlFile", the whole path of the
// XML file on disk that the main window shows, which no other window of the
// program writes over).  The text window belongs to the
// companion windows, whose host opens it.

#include "common/text_windows/text_windows_host.h"

namespace vh::xml {

class TagscopeHost : public vh::TextWindowsHost {
 public:
  TagscopeHost();
  // The host the program installs; the viewer's own tests use this one.
  void bindTagscopeSettings();
  // The clock of the main window and the file chooser: without a caption.
  void showClock() override;
};

// The chooser's own words: its patterns, its listing title, its buttons and
// its overwrite question.  Installed by the main window.
void installTagscopeChooserForm();
QString chooserListingTitle(int mode, int saveMode, int fileCount, double totalBytes);
QString overwriteQuestion(const QString &path, const QString &folder);
// The list's picture of a file by its ending (case aside): the suite's
// kind code of the type, 1 for any other ending, 0 (none) without one.
int chooserIconKind(const QString &name);

}  // namespace vh::xml
