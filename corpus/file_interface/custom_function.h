#pragma once
// The custom function: a batch text tool over the files marked in a folder.
// Each marked file is taken as bytes; the text between a left and a right
// delimiter is extracted, or deleted with the delimiters, or every left
// string is replaced by the right one; the result goes over the file or
// beside it under "_" + its name.  The byte rules are free functions so
// that they are checked without a screen.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vh {
class FolderTree;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;

// Settings lines of the window.
namespace special_line {
inline constexpr int Left = 407, Top = 408, Width = 409, Height = 410;
inline constexpr int LeftComment = 411, RightComment = 412, ConfirmEachFile = 413, State = 414;
inline constexpr int FileSpec = 415, SaveToNewFile = 416, CaseSensitiveReplace = 417;
}  // namespace special_line

enum class SpecialAction { Extract = 0, Delete = 1, Replace = 2 };


// Every piece between a left and the next right delimiter, each followed
// by one blank; letter case does not count.  Stops at a left delimiter
// with no right one after it.  `utf8`: the bytes are UTF-8, not the code page.
QByteArray extractBetweenDelimiters(const QByteArray &text, const QByteArray &left, const QByteArray &right,
                                    bool utf8 = false);
// The text without the delimited stretches and their delimiters; a right
// delimiter met outside a stretch is dropped.  Delimiters compare exactly.
QByteArray deleteBetweenDelimiters(const QByteArray &text, const QByteArray &left, const QByteArray &right);
// Every occurrence of `from` replaced by `to`; `count` grows by one for each.
QByteArray replaceAll(const QByteArray &text, const QByteArray &from, const QByteArray &to, bool caseSensitive,
                      qint64 &count, bool utf8 = false);

// The question before a run and the report after it.
QString customFunctionQuestion(SpecialAction action, int marked, int listed);
QString customFunctionReport(SpecialAction action, qint64 replacements, int marked, int listed);
// Files larger than this are not read by a run.
inline constexpr qint64 kCustomFunctionMaxBytes = 64 * 1024 * 1024;
// The closing lines of the report that name the files a run left alone
// (no text, too large, unreadable); "" when none.
QString skippedFilesText(const QStringList &skipped);

// frmSpecial: a line end, page break or tab code for either delimiter.
class frmSpecial : public QDialog, public ModalDriver<frmSpecial> {
 public:
  explicit frmSpecial(QWidget *parent = nullptr);
  // The code chosen (empty for Cancel) and whether it goes to the right box.
  static QString ask(QWidget *parent, bool &intoRight);

  QListWidget *lstChars = nullptr;
  QPushButton *cmdLeft = nullptr, *cmdRight = nullptr, *cmdCancel = nullptr;
  QString code;
  bool intoRight = false;

 private:
  void pick(bool right);
};

class frmSpecialFunction : public QDialog, public ModalDriver<frmSpecialFunction> {
 public:
  frmSpecialFunction(CorpusSettings &settings, QWidget *mainWindow);
  static void open(CorpusSettings &settings, QWidget *mainWindow);

  // Lists a folder's files under the template.
  void showFolder(const QString &folder);
  void SelectAllFiles();
  void showInfo();
  // "Show &tips": the help text in the text viewer.
  void showTips();
  void insertSpecial();
  void RunCustomFunction();
  QString listedFolder() const { return folder_; }
  QStringList markedFiles() const;

  QMenuBar *menuBar = nullptr;
  FolderTree *dirTree = nullptr;
  QLineEdit *lblFullPath = nullptr;
  QListWidget *File1 = nullptr;
  QComboBox *txtSearchSpec = nullptr;
  QLineEdit *txtLeftComment = nullptr, *txtRightComment = nullptr;
  QRadioButton *optExtract = nullptr, *optDelete = nullptr, *optReplace = nullptr;
  QCheckBox *chkCaseSensitive = nullptr, *chkConfirmEachFile = nullptr, *chkSaveToNewFile = nullptr;
  QPushButton *cmdSpecial = nullptr, *cmdProceed = nullptr, *cmdExit = nullptr;
  // The frame of the two text boxes; its caption names the file in work.
  QGroupBox *fraText = nullptr;
  QPlainTextEdit *rtfBoxSource = nullptr, *rtfBoxTarget = nullptr;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int r) override;

 private:
  SpecialAction chosenAction() const;
  CorpusSettings &settings_;
  QWidget *main_ = nullptr;
  QString startFolder_, folder_;
  bool activated_ = false;
};

// Makes "&Custom function" open the window; lives as long as the main window.
void installCustomFunctionWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
