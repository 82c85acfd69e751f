#pragma once
// Records as delimited text, one line per record ended by CR LF: in
// separator mode every field but a number enclosed in the delimiter and
// the fields joined by commas; in TAB mode every value followed by a TAB.
// Nothing is escaped, so a value that holds what separates fields or
// lines cannot be read back as it was; those records are found first.

#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vh {
class TableSource;
}

namespace vh::vault {

struct DelimitedLayout {
  QString delimiter = QStringLiteral("|");
  bool tab = false;
};

// One record's line, without its line end; numeric[k] says whether field
// k is a number (written bare).
QString delimitedLine(const QStringList &values, const QList<bool> &numeric, const DelimitedLayout &layout);
// Whether a value would read back as something else: it holds the
// delimiter (separator mode), a TAB (TAB mode), a comma or a line break.
bool breaksDelimitedLayout(const QString &value, const DelimitedLayout &layout);

// The text of a table's rows (0-based, in the order given), each line
// ended by CR LF; `broken` gets the 1-based row numbers of records that
// will not read back.
QString delimitedText(const TableSource &source, const QList<int> &rows, const DelimitedLayout &layout,
                      QList<int> *broken);

// The delimited-text settings, in the program's own values.
struct DelimitedChoices {
  int DelimitedToFile = 1;
  QString DelimitedFilePath;
  QString DelimiterCharacter = QStringLiteral("|");
  int UseTabAsDelimiter = 0;
  int OnlySelectedRecords = 0;
  int ConvertAllLoaded = 0;
  // 99 in: the window serves an import; out: 1 proceed, 0 cancel.
  int DialogResult = 0;
};
DelimitedChoices &delimitedChoices();

class frmDelimDb : public QDialog, public ModalDriver<frmDelimDb> {
 public:
  explicit frmDelimDb(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  QRadioButton *optClipboard, *optFile;
  QCheckBox *chkAllLoaded, *chkOnlySelected, *chkTab;
  QLineEdit *txtDelimiterCharacter, *txtDelimitedFile;
  QPushButton *cmdProceed, *cmdCancel;

  void Proceed();

 private:
  bool import_ = false;
};

}  // namespace vh::vault
