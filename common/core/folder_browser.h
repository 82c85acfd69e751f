#pragma once
// The folder browser: a folder chosen in Qt's own file dialog in directory
// mode, with a root the choice stays inside, a folder selected at the
// start, and the events of the browse: the dialog is ready, the selection
// changed (the handler may refuse the OK button), a typed name is not a
// folder (the handler may keep the dialog open).  Paths are whole Unicode
// paths.

#include <QObject>
#include <QString>
#include <functional>

class QFileDialog;

namespace vh {

class FolderBrowser : public QObject {
  Q_OBJECT
 public:
  explicit FolderBrowser(QObject *parent = nullptr);

  // Options, read as they were written.
  bool EditBox = false;            // a box for typing a folder name
  bool StatusText = false;         // a status line (the dialog's own)
  bool FileSystemOnly = false;     // only folders of the file system
  bool ValidateEditBox = false;    // a typed name that is no folder: ValidationFailed
  bool UseNewUI = false;
  bool NoNewFolderButton = false;  // no "Create New Folder"
  QString Title = QStringLiteral("Choose Folder");
  QWidget *Owner = nullptr;
  QString InitialDir;  // selected when the dialog opens ("" none)
  QString RootDir;     // the top the choice stays inside ("" the whole tree)

  // Opens the dialog (modal); the chosen folder, "" when cancelled.
  QString BrowseForFolder();
  // The name of the folder chosen last.
  QString DisplayName() const { return displayName_; }
  // Only while the dialog is shown (from a handler of its events); false
  // otherwise, with "Operation invalid unless dialog is displayed." as
  // LastError().
  bool SetFolder(const QString &path);
  bool SetStatus(const QString &text);
  QString LastError() const { return lastError_; }
  static QString notShownError();
  bool isShown() const { return dialog_ != nullptr; }
  // The path of a shell special folder by its CSIDL number ("" unknown).
  static QString SpecialFolderLocation(int csidl);

  // Tests act on the dialog instead of a user (empty: exec).
  using Runner = std::function<void(QFileDialog &)>;
  static void setRunner(Runner runner);

 Q_SIGNALS:
  void DialogInitialized();
  void SelectionChanged(const QString &path, bool &allowOk);
  void ValidationFailed(const QString &text, bool &keepOpen);

 private:
  bool insideRoot(const QString &path) const;
  QFileDialog *dialog_ = nullptr;
  QString displayName_;
  QString lastError_;
};

}  // namespace vh
