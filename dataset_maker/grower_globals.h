#pragma once
// The values the dataset maker's windows hand to each other: the caller
// sets them, shows a window modally and reads them after it has closed.

#include <QRect>
#include <QString>
#include <QStringList>

namespace vh::grower {

struct GrowerGlobals {
  // The file picker.
  int GetFileMode = 0;
  QString GetFileResult;
  int DialogState = 0;
  QString ChosenFolder;
  QStringList DirectLoadNames;
  QString DatasetFolder;
  int SaveFlag = 0;
  int ShowMakeDatasetHint = 0;
  // The make-dataset choice.
  int MakeDatasetMode = 0;
  int SelectedFileCount = 0;
  QString DatasetTemplate;
  // The picker's place and size in this run (pixels; empty: never shown).
  QRect PickerGeometry;
  // The picker's sort column (0 name, 1 size, 2 type, 3 modified) and
  // order, kept for the run.
  int PickerSortColumn = 0;
  bool PickerSortDescending = false;
  // The viewers: the file to show, the page for the browser, the sound,
  // and the text window's mode (0 the file, 9 the handed-in text).
  QString ViewFileName;
  QString BrowserAddress;
  QString SoundFileName;
  int TextWindowMode = 0;
  QString TextWindowText;
  // The file check window: its caption's label, and whether the item's
  // first and second files are on disk ("YES" or "NO").
  QString CheckedItemLabel;
  QString EditText;
  QString ItemPresence[2];
  // The windows' places in this run (pixels; empty: never shown).
  QRect TextWindowGeometry;
  QRect ImageWindowGeometry;
  QRect BrowserGeometry;
  QRect PreviewGeometry;
  int CheckFilesWidth = 0;
  int TextViewMode = 0;
};

GrowerGlobals &globals();

}  // namespace vh::grower
