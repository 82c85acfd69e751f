#pragma once
// The small modal windows around the returns of the advanced and the quick
// search: the export choice, the HTML and rich-text table options, the
// transfer options, find in returns, the cell view, restructuring and the
// selection count.  Each only collects options: it reads and writes its
// settings lines and leaves its answer in the hand-over values, and the
// caller does the work.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QKeyEvent;
class QResizeEvent;

namespace vh::corpus {

class CorpusSettings;

// Settings lines the returns windows keep.
namespace returns_line {
inline constexpr int CollocateSpan = 104, CollocateFlanks = 105;
inline constexpr int OnlySelectedColumns = 128;
inline constexpr int CellWindowTop = 172, CellWindowLeft = 173;
inline constexpr int AlwaysConfirmDelete = 179;
inline constexpr int RestructureOnlySelected = 207;
inline constexpr int OnlyTextOfReturns = 218;
inline constexpr int CellWindowHeight = 228, ReturnsRowHeight = 229;
inline constexpr int HtmlBorder = 234, HtmlAllRows = 235, HtmlFindColour = 236, UseSuiteBrowser = 238;
inline constexpr int CollocateFileColumn = 263, RemoveFindDelimiters = 264;
inline constexpr int ReturnsSearchString = 267;
inline constexpr int RtfOnlySelectedRows = 461, ReturnsSearchTickFinds = 462;
inline constexpr int CellWindowWidth = 469;
inline constexpr int CollocatePercentages = 484;
inline constexpr int ReturnsSeparator = 22, ReturnsOutputFile = 49, InsertColumnTitles = 99;
inline constexpr int ReturnsFileFormat = 126, OnlySelectedRows = 127;
}  // namespace returns_line

// The six returns columns, in grid order.
inline constexpr int kReturnsColumns = 6;
const QStringList &returnsColumnTitles();

// What the returns windows hand to their callers, program-wide.
struct ReturnsHandOver {
  // Export choice: -1 or the chosen entry 0 to 4; the others 1 or 0.
  int DialogAccepted = 0;
  int ExportCaller = 1;  // 1 the advanced search, 0 the quick search
  // One flag per returns column and a spare.
  std::array<qint16, kReturnsColumns + 1> ExportColumns{};
  int ExportColumnCount = 0;
  qint32 TransferRowCount = 0;
  QString CurrentCellText;
  QString HowManySelectedText;

  // Options kept while the program runs, not in the settings file.
  int TransferWithDelimiters = 0;
  int TrimFields = 0;
  int TickedCount = 0;
  // The quick search's returns handed to the advanced search: six cells a
  // row, and the quick search's string.
  bool ReturnsTransferred = false;
  QList<QStringList> TransferredRows;
  QString TransferredString;
  int ReturnsSearchCaseSensitive = 0;
  int ReturnsSearchDeposit = 0;
  int ReturnsSearchAll = 0;
  int ReturnsSearchClearTicks = 0;
};
ReturnsHandOver &returnsHandOver();

// The column flags of the table exports: with onlySelectedColumns each
// selected entry flags its column, else all six are flagged.
void setExportColumns(ReturnsHandOver &values, const std::array<bool, kReturnsColumns> &selected,
                      bool onlySelectedColumns);

// The common window keys other than Esc and Alt+D (the storage area, the
// editors, the file manager, Explorer, the lister, the website list) are
// the program's; it installs the handler.  True when the key was taken.
using ReturnsWindowKeyHandler = std::function<bool(int vkCode, int shift)>;
void setReturnsWindowKeyHandler(ReturnsWindowKeyHandler handler);

// The base of the returns windows: Esc closes without confirming, Alt+D
// shows the desktop, and the program's window keys.
class ReturnsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ReturnsDialog(QWidget *parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent *event) override;
  // Called for Esc before the window closes.
  virtual void escapePressed() { reject(); }
};

// ---- frmRetrieveExport "Export results of search"

// The returns the window counts and ticks: the grid's rows or the quick
// search's list items.
struct ExportRowAccess {
  std::function<int()> tickedCount;
  std::function<void()> tickAll;
  std::function<int()> rowCount;
};

class frmRetrieveExport : public ReturnsDialog {
  Q_OBJECT
 public:
  frmRetrieveExport(ReturnsHandOver &values, ExportRowAccess rows, QWidget *parent = nullptr);

  void proceed();
  void cancel();
  void checkAllRows();

  QListWidget *List1;
  QLabel *lblRowsSelected;
  QPushButton *cmdCheckAll, *cmdProceed, *cmdCancel;

 protected:
  void showEvent(QShowEvent *event) override;
  void escapePressed() override { cancel(); }
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  ReturnsHandOver &values_;
  ExportRowAccess rows_;
};

// ---- frmDisksaveType: format, rows, columns and separator of a disk save

class frmDisksaveType : public ReturnsDialog {
  Q_OBJECT
 public:
  // rowCount: the grid's rows, shown when not only ticked rows are saved.
  frmDisksaveType(ReturnsHandOver &values, CorpusSettings &settings, int rowCount, QWidget *parent = nullptr);

  void proceed();
  // The proposed name with the extension of the chosen format: the file
  // name's part up to its first dot, or the whole name and a dot.
  static QString nameForFormat(const QString &name, bool table);

  QListWidget *lstColumns;
  QRadioButton *optRTFText, *optReloadable;
  QRadioButton *Option1, *Option2, *Option3, *Option4, *Option5;
  QCheckBox *chkColumnTitles, *chkSelectedRows, *chkSelectedCols, *chkRemoveDelimiters, *chkTrim;
  QLineEdit *txtOutputFile;
  QLabel *lblSelectedRows, *lblSelectedCols;
  QPushButton *cmdProceed, *cmdCancel;

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
  int rowCount_;
  void countColumns();
};

// ---- frmHTMLoutput "Export to HTML file"

class frmHTMLoutput : public ReturnsDialog {
  Q_OBJECT
 public:
  frmHTMLoutput(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent = nullptr);

  void proceed();
  void chooseColour();

  QListWidget *lstColumns;
  QCheckBox *chkBorder, *chkRemoveDelimiters, *chkUseVHRoamer;
  QRadioButton *optAllRows, *optSelectedRows;
  QLabel *lblKeyWordColour;
  QPushButton *cmdColour, *cmdProceed, *cmdCancel;

 protected:
  void done(int result) override;

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
  void paintColourLabel();
};

// ---- frmRTFexport "Specify amount of grid to export"

class frmRTFexport : public ReturnsDialog {
  Q_OBJECT
 public:
  frmRTFexport(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent = nullptr);

  void proceed();
  void cancel();

  QListWidget *lstColumns;
  QCheckBox *chkOnlyTextOfReturns, *chkSelectedRows, *chkSelectedCols, *chkRemoveDelimiters;
  QPushButton *cmdProceed, *cmdCancel;

 protected:
  void escapePressed() override { cancel(); }

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
};

// ---- frmTransferReturns "Transfer selected rows to advanced search level"

class frmTransferReturns : public ReturnsDialog {
  Q_OBJECT
 public:
  frmTransferReturns(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent = nullptr);

  void proceed();

  QLabel *lblRowCount;
  QCheckBox *chkTransferWithDelimiters, *chkOnlySelected;
  QPushButton *cmdProceed, *cmdCancel;

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
};

// ---- frmReturnsSearch (find in returns)

class frmReturnsSearch : public ReturnsDialog {
  Q_OBJECT
 public:
  frmReturnsSearch(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent = nullptr);

  // Refuses a blank string silently; the window stays open.
  void ok();

  QLineEdit *txtFindStringInReturns;
  QCheckBox *chkCaseSensitiveSearchInReturns, *chkAutoDepositReturnsInClipboard, *chkAutoSearchInReturns;
  QCheckBox *chkRemoveReturnMarking, *chkAndTickCheckBoxes;
  QPushButton *cmdOk, *cmdCancel;

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
};

// ---- frmViewCell "Contents of current cell"

class frmViewCell : public ReturnsDialog {
  Q_OBJECT
 public:
  // The smallest size the window keeps, in twips.
  static constexpr int kMinWidthTwips = 5052, kMinHeightTwips = 2500;

  frmViewCell(ReturnsHandOver &values, CorpusSettings &settings, QWidget *mainWindow = nullptr,
              QWidget *parent = nullptr);

  void putInClipboard();

  QPlainTextEdit *txtCurrentCell;
  QPushButton *cmdClose, *cmdPutInClipboard;

 protected:
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;

 private:
  CorpusSettings &settings_;
  // The cell's text as handed over: its line breaks go to the clipboard.
  QString cellText_;
  void layOut();
};

// ---- frmRestructure "Restructuring of line returns"

class frmRestructure : public ReturnsDialog {
  Q_OBJECT
 public:
  // The spans of the options "1 field" to "8 fields".
  static constexpr std::array<int, 6> kSpans{1, 2, 3, 4, 6, 8};

  frmRestructure(ReturnsHandOver &values, CorpusSettings &settings, QWidget *parent = nullptr);

  void ok();

  std::array<QRadioButton *, 6> Option{};
  QComboBox *cboBothFlanks;
  QCheckBox *chkOnlySelected, *chkAddFileToCollocates, *chkAddCollocatesPercent;
  QPushButton *cmdOk, *cmdCancel;

 private:
  ReturnsHandOver &values_;
  CorpusSettings &settings_;
};

// ---- frmHowManySelected (selection count)

class frmHowManySelected : public ReturnsDialog {
  Q_OBJECT
 public:
  explicit frmHowManySelected(ReturnsHandOver &values, QWidget *parent = nullptr);

  void depositInClipboard();

  QLineEdit *txtHowManySelected;
  QPushButton *cmdConclude, *cmdDepositInClipboard;
};

}  // namespace vh::corpus
