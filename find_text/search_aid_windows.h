#pragma once
// The small windows that prepare a search: the history of search strings
// (frmHistory), the file templates (frmFileTemplates) and the options
// (frmOptions).  Each changes the settings lines it owns.

#include <QDialog>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace vh::seeker {

class SeekerSettings;

// frmHistory: "Copy history item to search/replace string".
class frmHistory : public QDialog, public ModalDriver<frmHistory> {
  Q_OBJECT
 public:
  frmHistory(SeekerSettings &settings, const QString &searchString, const QString &replaceString,
             QString *locateHistory, QWidget *parent = nullptr);
  struct Pick {
    QString text;      // empty: nothing handed over
    bool toReplace = false;
  };
  static Pick choose(SeekerSettings &settings, const QString &searchString, const QString &replaceString,
                     QString *locateHistory, QWidget *parent = nullptr);

  void hand(bool toReplace);
  void cmdClearList_Click();
  void cmdSave_Click();
  QStringList entries() const;

  QListWidget *lstHistory = nullptr;
  QPushButton *cmdCancel = nullptr, *cmdClearList = nullptr, *cmdSave = nullptr, *cmdToReplace = nullptr,
              *cmdToSearch = nullptr;
  Pick pick;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  SeekerSettings &settings_;
  QString *locateHistory_;
};

// frmFileTemplates: "Choose file templates".
class frmFileTemplates : public QDialog, public ModalDriver<frmFileTemplates> {
  Q_OBJECT
 public:
  explicit frmFileTemplates(SeekerSettings &settings, QWidget *parent = nullptr);
  static void edit(SeekerSettings &settings, QWidget *parent = nullptr);

  void buildTemplate();

  QCheckBox *chkRTF = nullptr, *chkDOC = nullptr, *chkTXT = nullptr, *chkHTML = nullptr, *chkDocWithWord = nullptr,
            *chkJustCollectFileNames = nullptr;
  QRadioButton *optSelectedFiles = nullptr, *optAllFiles = nullptr, *optCustom = nullptr;
  QLineEdit *txtCustomTemplate = nullptr, *txtFilePattern = nullptr;
  QListWidget *lstCustomTemplates = nullptr;
  QPushButton *cmdOptions = nullptr, *cmdClose = nullptr;

 protected:
  void done(int result) override;

 private:
  SeekerSettings &settings_;
};

// frmOptions: "Set values for various options".
class frmOptions : public QDialog, public ModalDriver<frmOptions> {
  Q_OBJECT
 public:
  frmOptions(SeekerSettings &settings, QWidget *parent = nullptr);
  static void edit(SeekerSettings &settings, QWidget *parent = nullptr,
                   std::function<void()> replaceSections = {});
  // What "Specif&y sections to find and replace" opens where the caller
  // names nothing (the windows that open this one from within others): the
  // main window's sections window, set while the main window lives.
  static void setSectionsCommand(std::function<void()> command);

  // The day and year boxes as they are left; a value the filter cannot use
  // is refused and the box keeps the stored one.
  void dayLeft();
  void yearLeft();
  void monthLeft();
  // "&Menu font": the font dialog on lines 157 to 159; the choice is kept
  // there and the main window's menus take it at once.
  void cmdMenuFont_Click();
  // "Dockstrip font": the quick font window; a font named there is kept in
  // lines 201 and 202 and the side bar, when shown, takes it at once.
  void cmdDockstripFont_Click();

  QLineEdit *txtProg_1 = nullptr, *txtProg_2 = nullptr, *txtProg_3 = nullptr, *txtProg_4 = nullptr;
  QPushButton *imgSet_1 = nullptr, *imgSet_2 = nullptr, *imgSet_3 = nullptr, *imgSet_4 = nullptr;
  QPushButton *cmdExclude = nullptr, *cmdReplaceSections = nullptr, *cmdButtonColour = nullptr,
              *cmdMenuFont = nullptr, *cmdDockstripFont = nullptr, *cmdExit = nullptr;
  QCheckBox *chkExclude = nullptr, *chkViewAsHTML = nullptr, *chkConfirmContinue = nullptr,
            *chkShowEnterstrings = nullptr, *chkUseDateFilter = nullptr;
  QComboBox *lstMonths = nullptr, *lstDays = nullptr, *lstYears = nullptr;
  QRadioButton *optBefore = nullptr, *optAfter = nullptr;
  // What "Specif&y sections to find and replace" opens; the main window sets it.
  std::function<void()> replaceSections;

 protected:
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setPath(int row);
  SeekerSettings &settings_;
  bool refusing_ = false;  // a refusal's message is up: its focus change is no leaving
};

// Edits the exclusion entries and switch of the settings (lines 18 to 50).
void EditExclusions(SeekerSettings &settings, QWidget *parent = nullptr);

}  // namespace vh::seeker
