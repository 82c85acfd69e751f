#pragma once
// frmWordTokens, the word tokens window: every occurrence of one word of
// the word list with its file and position, and the text of a chosen token
// with the word highlighted.  The text is shown as the word list read it
// (commented passages removed), so the positions select the words.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QPushButton;
class QSplitter;
class QTableWidget;
class QTextEdit;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;

// The rows of a "Location" cell: a node number (or chosen-file index)
// ended by ":", a position ended by "," or the cell's end; any other
// character is passed over.
struct TokenRow {
  int text = 0;
  qint64 position = -1;  // -1: no position was given
};
QList<TokenRow> tokenRowsOfCell(const QString &cell);

struct WordTokensSource {
  QString word;
  QString locationCell;
  bool fileWordListMode = false;
  QStringList chosenFiles;  // full paths, index 1 first
};

class frmWordTokens : public QDialog, public ModalDriver<frmWordTokens> {
 public:
  frmWordTokens(CorpusMainWindow &window, const WordTokensSource &source, QWidget *parent = nullptr);
  static void open(CorpusMainWindow &window, const WordTokensSource &source, QWidget *owner);

  // Loads the selected token's text and highlights the token.
  void jumpToToken();
  void copyFind();
  void findString();
  void resetSplitter();
  // The full path of a row's file; empty when its node names no text.
  QString rowPath(int row) const;

  QTableWidget *LV_Locations = nullptr;
  vh::TextControl *rtfLocationBox = nullptr;
  QLabel *lblLeftMargin = nullptr;
  QSplitter *imgSplitH = nullptr;
  QPushButton *cmdGotoTextLocation = nullptr, *cmdCopyFind = nullptr, *cmdFindString = nullptr,
              *cmdCloseLocationWindow = nullptr, *cmdResetSplitter = nullptr;
  QFrame *Frame7 = nullptr;
  QTextEdit *txtForClip = nullptr;
  QPushButton *cmdPutInClip = nullptr, *cmdCloseClipWin = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void fillTokenList();
  void sizeColumns();
  CorpusMainWindow &window_;
  WordTokensSource source_;
  QStringList paths_;
  int highlightedLength_ = 0;
  bool firstActivation_ = true;
};

}  // namespace vh::corpus
