#pragma once
// frmChooseColour: a short list of eight plain colours.  "&Accept" (also
// Enter, "-" or a double-click) leaves the selected one in host value
// "ChosenColour" (0x00BBGGRR) and closes; "&Reject" and Escape close and
// leave "ChosenColour" as the caller set it (-1: nothing chosen).

#include <QDialog>
#include <QIcon>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QListWidget;
class QPushButton;

namespace vh {

// The colour of each entry, in the list's order.
long eightColourValue(int position);

class frmChooseColour : public QDialog, public ModalDriver<frmChooseColour> {
 public:
  explicit frmChooseColour(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  void cmdAccept_Click();

  QListWidget *lstColour = nullptr;
  QPushButton *cmdAccept = nullptr, *cmdReject = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
};

// "ChosenColour" set to -1, the chooser shown; the colour chosen, or
// nullopt when none was.
std::optional<long> chooseEightColour(QWidget *parent);
// The picture the buttons that open the chooser show.
QIcon eightColourIcon();

}  // namespace vh
