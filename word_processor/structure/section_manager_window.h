#pragma once
// frmReorderSections: the sections of the active text as a tree grid, one
// row per heading.  Ticked sections are clipped and pasted after another
// section, deleted, spanned or summed by pages; the headings are renumbered
// or their numbers taken out.  Every command acts only on the text as it was
// scanned: a text changed since then is read again first, and said so.

#include <QDialog>
#include <QPointer>

#include "word_processor/structure/heading_scan.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QBoxLayout;

namespace vh {
class Grid;
class TextControl;
}

namespace vh::scribe {

class DocumentWindowBase;

class frmReorderSections : public QDialog {
 public:
  explicit frmReorderSections(QWidget *parent = nullptr);
  ~frmReorderSections() override;
  // The main window's command: shows the one window (made when needed).
  static frmReorderSections *showWindow(QWidget *parent = nullptr);
  static frmReorderSections *instance();

  Grid *iGrid1 = nullptr;
  TextControl *tmpTextControl = nullptr;  // the section pane and the section clip
  QFrame *Frame3 = nullptr;
  QRadioButton *optNothing, *optRedo, *optRemove;
  QLineEdit *txtSeedValue;
  QComboBox *cmbTreeGridLevels;
  QCheckBox *chkPageCount;
  QLabel *txtNoOfentries;
  QPushButton *cmdSaveGrid, *cmdClip, *cmdExit, *cmdGotoEntry, *cmdCopyRows, *cmdPasteRows, *cmdDeleteRows,
      *cmdMarkAll, *cmdUnMarkAll, *cmdRefresh, *cmdViewSection, *cmdShowPane, *cmdFont, *cmdColour;
  QPushButton *cmdReposition, *cmdWidth, *cmdHeight, *cmdClosePane;

  // The scan of the text snapshot into the grid, rewriting headings when
  // asked (after the question).
  void FillSectionGrid();
  void Refresh();
  void ShowRowCount();
  void ShowRowSection();
  void GotoEntry();
  void ToggleTick();
  void ClipSections();
  void PasteSections();
  void DeleteSections();
  void TickAll(bool on);
  void UnselectAll();
  void SelectSpan();
  void SumPages();
  void GridToClipboard();
  void SaveGridAs();
  bool WriteGridFile(const QString &path);
  void ChooseGridFont();
  void ChooseGridColour();
  void ToggleSectionPane();
  void LayoutSectionPane();
  void StepPaneWidth();
  void StepPaneHeight();
  void RepositionPane();
  // The window colour (line 609) on the window and its buttons, when
  // coloured buttons are on and the Windows 10/11 look is off.
  void ApplyFormColours();
  // The context menu's choice (its codes): 77, 66, 111, 44, 1-6, 33, 22.
  void RunMenuChoice(int code);
  // The grid's rows as the scan left them.
  const SectionScan &scan() const { return scan_; }
  QString gridFilePath() const { return gridFile_; }
  bool rowDeleted(int row) const;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void changeEvent(QEvent *event) override;

 private:
  // True when the active text is the one scanned and unchanged since; else
  // the grid is filled again from it and the user told.
  bool textAsScanned();
  int tickedCount() const;
  bool ticked(int row) const;
  int rowOffset(int row) const;
  int rowLength(int row) const;
  void warnNoSectionsTicked();
  void readSnapshot();
  void applyGridColour();
  void keepSettings();
  void gridKey(int key, Qt::KeyboardModifiers mods);
  void showContextMenu();
  bool loaded_ = false;
  QString snapshot_;
  QPointer<DocumentWindowBase> scanned_;
  SectionScan scan_;
  QList<bool> deleted_;
  QString gridFile_ = QStringLiteral("Text_(grid).lst");
  QBoxLayout *body_ = nullptr, *paneLayout_ = nullptr, *paneButtons_ = nullptr;
};

}  // namespace vh::scribe
