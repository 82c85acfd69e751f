#pragma once
// frmFileCalls in its two forms.  The page form lists the file calls of
// pages: every name with a known ending (pages, pictures, documents) that a
// page's text refers to, with the file it was found in, so that the set of
// files a page needs can be checked or copied.  The names form takes file
// names a line each from the clipboard and selects those files in a file
// list.

#include <QDialog>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;
class QTextEdit;
class QTreeWidget;

namespace vh {

// A call longer than this is no file name; a list holds at most so many
// calls (a page of nothing but calls cannot fill the memory).
inline constexpr int kLongestFileCall = 1024;
inline constexpr int kMostFileCalls = 50000;

// The endings searched, in the order they are searched.
const QStringList &fileCallEndings();

struct FileCall {
  QString call;            // the name as the text writes it
  QString containingFile;  // empty for the text of the active document
};

// Adds to `calls` each call of `text` that it does not hold yet (the same
// call text exactly); true when one was added.  A call runs back from the
// ending's dot to a quote, apostrophe, "/", ">", blank or line end, and on
// after the dot at most the ending's length and two more characters,
// stopping at a quote, apostrophe, "#", "<", blank or line end.  The scan
// stops once `calls` holds kMostFileCalls.
bool CollectFileCalls(const QString &text, const QString &containingFile, QList<FileCall> &calls);
// The same for a caller that scans many texts into one list: `known` holds
// the call text of every entry of `calls` and is kept up to date, so it is
// not built again for each text.
bool CollectFileCalls(const QString &text, const QString &containingFile, QList<FileCall> &calls, QSet<QString> &known);

// The lines of a text of file names: a line feed ends a line (empty lines
// too), carriage returns are left out, the text after the last line feed
// is no line.
QStringList fileNameLines(const QString &text);
// Selects in `list` exactly the items whose text (first column) is one of
// `names`, letter case counted; the number selected.
int selectListedFiles(QTreeWidget *list, const QStringList &names);

// A file whose calls are listed: its path and the name the list shows.
struct FileCallSource {
  QString path;
  QString name;
};

class frmFileCalls : public QDialog, public ModalDriver<frmFileCalls> {
 public:
  enum class Form { PageCalls, FileNames };
  explicit frmFileCalls(Form form, QWidget *parent = nullptr);

  // The page form over one text (the active document's).
  static void showCallsInText(const QString &text, QWidget *parent = nullptr);
  // The page form over files: each is read by the plain-text rule.
  static void showCallsInFiles(const QList<FileCallSource> &files, QWidget *parent = nullptr);
  // The names form over a file list whose items it selects.
  static void selectNamedFiles(QTreeWidget *fileList, QWidget *parent = nullptr);

  Form form;
  QGroupBox *Frame1;
  // The page form.
  QTreeWidget *lvFileCalls = nullptr;
  QCheckBox *chkSecondField = nullptr;
  QPushButton *cmdSelectAll = nullptr;
  // The names form.
  QTextEdit *rtfTextBox = nullptr;
  QListWidget *lstFileCals = nullptr;
  QPushButton *cmdCheckForFiles = nullptr;
  // Both.
  QPushButton *cmdCopy, *cmdCancel;

  QList<FileCall> calls;

  // The page form: scans the text or the files and fills the list.
  void FillFromText(const QString &text);
  void FillFromFiles(const QList<FileCallSource> &files);
  void cmdCopy_Click();
  void cmdSelectAll_Click();
  // The names form.
  void PasteClipboardNames();
  void cmdCheckForFiles_Click();

 protected:
  // The two columns keep their shares of the list's width.
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void showCalls(const QString &caption);
  void shareColumns();
  QTreeWidget *fileList_ = nullptr;
};

}  // namespace vh
