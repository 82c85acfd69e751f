#pragma once
// frmReplace: global find and replace with lists.  The find list and the
// replace list (or one combined list of tab-separated pairs), the options
// of the run, the file in hand during a run and the files saved after it.

#include <QDialog>
#include <atomic>

#include "common/platform/system/modal_driver.h"
#include "find_text/search/list_replace.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace vh::seeker {

class SeekerSettings;

class frmReplace : public QDialog, public ModalDriver<frmReplace> {
  Q_OBJECT
 public:
  // The start folder is the main window's folder; the files are chosen by
  // the main window's template.
  frmReplace(SeekerSettings &settings, const QString &startFolder, const QString &templates, QWidget *parent = nullptr);
  ~frmReplace() override;
  static void showWindow(SeekerSettings &settings, const QString &startFolder, const QString &templates,
                         QWidget *parent = nullptr);

  void cmdProceed_Click();
  void cmdStop_Click();
  void mnuInputList_Click();
  void mnuOutputList_Click();
  void ReadFindList(const QString &path);
  void ReadReplaceList(const QString &path);
  void chkCombinedInputList_Click();
  void selectAllFinds(bool choose);
  void cmdStandardFont_Click();
  void cmdCopyToClip_Click();
  bool running() const { return running_; }
  const ListReplaceOutcome &lastOutcome() const { return outcome_; }

  QToolButton *cmdExit = nullptr, *cmdHelp = nullptr, *cmdStandardFont = nullptr, *cmdDeselectAll = nullptr,
              *cmdSelectAll = nullptr, *cmdGetInputList = nullptr, *cmdGetOutputList = nullptr,
              *cmdProceed = nullptr, *cmdStop = nullptr;
  QCheckBox *chkAutoSaveFiles = nullptr, *chkAutoReplace = nullptr, *chkCombinedInputList = nullptr,
            *chkCaseSensitiveSearch = nullptr, *chkTextVisibleInSearch = nullptr, *chkStringIsWord = nullptr;
  QLineEdit *txtWordDelimiters = nullptr, *txtFindReplaceTemplate = nullptr, *lblNoOfReplacements = nullptr;
  QLineEdit *txtFindListFile = nullptr, *txtReplaceListFile = nullptr;
  QLabel *lblReplaceList = nullptr;
  QListWidget *lstFindForms = nullptr, *lstReplaceForms = nullptr;
  QSplitter *imgSplitH = nullptr;
  QStackedWidget *runFrame = nullptr;
  QLineEdit *txtCurrentFile = nullptr;
  QPlainTextEdit *rtfTextBox = nullptr;
  QPushButton *cmdSelectAllFinds = nullptr, *cmdDeselectAllFinds = nullptr, *cmdCopyToClip = nullptr;
  QLineEdit *txtResults = nullptr;
  QListWidget *lstFilesFound = nullptr;
  QAction *mnuProceed = nullptr, *mnuExit = nullptr, *mnuGetFindList = nullptr, *mnuGetReplaceList = nullptr,
          *mnuSelectAll = nullptr, *mnuDeselectAll = nullptr, *mnuStandardFont = nullptr, *mnuHelpText = nullptr,
          *mnuSmallExplorer = nullptr, *mnuDesktop = nullptr;

 protected:
  void done(int result) override;
  void reject() override;
  void closeEvent(QCloseEvent *event) override;

 private:
  class Questions;
  void buildWindow();
  void buildMenus();
  void ShowRunView(bool run);
  void EndRun();
  void applyListFont();

  SeekerSettings &settings_;
  QString startFolder_, templates_;
  bool running_ = false;
  std::atomic<bool> stopRequest_{false};
  ListReplaceOutcome outcome_;
};

}  // namespace vh::seeker
