#pragma once
// The export choices of both database programs: frmExpType (which
// records, which fields, where to, which layout), frmChooseReport (which
// report form; it can start the report-form generator on one) and
// frmChooseDbOutput (the table that selected records go into).  They talk
// to their callers through the values of ExportChoices only.

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "common/report_forms/report_export.h"
#include "common/report_forms/report_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh {

class Grid;
class TableSource;

// The programs that carry the dialogs; the dialogs say where they differ.
// The corpus program's table window has only the layout list, the record
// range and the visible-columns box, and reads its report form itself.
enum class DatabaseProgram { Vault, Tabulist, Varnholt };

// The program-wide values the dialogs read and set.
struct ExportChoices {
  DatabaseProgram program = DatabaseProgram::Vault;
  int ExportLayout = 0;       // 0 report form, 1 one line per field, 2 all on one line; -1 cancelled
  int LastExportLayout = 0;   // Varnholt: the layout last exported, selected at the next opening
  int ExportAllRecords = 1;   // 1 all records, 0 the selected rows
  int ExportToClipboard = 0;  // VH_Vault: 1 clipboard, 0 text file
  int ExportTarget = 0;       // VH_Tabulist: 0 clipboard, 1 text editor (the export ends on the clipboard)
  int OnlyVisibleFields = 0;
  int UseSmartQuotes = 0;
  int HangingIndent = 0;      // VH_Tabulist's check box; VH_Vault's export settings
  int ExportFontSize = 12;    // VH_Vault's export settings: points
  int NumberPlaceholder = 0;  // VH_Vault's export settings
  QString ReportFormPath;
  // The form the chooser read for this export.  It is the export's own:
  // the form an editor holds is never replaced behind its back.
  QList<ReportField> ReportFields = emptyReportForm();
  QString OutputDbName;
  // Varnholt: reads the report form for layout 0 (asking first); false when
  // the user cancelled or the form could not be read, which cancels the
  // export.
  std::function<bool()> readReportForm;
  // VH_Vault: its program help, for the export dialog's "&Help".
  std::function<void(QWidget *owner)> showProgramHelp;
  qint64 SelectedRecordCount = 0;
};
ExportChoices &exportChoices();
// The small dialogs of VH_Tabulist open centred on the screen; the other
// programs leave them where their owner puts them.
void PlaceDatabaseDialog(QDialog *dialog, QWidget *parent);

// The report form the program holds: VH_Tabulist's editor works on it, and
// an export uses it unless the user picks another form for that export.
struct LoadedReportForm {
  QString ReportFormPath;
  QList<ReportField> ReportFields = resetReportForm();
  int ReportFormChanged = 0;  // 1 when edited since loaded or saved
};
LoadedReportForm &loadedReportForm();

// The options of a record export from the choices; hidden (by field
// position) are the grid's hidden columns.
RecordExportOptions recordExportOptions(const ExportChoices &c, const QList<bool> &hidden);

// The records an export takes from a bound grid: with "all records" every
// record from the row fromRow to the last, else the selected rows in the
// order selected.  hidden gets the grid's hidden columns of the fields.
QList<qint64> recordsToExport(const ExportChoices &c, const Grid &grid, const TableSource &source, int fromRow,
                              QList<bool> &hidden);

// The export's reader of a form: the form or, when it is missing or cannot
// be read, a message that says so (nothing is exported then).
bool ReadReportFormForExport(const QString &path, QList<ReportField> &fields);

// The information box on a table file of frmChooseDbOutput's list: its
// record count from the header, size, date, folder; nothing for a file
// that cannot be read.
QString tableFileInfoText(const QString &path);
void ShowTableFileInfo(const QString &path);

// The drive box, the folder list and the file list of the two choosers.
class FolderFileLists : public QWidget {
 public:
  FolderFileLists(const QString &pattern, QWidget *parent = nullptr);
  QComboBox *Drive1;
  QListWidget *Dir1;
  QListWidget *File1;
  QString folder() const { return folder_; }
  void setFolder(const QString &folder);
  // The selected file's name, "" when none.
  QString selectedFile() const;
  // The folder and the selected name with one "/" between them.
  QString selectedPath() const;
  std::function<void()> onFileActivated;

 private:
  void fill();
  QString pattern_;
  QString folder_;
};

class frmExpType : public QDialog, public ModalDriver<frmExpType> {
 public:
  explicit frmExpType(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QListWidget *lstClient;
  QRadioButton *optAllRecords, *optSelection, *optClipboard, *optTextFile;
  QCheckBox *chkVisibleFields;
  QCheckBox *chkHangingIndent = nullptr;  // VH_Tabulist
  QPushButton *cmdSmartQuotes = nullptr, *cmdSettings = nullptr, *cmdHelp = nullptr;  // VH_Vault
  QPlainTextEdit *txtTip;
  QPushButton *cmdExport, *cmdCancel;

  void Export();
  void Cancel();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showSmartQuotesCaption();
};
QString exportTipText();

class frmChooseReport : public QDialog, public ModalDriver<frmChooseReport> {
 public:
  explicit frmChooseReport(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  FolderFileLists *lists;
  QLineEdit *txtReportForm;
  QPushButton *cmdSelect, *cmdContinue, *cmdCancel, *cmdEdit;

  void SelectFile();
  void Continue();
  void Cancel();
  void EditReportForm();
  // Where "&Edit report form" finds the report-form generator: beside the
  // program, at the fixed install place, else the suite's own place.
  static QString reportFormProgram();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// VH_Vault's export settings ("Settings" of the export-format window):
// the font size of exported records, hanging indent, number placeholder.
class frmCommandLine : public QDialog, public ModalDriver<frmCommandLine> {
 public:
  explicit frmCommandLine(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QLineEdit *txtRecordFontSize;
  QCheckBox *chkHangingIndent, *chkNumberPlaceholder;
  QPushButton *cmdOk, *cmdHelp;
  // 1 after "Ok".
  int result = 0;
};

class frmChooseDbOutput : public QDialog, public ModalDriver<frmChooseDbOutput> {
 public:
  explicit frmChooseDbOutput(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  FolderFileLists *lists;
  QLabel *lblSuggested;
  QLineEdit *txtReportForm;  // the output table's name
  QPushButton *cmdSelect, *cmdContinue, *cmdCancel, *cmdFileInfo;

  void SelectDatabase();
  // Closes when the name is a bare file name; a name with a folder part or
  // a character no file name may hold is refused with a message.
  void Continue();
  void Cancel();
  void FileInfo();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

}  // namespace vh
