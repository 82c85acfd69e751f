#pragma once
// frmSmallStrings: a list of short strings (phrases, names, special
// characters) kept in one file, one entry a line, edited in a grid and an
// edit box; the entry under the grid's cursor is written into the text
// the window was opened for, in the small-strings font, and the window
// closes.  Which text that is, InsertCallerCode says: 0 (and any code no
// window has registered) the active document, other codes the boxes that
// registered themselves with SetSmallStringsTarget.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vh {
class Grid;
class TextControl;
}  // namespace vh

namespace vh::scribe {

inline const QString kSmallStringsFileName = QStringLiteral("VH_SmallStrings.rtf");
inline const QString kNewSmallStringsFileName = QStringLiteral("New_SmallStrings.rtf");

// The entries of a list file's text (QTextDocument::toRawText()): one per
// paragraph, an empty paragraph an empty entry, the empty paragraph after
// the last line end dropped.  A line break inside a paragraph becomes a
// blank, so no entry spreads over two lines.
QStringList SmallStringsFromText(const QString &rawText);
// An entry as the list keeps it: every line or paragraph break a blank,
// objects (pictures) left out.
QString SmallStringEntry(const QString &text);

// A box that receives small strings for a caller code: `insert` writes the
// text in the font at the box's selection.  An empty function removes it.
using SmallStringsTarget = std::function<void(const QString &fontName, const QString &text)>;
void SetSmallStringsTarget(int callerCode, SmallStringsTarget target);

class frmSmallStrings : public QDialog, public ModalDriver<frmSmallStrings> {
 public:
  explicit frmSmallStrings(QWidget *parent = nullptr);
  // Shows the window modally for InsertCallerCode.
  static void showModal(QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QMenu *mnuFile, *mnuEdit, *mnuMisc;
  Grid *iGrid1;
  TextControl *TXTextControl1;
  QLabel *lblLeftMargin;
  QPushButton *cmdGetList, *cmdNew, *cmdSave, *cmdInfo, *cmdCancel, *cmdNewEntry, *cmdAccept, *cmdOk, *cmdMoveUp,
      *cmdMoveDown;

  QString path() const { return path_; }
  int Altered = 0;
  QStringList entries() const;

  void LoadStringsFile();
  // 1 go on, 0 the caller stops (Cancel, or a save that wrote nothing).
  int AskSaveAlteredList();
  // 1 accept: the current entry into the caller's text; 0 leave.
  void DeliverString(int mode);
  // True when a file was written.
  bool Save();
  void Open();
  void New();
  void EditEntry();
  void NewEntry();
  void AcceptLine();
  void UnicodeTable();
  void DuplicateEntry();
  void DeleteEntry();
  void GridFont();
  void MoveEntry(int step);  // -1 up, +1 down
  void ShowCurrentEntry();

 protected:
  void closeEvent(QCloseEvent *event) override;
  void reject() override;
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void readFile(const QString &file);
  bool writeFile(const QString &file, QString *error);
  void showCaption();
  QString entry(int row) const;
  void setEntry(int row, const QString &text);
  void storePlace();
  bool commonKey(int key, int shift);
  QString path_;
  bool delivering_ = false;
  bool closed_ = false;
};

}  // namespace vh::scribe
