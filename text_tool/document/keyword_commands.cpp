// The document window's keyword, heading-list, first-line and text-array
// commands: the shared windows in the text tool's form.

#include <QDir>
#include <QFileInfo>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/first_lines_window.h"
#include "common/text_windows/keywords_window.h"
#include "text_tool/document/doc_form.h"
#include "text_tool/frame/file_question.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench {

void mdiDocForm::MenuTools_KeyWords_Clack() {
  Workbench &wb = wb_;
  KeywordsEdition e;
  e.document = [&wb] { return wb.activeTextBox(); };
  e.documentName = [&wb] {
    QWidget *w = wb.activeDocument();
    return w ? w->windowTitle() : QString();
  };
  e.markAltered = [&wb] { wb.MarkTextAltered(); };
  frmKeyWords::showModal(e, false, window());
  focusText();
}

void mdiDocForm::mnuStr_FirstLastLines_Clack() {
  const WorkbenchSettings &s = wb_.settings;
  HeadingListEdition e;
  Workbench &wb = wb_;
  e.document = [&wb] { return wb.activeTextBox(); };
  e.marker1 = s.text(line::TocMarker).left(1);
  e.marker2 = s.text(line::TocMarkerTwo).left(1);
  e.markerChoice = int(s.number(line::TocMarkerChoice));
  if (e.markerChoice < 1 || e.markerChoice > 3) e.markerChoice = 1;
  const int position = frmFirstLastLines::showModal(e, window());
  if (position > 0) {
    rtfRichTextBox1->setSelStart(position);
    rtfRichTextBox1->setSelLength(0);
  }
  focusText();
}

void mdiDocForm::mnuStructure_FirstLines_Clack() {
  Workbench &wb = wb_;
  FirstLinesEdition e;
  e.document = [&wb] { return wb.activeTextBox(); };
  e.fontName = wb_.settings.text(216);
  e.fontSize = int(wb_.settings.number(217));
  e.afterCopy = [] { ShowPasteHint(); };
  frmGetFirstLines::showModeless(e, window());
}

namespace {
const QString kTextArrayPlace = QStringLiteral("TextArrayPlacement");
constexpr int kTextArrayMinWidth = 5268, kTextArrayMinHeight = 4000;
}  // namespace

void mdiDocForm::mnuMacro_TxtArr_Clack() {
  // A text array named without a folder lies in the program folder, not
  // in whatever folder is current.
  TextArrayEdition e;
  e.relativeTo = programFolder();
  e.sorted = false;
  e.findBox = false;
  e.pickSeveral = true;
  e.newFileButton = true;
  e.countInCaption = true;
  e.askSaveBeforeClosing = true;
  e.entryKeys = true;
  e.addLabel = QStringLiteral("Item to add to list :");
  // The window opens where and as large as it was last closed in this run,
  // never smaller than its list and buttons need.
  e.restorePlace = [](QWidget *w) {
    w->setMinimumSize(twipsToPixels(kTextArrayMinWidth), twipsToPixels(kTextArrayMinHeight));
    const TwipsRect place = keptWindowPlacement(kTextArrayPlace);
    if (place.width > 0 && place.height > 0) restoreWindowPlacement(w, place, Host::current().mainWindow());
  };
  e.keepPlace = [](QWidget *w) { keepWindowPlacement(w, kTextArrayPlace); };
  // Asked as the text tool's other list windows ask, with the tree picker.
  e.chooseSaveFile = [](const QString &proposed) {
    return askFileFromTree(QStringLiteral("Save text array to disk"), kListWindowsPattern, proposed, true);
  };
  e.chooseNewFile = [&wb = wb_] {
    wb.ChooseTextArrayFile();
    return Host::current().DialogResult == 1 && wb.ChosenCount > 0;
  };
  const TextArrayChoice choice = frmListBox::choose(window(), e);
  if (!choice.text.isEmpty()) {
    rtfRichTextBox1->setSelText(choice.text);
    wb_.MarkTextAltered(this);
  }
  focusText();
}

void mdiDocForm::mnuMacro_ArrFile_Clack() {
  wb_.ChooseTextArrayFile();
  focusText();
}

}  // namespace vh::workbench
