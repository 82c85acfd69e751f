#pragma once
// frmQuickHelp, the help tips: a page of tips beside buttons for the
// program's main tasks.  A task of the main window closes the window with
// its choice, which the main window carries out afterwards; starting a
// sibling program, the storage area and the like happen at once and leave
// the tips open.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QMenuBar;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

struct HelpTipsItem {
  int choice = 0;        // the code the main window acts on; 0 for an item acting at once
  QString button;        // "" where the item is only in the menus
  QString menuItem;      // "" where the item is only a button
  QString shortcut;      // portable key text
  QString menu;          // the menu it sits in ("&Legacy programs" is a submenu of "&Further programs")
  QString command;       // the program command it runs
};

// Every choice and every item acting at once, in menu order.
const QList<HelpTipsItem> &helpTipsItems();
// The command of a choice code; "" for 0 and for codes not in the table.
QString helpTipsChoiceCommand(int choice);

class frmQuickHelp : public QDialog, public ModalDriver<frmQuickHelp> {
 public:
  // Loads the tips file (a missing one is reported and the window opens
  // empty); the check box shows noHelpTips.
  frmQuickHelp(const QString &tipsFile, bool noHelpTips, QWidget *parent = nullptr);
  void run() { runModal(*this); }

  int QuickHelpChoice = 0;
  int DialogResult = 0;

  TextControl *TXTextControl1;
  QCheckBox *chkDontShowAgain;
  QMenuBar *menuBar;
  QPushButton *cmdExit;
  QPushButton *button(const QString &caption) const;
  QAction *menuAction(const QString &caption) const;

  // Runs an item: a choice closes the window, anything else acts at once.
  void choose(const HelpTipsItem &item);
};

}  // namespace vh::corpus
