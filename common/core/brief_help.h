#pragma once
// frmBriefHelp, "Brief help": a short list of the key commands a user
// reaches most, to run one of them by choosing it, and menus and buttons
// that start the office programs, the word processor and the program's
// own lists.  The caller sets DialogResult 0 and shows it; DialogResult 1
// means an entry was chosen ("&Proceed", Enter or a double click), and the
// caller then runs that entry.  The entry shown last is kept in the setting
// of role "BriefHelp.Choice" however the window closes.

#include <QDialog>
#include <QStringList>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QListWidget;
class QPushButton;

namespace vh {

inline const QString kBriefHelpChoiceRole = QStringLiteral("BriefHelp.Choice");

// The eight entries, in list order.
QStringList briefHelpEntries();

// What the window starts that belongs to the program; an unset one says
// the suite's not-available text.
struct BriefHelpCommands {
  std::function<void()> browser;      // "Load your &browser"
  std::function<void()> topicalList;  // "List of &topical files"
  std::function<void()> yourProgram;  // "&Your program"
  std::function<void()> fullHelp;     // "&Full help"
  std::function<void()> settings;     // "&Settings window"
  // The list, where the program's own differs from briefHelpEntries().
  QStringList entries;
};

class frmBriefHelp : public QDialog, public ModalDriver<frmBriefHelp> {
 public:
  explicit frmBriefHelp(BriefHelpCommands commands, QWidget *parent = nullptr);
  // The entry shown when the window closed.
  static int showModal(BriefHelpCommands commands, QWidget *parent = nullptr);

  QListWidget *List1;
  QPushButton *cmdProceed, *cmdCancel, *cmdHelp, *cmdWord, *cmdExcel, *cmdPowerPoint, *cmdSettings, *cmdTopicalList,
      *cmdYourProg, *cmdControl;
  // A menu item by its caption (null when there is none).
  QAction *menuItem(const QString &caption) const;

  void Proceed();
  void Exit();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  BriefHelpCommands commands_;
  bool kept_ = false;
  int chosenRow_ = -1;
};

// Shows the window; the chosen entry's index when one was chosen, else -1.
// DialogResult is 0 again afterwards.
int ShowBriefHelp(BriefHelpCommands commands, QWidget *parent = nullptr);

}  // namespace vh
