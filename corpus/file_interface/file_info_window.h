#pragma once
// frmFileInfo, the information on the node's file or the dataset file, and
// the word, line and sentence count of a node's text.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace vh::corpus {

class CorpusMainWindow;

// The file's date in the style of the settings' DateStyle and TimeStyle,
// "(not yet saved!)" for a path naming no file.
QString fileInfoDate(const QString &path, int dateStyle, int timeStyle);

struct WordCounts {
  qint64 words = 0, lines = 0, sentences = 0, length = 0;
};
// Counts the text as the text pane shows it: a word is a run of
// characters that are no word delimiters (blank, tab, form feed and the
// line breaks always are); a line is a line break; a sentence ends at a
// sentence delimiter after at least one character, runs of delimiters
// counting once.
WordCounts countWords(const QString &text, const QString &wordDelimiters, const QString &sentenceDelimiters);
QString wordCountReport(const QString &nodeText, const QString &path, const WordCounts &counts);

class frmFileInfo : public QDialog, public ModalDriver<frmFileInfo> {
 public:
  frmFileInfo(CorpusMainWindow &window, const QString &path, QWidget *parent = nullptr);
  static void showModal(CorpusMainWindow &window, const QString &path);
  // "To clip&board": the text put on the clipboard.
  QString clipText() const;

  QLineEdit *Text1, *Text2;
  QLabel *lblDate, *lblSize, *lblTime, *lblToday, *lblCorpusName, *lblCorpusFolder, *lblAppPath, *lblFileCount;
  QPushButton *cmdExplorer, *cmdClip, *cmdMoreInfo, *cmdOk;

 private:
  CorpusMainWindow &window_;
  QString path_;
};

// "&Information on current file" (Shift+F6), "&Information on current set"
// (Ctrl+I, the tool button) and "W&ord count for current file" (Shift+F9).
void installFileInfoWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
