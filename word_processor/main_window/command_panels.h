#pragma once
// The five command panels of the side bar ("Searches", "Buffers",
// "Clipboards", "Editors", "File management"): large buttons that each run
// one command on the active text, a letter key on any button running the
// button of that letter; and "Key shorcuts" (frmShortcuts), which gives
// twelve Alt keys of the text one of fifteen commands.

#include <QDialog>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace vh::scribe {

class GraphicalButton;

enum class PanelKind { Searches, Buffers, Clipboards, Editors, Managers };

class frmCommandPanel : public QDialog, public ModalDriver<frmCommandPanel> {
 public:
  frmCommandPanel(PanelKind kind, QWidget *parent = nullptr);
  ~frmCommandPanel() override;
  static void showModal(PanelKind kind, QWidget *parent = nullptr);
  PanelKind kind() const { return kind_; }
  GraphicalButton *button(const QString &name) const;
  // Runs the button of that letter (any case); false when there is none.
  bool RunLetter(QChar letter);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;

 private:
  PanelKind kind_;
  bool setsModalFlag_;
};

class frmShortcuts : public QDialog, public ModalDriver<frmShortcuts> {
 public:
  explicit frmShortcuts(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);
  QListWidget *lstKeyShortcut = nullptr, *lstFunction = nullptr;
  QCheckBox *chkUseShortcuts = nullptr;
  QPushButton *cmdOk = nullptr, *cmdClose = nullptr;
  void SetShortcut();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  bool firstLoad_ = true;
};

}  // namespace vh::scribe
