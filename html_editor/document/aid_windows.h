#pragma once
// VH_Pagewright's aids around the source: the code database of ready-made
// pieces of HTML (frmDictionary, with its facts window frmDictInfo), the
// case chooser (frmCaseConvert), the names of the auxiliary files
// (frmAuxFiles), and the commands that open them, the macro window and the
// file-calls list.

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"
#include "common/text_windows/special_codes_dialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace vh::pagewright {

class Pagewright;

// --- The code database's entries, without a window ---

inline constexpr int kLongestCodeTitle = 47;  // a title of 48 characters or more is not listed

struct CodeEntry {
  QString title;
  int marker = 0;  // the index of its "§" in the text
  int end = 0;     // the index of the next "§", or the text's length
};

struct CodeDatabaseIndex {
  QList<CodeEntry> listed;  // the entries whose titles are listed, in text order
  int markers = 0;          // every "§", listed or not
};

// Each "§" starts an entry; its title runs to the next line end (CR or LF)
// or the end of the text.
CodeDatabaseIndex indexCodeDatabase(const QString &plainText);

// How a code database file reads: rich text through the RTF codec, any
// other file as plain text.  False with the reason when it cannot be read.
bool readCodeDatabase(const QString &path, QTextDocument *into, QString *reason);
bool readCodeDatabaseBytes(const QByteArray &bytes, QTextDocument *into, QString *reason);

class frmDictionary : public QDialog, public ModalDriver<frmDictionary> {
 public:
  frmDictionary(Pagewright &g, QWidget *parent = nullptr);
  ~frmDictionary() override;
  // True when an entry went into the text.
  static bool showModal(Pagewright &g, QWidget *parent = nullptr);

  QListWidget *lstDictionary;
  QTextEdit *rtfLexWindow;
  QTextDocument *rtfDictionary;  // the whole file, never shown
  QPushButton *cmdRetrieve, *cmdInfo, *cmdCancel;
  CodeDatabaseIndex index;
  bool retrieved = false;

  bool LoadCodeDatabase();
  void ListEntries();
  // The entry of listed title number `row` (from 0).
  void ShowEntry(int row);
  void cmdRetrieve_Click();
  void cmdInfo_Click();

 protected:
  void done(int r) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  Pagewright &g_;
  QString path_;
};

// The facts of the code database file, seven lines.
class frmDictInfo : public QDialog, public ModalDriver<frmDictInfo> {
 public:
  frmDictInfo(const QStringList &facts, QWidget *parent = nullptr);
  static void showModal(const QStringList &facts, QWidget *parent = nullptr);
  QList<QLabel *> labels;
  QPushButton *cmdOk;
};
// The seven texts of the facts window.
QStringList codeDatabaseFacts(const QString &path, int markers);

class frmCaseConvert : public QDialog, public ModalDriver<frmCaseConvert> {
 public:
  explicit frmCaseConvert(QWidget *parent = nullptr);
  // 1 upper case, 0 lower case; -1 cancelled.
  static int choose(QWidget *parent = nullptr);
  QRadioButton *Option1, *Option2;
  QPushButton *cmdOk, *cmdCancel;
  int CaseConversionUpper = -1;
};

class frmAuxFiles : public QDialog, public ModalDriver<frmAuxFiles> {
 public:
  frmAuxFiles(Pagewright &g, QWidget *parent = nullptr);
  static void showModal(Pagewright &g, QWidget *parent = nullptr);
  struct Row {
    QLineEdit *box;
    QToolButton *browse;
    int line;
  };
  QList<Row> rows;  // code database, text array, macro file, template list, e-mail addresses, web page list
  QPushButton *cmdOk;
  void Browse(int row);

 private:
  Pagewright &g_;
};

// The special characters the find window's "&Special" adds (frmSpecial):
// the list's texts and the characters themselves.
const SpecialCodeList &specialCharacterList();
// frmSpecial over them: the characters chosen and the box they go into (0
// the search text, 1 the replacement); no text when nothing was chosen.
// Without `replaceOpen` only the search text takes them.
SpecialCodeChoice PickSpecialCharacter(QWidget *parent = nullptr, bool replaceOpen = true);

// --- The document window's commands ---

// The macro window over the program's table; the chosen macro replaces the
// selection of the active editor.
void RunMacroWindow(Pagewright &g);
// The file calls of the active document's source.
void ShowFileCallsOfActiveDocument(Pagewright &g);
// Asks for upper or lower case and converts the active editor's selection.
void ConvertSelectionCase(Pagewright &g);

}  // namespace vh::pagewright
