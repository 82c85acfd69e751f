#include "corpus/word_lists/list_window_helpers.h"

#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_main_window.h"

namespace vh::corpus {

QString chooseListFile(CorpusMainWindow &window, int mode, bool saving, const QString &proposed, QWidget *parent) {
  FileDialogState &state = window.fileDialog;
  state.FileDialogMode = mode;
  state.FileDialogSaving = saving ? 1 : 0;
  state.FileDialogFileName = proposed;
  state.ChosenFile.clear();
  state.DialogResult = 0;
  runFileDialogRequest(state, window.settings, parent);
  return state.DialogResult == 1 ? state.ChosenFile : QString();
}

int askSaveSelectedRows(bool yesDefault, QWidget *parent) {
  const int answer = msgBox(QStringLiteral("Save only selected rows of grid?\r\n\r\n( \"No\" means all rows are saved )"),
                            mb::YesNoCancel | mb::Question | (yesDefault ? mb::DefaultButton1 : mb::DefaultButton2),
                            QString(), parent);
  return answer == mb::Yes ? 1 : answer == mb::No ? 0 : -1;
}

QByteArray listFileBytes(const QString &text) {
  QByteArray bytes;
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  for (qsizetype i = 0; i < lines.size(); ++i) {
    bytes += encodeFileLine(lines[i]);
    if (i + 1 < lines.size()) bytes += "\r\n";
  }
  return bytes;
}

}  // namespace vh::corpus
