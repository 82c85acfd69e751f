#pragma once
// frmRworkspace: a small plain-text editor for one R script.  It appends
// what the statistics window hands over, and saves the text into its file
// when it closes; a save that fails keeps the window open.

#include <QDialog>
#include <QString>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QToolButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusSettings;

namespace r_line {
inline constexpr int WindowTop = 399, WindowLeft = 400, WindowHeight = 401, WindowWidth = 402;
inline constexpr int ScriptFile = 403, FontName = 404, FontSize = 405;
}  // namespace r_line

// The script file when none is set: "R_Workspace.R" in the program folder.
QString defaultRScriptFile();
// The path with ".R" appended unless it ends in ".R" in either case.
QString withRExtension(const QString &path);

class frmRworkspace : public QDialog, public ModalDriver<frmRworkspace> {
  Q_OBJECT
 public:
  // handOver: text appended after the file's text at load.
  frmRworkspace(CorpusSettings &settings, const QString &handOver, QWidget *parent = nullptr);
  // Shows the window modally (or hands it to a test's driver).
  static void open(CorpusSettings &settings, const QString &handOver, QWidget *parent = nullptr);

  // The commands of the menu, the buttons and the keys.
  void openFile();
  void saveAs();
  void chooseFont();
  void storageArea();
  void find();
  void help();
  // Saves into the script file; false (after a message) when that failed.
  bool saveToScriptFile();
  QString scriptFile() const { return scriptFile_; }

  TextControl *RScriptText = nullptr;
  QAction *menuAction(const QString &name) const;
  QToolButton *button(const QString &name) const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  // Every way of closing comes here: the text is saved first, and a save
  // that fails keeps the window open.
  void reject() override;

 private:
  CorpusSettings &settings_;
  QString scriptFile_;
  // How the script's file was encoded, for its save.
  TextEncoding encoding_ = TextEncoding::Ansi;
  QMenuBar *menuBar_ = nullptr;
  // False (after a message) for a file that holds no plain text.
  bool loadScript(const QString &path);
  void renewCaption();
};

}  // namespace vh::corpus
