#pragma once
// frmFindColouredText: collects every stretch of the active text set in a
// chosen text colour, background colour or both, into a list with tick
// boxes (text and position: goto, edit, sort, tick, copy, save) or into a
// text window of its own (the stretches with their formatting, optionally
// cut from the text).  frmEditColourFinds edits one entry of the list.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::scribe {

namespace colourline {
inline constexpr int SearchBack = 894, SearchFore = 895, MatchMode = 905, Unique = 906, Height = 907, Width = 908,
                     Top = 909, Left = 910, CopyToText = 1032, DeleteAfterCopy = 1033;
}  // namespace colourline

// A character's colours as the finder compares them: its text colour (0
// when it has none of its own) and its background (-1 when none).
struct CharColours {
  long fore = 0, back = -1;
};
// The stretches [start, end) of [from, to) of the document whose colours
// match `wanted` by `mode` (1 background, 2 text colour, 3 both); a
// stretch ends at a paragraph end.
struct ColouredStretch {
  int start = 0, end = 0;
};
QList<ColouredStretch> colouredStretches(const QTextDocument &document, int from, int to, CharColours wanted, int mode);
// `text` with every "(" and ")" removed.
QString CleanOfBrackets(const QString &text);

class frmFindColouredText : public QDialog, public ModalDriver<frmFindColouredText> {
 public:
  frmFindColouredText(TextControl &document, QWidget *parent = nullptr);
  // True when the text changed (stretches cut from it).
  static bool showModal(TextControl &document, QWidget *parent);

  QTreeWidget *ListView1;
  TextControl *TXTextControl1, *tmpTextControl;
  QLabel *lblColour, *lblForeColour, *lblBackColour, *lblCount;
  QLineEdit *txtColourFore, *txtColourBack;
  QGroupBox *Frame1, *Frame2;
  QPushButton *cmdColourFore, *cmdColourBack, *btnColourFore, *btnColourBack, *cmdYes, *cmdNo, *cmdStop;
  QRadioButton *optBack, *optFore, *optBoth;
  QCheckBox *chkUnique, *chkCopyTargetToText, *chkDeleteAfterCopy;
  QPushButton *cmdGetText, *cmdColours, *cmdInfo, *cmdSort, *cmdEdit, *cmdSelectAll, *cmdDeselectAll, *cmdClipList,
      *cmdSaveList, *cmdGoTo, *cmdHelp, *cmdExit;
  bool running = false, stopRequested = false, textChanged = false;

  void mnuGetText_Click();
  void mnuSaveList_Click();
  void mnuSaveText_Click();
  void mnuInfo_Click();
  void mnuEdit_Click();
  void mnuSort_Click();
  void mnuSelectAll_Click();
  void mnuDeselectAll_Click();
  void mnuClipList_Click();
  void mnuGoto_Click();
  void ToggleColourFrame();
  void cmdYes_Click();
  // The style keys of the two text panes: bold, italic and underline of the
  // selection in TXTextControl1, and its page view.
  void ToggleBold();
  void ToggleItalic();
  void TogUnderline();
  void TogglePageView();
  // The entry added, or null when none is.
  QTreeWidgetItem *AddColourFind(const QString &text, int position);
  bool textMode() const;
  int matchMode() const;

 protected:
  void done(int result) override;
  void closeEvent(QCloseEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool inListMode(bool sayWhenNot);
  // The editing keys both text panes share; true when handled.
  bool textPaneKey(TextControl *pane, int key, Qt::KeyboardModifiers mods);
  void chooseColour(bool fore, bool named);
  void copySelectionToTemp();
  void collectIntoList();
  void collectIntoText();
  TextControl &doc_;
  int tempOffset_ = 0;  // where the copy in tmpTextControl starts in the text
  int tempRevision_ = -1;  // the text's revision the copy was taken of
  bool sortOn_ = false;  // "S&ort list" switched on
};

class frmEditColourFinds : public QDialog, public ModalDriver<frmEditColourFinds> {
 public:
  explicit frmEditColourFinds(const QString &text, QWidget *parent = nullptr);
  // The edited text, or the text unchanged when rejected.
  static QString edit(const QString &text, QWidget *parent);
  QLineEdit *txtEditItem;
  QPushButton *cmdAccept, *cmdReject;
};

}  // namespace vh::scribe
