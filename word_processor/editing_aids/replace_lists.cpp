#include "word_processor/editing_aids/replace_lists.h"

#include <QDir>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/units.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/text_windows/auto_replace_window.h"
#include "word_processor/core/auto_correction.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

namespace {
inline constexpr int kAutoCorrectOn = 51, kAutoCorrectPath = 52, kAutoCorrectPunctuation = 53, kAutoCorrectLeft = 1146,
                     kAutoCorrectTop = 1147, kAutoCorrectWidth = 1148, kAutoCorrectHeight = 1149, kAutoCorrectColumn = 1150;
inline constexpr int kReplaceConfirm = 221, kReplaceListPath = 222, kReplaceCaseSensitive = 654,
                     kReplaceTop = 650, kReplaceLeft = 651, kReplaceWidth = 652, kReplaceHeight = 653;
}  // namespace

bool ShowAutoReplace(TextControl &target, QWidget *parent) {
  ScribeSettings &s = G().settings;
  AutoReplaceState state;
  state.path = s.text(kReplaceListPath);
  state.confirm = s.number(kReplaceConfirm) == 1;
  state.caseSensitive = s.number(kReplaceCaseSensitive) == 1;
  state.place = {int(s.number(kReplaceLeft)), int(s.number(kReplaceTop)), int(s.number(kReplaceWidth)),
                 int(s.number(kReplaceHeight))};
  state.target = &target;
  state.listPattern = kListFilePattern;
  state.openCaption = QStringLiteral("&Open");
  state.wordProcessorForm = true;
  frmAutoReplace::showModal(state, parent);
  s.set(kReplaceListPath, state.path);
  s.set(kReplaceConfirm, state.confirm ? 1 : 0);
  s.set(kReplaceCaseSensitive, state.caseSensitive ? 1 : 0);
  if (state.place.width > 0) {
    s.set(kReplaceLeft, state.place.left);
    s.set(kReplaceTop, state.place.top);
    s.set(kReplaceWidth, state.place.width);
    s.set(kReplaceHeight, state.place.height);
  }
  return state.replaced > 0;
}

void ShowAutoCorrection(QWidget *parent) {
  ScribeSettings &s = G().settings;
  AutoCorrectListState state;
  state.path = s.text(kAutoCorrectPath);
  state.on = s.number(kAutoCorrectOn) == 1;
  state.punctuation = s.text(kAutoCorrectPunctuation);
  state.entryLimit = kScribeAutoCorrectEntryLimit;
  state.listPattern = kListFilePattern;
  state.knownFilesList = QDir(G().programFolder).filePath(QStringLiteral("VH_Scribe_AutoCorrFiles.lst"));
  state.activeFolder = FolderOfActiveText();
  state.wordProcessorForm = true;
  state.place = {int(s.number(kAutoCorrectLeft)), int(s.number(kAutoCorrectTop)), int(s.number(kAutoCorrectWidth)),
                 int(s.number(kAutoCorrectHeight))};
  state.entryColumnWidth = s.number(kAutoCorrectColumn) > 0 ? twipsToPixels(int(s.number(kAutoCorrectColumn))) : 0;
  frmAutoCorr::showModal(state, parent);
  s.set(kAutoCorrectLeft, state.place.left);
  s.set(kAutoCorrectTop, state.place.top);
  s.set(kAutoCorrectWidth, state.place.width);
  s.set(kAutoCorrectHeight, state.place.height);
  s.set(kAutoCorrectColumn, pixelsToTwips(state.entryColumnWidth));
  s.set(kAutoCorrectPath, state.path);
  s.set(kAutoCorrectOn, state.on ? 1 : 0);
  s.set(kAutoCorrectPunctuation, state.punctuation);
  const AutoCorrectTables tables = RebuildAutoCorrectTable(state.pairs);
  autoCorrectionList().wrong = tables.wrong;
  autoCorrectionList().right = tables.corrections;
  publishAutoCorrectionList();
}

}  // namespace vh::scribe
