#pragma once
// frmLocate of VH_Seeker: a string, plain or with "?" and "*", located in
// the files below the working folder, each find listed with its context;
// rows are copied, deleted or opened at their find.  Modeless.

#include <QDialog>
#include <atomic>

#include "find_text/search/locate_files.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace vh::seeker {

class SeekerSettings;

inline constexpr int kLocateHistoryLimit = 24;

// The history after a locate string is added: not when an entry equals it
// (with case), nor when the list already holds 24.
QStringList withLocateString(QStringList history, const QString &string);

class frmLocate : public QDialog {
  Q_OBJECT
 public:
  // `history`: the program's text of search strings, each followed by a
  // CR; the window reads it and writes its list back into it.
  frmLocate(SeekerSettings &settings, const QString &folder, QString *history, QWidget *parent = nullptr);
  ~frmLocate() override;
  // Opens the window beside the main window; it deletes itself on closing.
  static frmLocate *open(SeekerSettings &settings, const QString &folder, QString *history, QWidget *parent);

  void RunLocate();
  void cmdLocate_Click();
  void cmdGoto_Click();
  void cmdCopyRows_Click();
  void deleteSelectedRows();
  void cmdClearHist_Click();
  void JoinHistory();
  bool running() const { return running_; }
  const QList<LocateFind> &finds() const { return finds_; }

 Q_SIGNALS:
  // The case-sensitive flag is the main window's too: its box follows.
  void caseSensitiveChanged(bool on);

 public:

  QLabel *UserPrompt = nullptr, *lblFinds = nullptr, *lblFilesSearched = nullptr;
  QLineEdit *LocString = nullptr, *txtFlank_Left = nullptr, *txtFlank_Right = nullptr, *txtDelim_Left = nullptr,
            *txtDelim_Right = nullptr, *txtLocate_FileTemplate = nullptr;
  QCheckBox *Check1 = nullptr, *Check4 = nullptr;
  QPushButton *cmdLocate = nullptr, *cmdExclusionList = nullptr, *chkStandardFont = nullptr, *cmdCopyItem = nullptr,
              *cmdCancel = nullptr, *cmdClearHist = nullptr, *cmdGoto = nullptr, *cmdSelectAll = nullptr,
              *cmdCopyRows = nullptr;
  QListWidget *UserHistory = nullptr, *lstFinds = nullptr;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void storeSettings();
  void setRunning(bool on);
  LocateRequest request() const;

  SeekerSettings &settings_;
  QString folder_;
  QString *history_;
  QList<LocateFind> finds_;
  bool running_ = false;
  bool closeAfterRun_ = false;
  std::atomic<bool> stop_{false};
};

}  // namespace vh::seeker
