#pragma once
// frmViewCell: the text of one grid cell in a large box of several lines,
// with writing aids on a tool row and in the menus "&File", "&Edit" and
// "&More"; a found string handed in is selected at opening.  "&Write back changes"
// (F12) hands the edited text back (status 999); "&Just continue" (F9),
// Esc while the text is unchanged, and "E&xit" (Ctrl+Q) leave the cell as
// it was.  The window keeps its place and its box's font in the caller's
// values.

#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace vh {

class PositionalSettings;

// What the caller hands in and gets back.  The place is in twips; 0 means
// never kept.
struct CellViewerValues {
  QString cellText;
  QString fontName;
  int fontSize = 0;
  int left = 0, top = 0, width = 0, height = 0;
  // Where a found string starts in the cell's text (-1 for none) and the
  // string, whose length is the selection shown at opening.
  int cellSelStart = -1;
  QString findString;
};

// The settings lines a program keeps the viewer's font and place in.
struct CellViewerLines {
  int fontName, fontSize, left, top, width, height;
};
// The font and place the settings hold, into the values before the viewer
// opens; the ones it closed with, back into the settings.
void takeCellViewerSettings(CellViewerValues &values, const PositionalSettings &settings,
                            const CellViewerLines &lines);
void keepCellViewerSettings(const CellViewerValues &values, PositionalSettings &settings,
                            const CellViewerLines &lines);

// The place the viewer closed with last in this run, for the programs
// that keep it in no settings line: a caller copies it into its values
// before showing the viewer and back afterwards.
struct CellViewerKept {
  int left = 0, top = 0, width = 0, height = 0;
};
CellViewerKept &cellViewerKeptForRun();
void takeKeptCellViewerPlace(CellViewerValues &values);
void keepCellViewerPlace(const CellViewerValues &values);

// The text a cell gets back from the viewer's box: every character as
// typed, its line breaks in the form the cell's text (`cellText`) had.
QString cellTextOfBox(const QPlainTextEdit &box, const QString &cellText);

inline constexpr int kCellWrittenBack = 999;
inline constexpr char kCellAlteredCaption[] = "   ( cell text has been altered )";

class frmViewCell : public QDialog, public ModalDriver<frmViewCell> {
 public:
  frmViewCell(CellViewerValues &values, QWidget *mainWindow, QWidget *parent = nullptr);
  // 999 after writing back (values.cellText then holds the text), else 0.
  static int showModal(CellViewerValues &values, QWidget *mainWindow, QWidget *parent = nullptr);

  QToolButton *cmdExit, *cmdWriteBack, *cmdOk, *cmdClipboard, *cmdWordList, *cmdDateTime, *cmdAsciiBox,
      *cmdElements, *cmdFonts, *cmdHTML;
  QPlainTextEdit *txtCurrentCell;
  int status = 0;

  void cmdWriteBack_Click();
  void cmdOk_Click();
  void cmdExit_Click();
  bool textAltered() const { return altered_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void done(int r) override;

 private:
  CellViewerValues &values_;
  bool loading_ = true;
  bool altered_ = false;
};

}  // namespace vh
